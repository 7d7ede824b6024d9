#pragma once
// Throws a bomb from a character's hand at a target on a fixed beat: the arm swings, the
// bomb flies a high arc with its trail, and on landing the explosion, the target's flinch
// and a damage number follow.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/math/math.h"

namespace Engine {
class Node;
class SceneObject;
}  // namespace Engine

namespace Content {

class DemoIdleMotion;

class DemoBombLobber : public Engine::Component {
 public:
  /// `firstThrow` and `interval` in seconds of game time.
  void Construct(DemoIdleMotion* thrower, Engine::Node* hand, DemoIdleMotion* target, float firstThrow, float interval);
  void Update() override;

  static constexpr float FlightTime = 1.15f;
  static constexpr float ArcHeight = 3.8f;

 private:
  struct Flight {
    Engine::Ref<Engine::SceneObject> bomb;
    Engine::Vector3 from, to;
    float time = 0.0f;
  };

  void Release();
  void Land(Flight& flight);

  Engine::Ref<DemoIdleMotion> _thrower, _target;
  Engine::Ref<Engine::Node> _hand;
  std::vector<Flight> _flights;
  float _nextThrow = 0.0f;
  float _interval = 3.0f;
  float _releaseAt = -1.0f;
};

}  // namespace Content
