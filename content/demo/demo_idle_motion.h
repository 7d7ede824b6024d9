#pragma once
// Keeps a demo character alive: it breathes, sways its arms, swings the right arm over when
// it throws and squashes when it is hit.
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace Engine {
class Node;
}

namespace Content {

class DemoIdleMotion : public Engine::Component {
 public:
  /// The parts it moves; `phase` in seconds keeps characters out of step.
  void Construct(Engine::Node* body, Engine::Node* leftArm, Engine::Node* rightArm, float phase);
  /// Swings the right arm over for a throw.
  void Throw();
  /// A squash and a shake.
  void Hit();
  void Update() override;

  /// Seconds from the start of a throw to the moment the hand lets go.
  static constexpr float ReleaseDelay = 0.18f;

 private:
  Engine::Ref<Engine::Node> _body, _leftArm, _rightArm;
  float _phase = 0.0f;
  float _throwTime = -1.0f;
  float _hitTime = -1.0f;
};

}  // namespace Content
