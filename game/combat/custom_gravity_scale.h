#pragma once
// A body's own gravity multiplier: every physics step it adds the world's gravity times
// (scale - 1), so with the engine's gravity the body falls under scale x gravity in all.
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace Engine {
class Rigidbody;
}

namespace Skerrow {

class CustomGravityScale : public Engine::Component {
 public:
  /// The multiplier of the world's gravity; 1 adds nothing.
  float GravityScale() const { return _gravityScale; }
  void SetGravityScale(float scale) { _gravityScale = scale; }

  void Awake() override;
  void FixedUpdate() override;
  bool WantsUpdate() const override { return true; }

 private:
  float _gravityScale = 1.0f;
  Engine::Ref<Engine::Rigidbody> _rigidbody;
};

}  // namespace Skerrow
