#include "content/demo/demo_idle_motion.h"

#include <cmath>

#include "engine/core/node.h"
#include "engine/core/time.h"

namespace Content {

using namespace Engine;

namespace {
constexpr float TwoPi = 6.2831853f;
constexpr float ThrowLength = 0.45f;
constexpr float HitLength = 0.5f;
}  // namespace

void DemoIdleMotion::Construct(Node* body, Node* leftArm, Node* rightArm, float phase) {
  _body = body;
  _leftArm = leftArm;
  _rightArm = rightArm;
  _phase = phase;
}

void DemoIdleMotion::Throw() { _throwTime = Time::GameTime(); }
void DemoIdleMotion::Hit() { _hitTime = Time::GameTime(); }

void DemoIdleMotion::Update() {
  float now = Time::GameTime();
  float t = now + _phase;
  float breath = std::sin(t * TwoPi * 0.9f);
  Vector3 squash(1.0f + 0.025f * breath, 1.0f - 0.03f * breath, 1.0f + 0.025f * breath);
  float shake = 0.0f;
  if (_hitTime >= 0.0f && now - _hitTime < HitLength) {
    float k = 1.0f - (now - _hitTime) / HitLength;
    squash *= Vector3(1.0f + 0.25f * k, 1.0f - 0.22f * k, 1.0f + 0.25f * k);
    shake = std::sin((now - _hitTime) * 60.0f) * 12.0f * k;
  }
  if (_body) {
    _body->SetLocalScale(squash);
    _body->SetLocalEulerAngles(Vector3(0.0f, 0.0f, shake));
  }
  float sway = std::sin(t * TwoPi * 0.7f) * 8.0f;
  if (_leftArm) _leftArm->SetLocalEulerAngles(Vector3(sway, 0.0f, -28.0f));
  if (_rightArm) {
    float pitch = -sway;
    if (_throwTime >= 0.0f && now - _throwTime < ThrowLength) {
      // Up and back over the shoulder, then whipped forward and down past the release.
      float u = (now - _throwTime) / ThrowLength;
      pitch = u < 0.4f ? -200.0f * (u / 0.4f) : -200.0f + 140.0f * ((u - 0.4f) / 0.6f);
    }
    _rightArm->SetLocalEulerAngles(Vector3(pitch, 0.0f, 28.0f));
  }
}

}  // namespace Content
