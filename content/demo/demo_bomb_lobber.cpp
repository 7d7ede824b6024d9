/*
 * Runs a repeating throw: the arm swings, the bomb leaves the hand a fixed delay later, flies its
 * arc and lands. Update drives all of it on game time. Release adds a flight, Land empties the
 * flight's bomb reference, and Update then drops the flights left without a bomb.
 */
#include "content/demo/demo_bomb_lobber.h"

#include "content/demo/demo_effects.h"
#include "content/demo/demo_idle_motion.h"
#include "engine/core/runtime.h"
#include "engine/core/time.h"

namespace Content {

using namespace Engine;

// `firstThrow` is compared with the game clock itself, not counted from this call. With 2 and 3
// the swings start at 2, 5, 8 and so on.
void DemoBombLobber::Construct(DemoIdleMotion* thrower, Node* hand, DemoIdleMotion* target, float firstThrow,
                               float interval) {
  _thrower = thrower;
  _hand = hand;
  _target = target;
  _nextThrow = firstThrow;
  _interval = interval;
}

void DemoBombLobber::Update() {
  float now = Time::GameTime();
  if (now >= _nextThrow && _thrower) {
    _thrower->Throw();
    _releaseAt = now + DemoIdleMotion::ReleaseDelay;
    // Adds to the planned time, not to `now`, so late frames do not make the beat drift. Only one
    // release can be pending, so the interval must be longer than ReleaseDelay.
    _nextThrow += _interval;
  }
  if (_releaseAt >= 0.0f && now >= _releaseAt) Release();
  for (Flight& flight : _flights) {
    if (!flight.bomb) continue;
    flight.time += Time::DeltaTime();
    // The clamp ends the flight exactly on the target. Halfway, s = 0.5, the lift is 4 x 3.8 x
    // 0.25 = 3.8, the full ArcHeight.
    float s = Clamp01(flight.time / FlightTime);
    // A parabola over the straight line: up fast, hanging at the top, down onto the target.
    Vector3 position = glm::mix(flight.from, flight.to, s) + Vector3(0.0f, 4.0f * ArcHeight * s * (1.0f - s), 0.0f);
    flight.bomb->GetNode().SetPosition(position);
    flight.bomb->GetNode().SetLocalEulerAngles(Vector3(s * 540.0f, s * 120.0f, 0.0f));
    if (s >= 1.0f) Land(flight);
  }
  // Erasing waits until the loop is over, since removing a flight inside it would invalidate the
  // iteration.
  std::erase_if(_flights, [](const Flight& flight) { return !flight.bomb; });
}

void DemoBombLobber::Release() {
  // Cleared before the check, so a throw whose hand or target is gone is dropped and not retried
  // each frame.
  _releaseAt = -1.0f;
  if (!_hand || !_target) return;
  Flight flight;
  flight.from = _hand->Position();
  // The end point is fixed at release; a target that moves later does not bend the arc.
  flight.to = _target->GetNode().Position() + Vector3(0.0f, 0.9f, 0.0f);
  SceneObject* bomb = Template(DemoEffects::BombTemplate).Instantiate();
  bomb->GetNode().SetPosition(flight.from);
  flight.bomb = bomb;
  _flights.push_back(flight);
}

void DemoBombLobber::Land(Flight& flight) {
  SceneObject* explosion = Template(DemoEffects::ExplosionTemplate).Instantiate();
  explosion->GetNode().SetPosition(flight.to);
  SceneObject* label = Template(DemoEffects::DamageLabelTemplate).Instantiate();
  label->GetNode().SetPosition(flight.to + Vector3(0.0f, 1.6f, 0.0f));
  if (_target) _target->Hit();
  // Destroy needs the pointer, so it comes before Reset, which marks the flight for removal.
  Destroy(flight.bomb.Get());
  flight.bomb.Reset();
}

}  // namespace Content
