#pragma once
// A designer's scratch component that sits beside the cheat panel: it pins its rigid body
// (kinematic, no longer moved by physics) and does nothing else.
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/physics/rigidbody.h"

namespace Skerrow {

class Test : public Engine::Component {
 public:
  Engine::Rigidbody* GetRigidbody() const { return _rigidbody.Get(); }
  void SetRigidbody(Engine::Rigidbody* body) { _rigidbody = body; }

  void Awake() override;
  bool WantsUpdate() const override { return false; }

 private:
  Engine::Ref<Engine::Rigidbody> _rigidbody;
};

}  // namespace Skerrow
