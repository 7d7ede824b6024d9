#pragma once
// A piece of a tower that can be blown off: held still (kinematic) until it breaks away, then
// thrown outward and upward with a tumble, falling under a stronger gravity.
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace Engine {
class Rigidbody;
}

namespace Skerrow {

class CustomGravityScale;

class ExplodeFragment : public Engine::Component {
 public:
  /// Gravity multiplier of a broken-off piece.
  static constexpr float GravityScale = 2.5f;

  /// Breaks the piece off: outward from the tower's root and never downward.
  void Explode();
  bool IsExploded() const { return _exploded; }

  void Awake() override;
  bool WantsUpdate() const override { return false; }

 private:
  Engine::Ref<Engine::Rigidbody> _rigidbody;
  Engine::Ref<CustomGravityScale> _customGravity;
  bool _exploded = false;
};

}  // namespace Skerrow
