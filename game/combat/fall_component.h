#pragma once
// Keeps a falling enemy's body pointed along its flight. It starts disabled; the enemy's
// death enables it.
#include "engine/core/object.h"
#include "framework/core/cached_behaviour.h"

namespace Engine {
class Rigidbody;
}

namespace Skerrow {

class FallComponent : public KestFramework::CachedBehaviour {
 public:
  void Awake() override;
  void Update() override;

 private:
  Engine::Ref<Engine::Rigidbody> _rigidbody;
};

}  // namespace Skerrow
