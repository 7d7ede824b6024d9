#include "engine/anim/animated_component.h"

#include "engine/anim/animation_system.h"
#include "engine/core/runtime.h"

namespace Engine {

void AnimatedComponent::OnEnable() { Runtime::Current().GetSystem<AnimationSystem>().Register(this); }

void AnimatedComponent::OnDisable() {
  if (auto* system = Runtime::Current().FindSystem<AnimationSystem>()) system->Unregister(this);
}

}  // namespace Engine
