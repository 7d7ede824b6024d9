#pragma once
// Advances every enabled animator and animation player of the runtime once a frame, after
// the components' Update (where triggers are set) and before LateUpdate (which sees the pose).
#include <vector>

#include "engine/core/object.h"
#include "engine/core/runtime.h"

namespace Engine {

class AnimatedComponent;

class AnimationSystem : public System {
 public:
  void Register(AnimatedComponent* component);
  void Unregister(AnimatedComponent* component);
  void OnAfterUpdate() override;

 private:
  std::vector<Ref<AnimatedComponent>> _components;
  bool _advancing = false;
};

}  // namespace Engine
