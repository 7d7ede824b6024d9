#include "engine/anim/animation_system.h"

#include <algorithm>

#include "engine/anim/animated_component.h"
#include "engine/core/time.h"

namespace Engine {

void AnimationSystem::Register(AnimatedComponent* component) {
  for (const auto& known : _components)
    if (known == component) return;
  _components.emplace_back(component);
}

void AnimationSystem::Unregister(AnimatedComponent* component) {
  for (auto& known : _components)
    if (known == component) known.Reset();  // compacted after the frame's pass
  if (!_advancing) std::erase_if(_components, [](const Ref<AnimatedComponent>& ref) { return !ref; });
}

void AnimationSystem::OnAfterUpdate() {
  _advancing = true;
  float scaled = Time::DeltaTime();
  float unscaled = Time::UnscaledDeltaTime();
  // Index loop: a pose that shows an object may enable more players while we walk.
  for (size_t i = 0; i < _components.size(); ++i) {
    AnimatedComponent* component = _components[i].Get();
    if (!component || !component->IsActiveAndEnabled()) continue;
    component->Advance(component->UpdateMode() == AnimationUpdateMode::UnscaledTime ? unscaled : scaled);
  }
  _advancing = false;
  std::erase_if(_components, [](const Ref<AnimatedComponent>& ref) { return !ref; });
}

}  // namespace Engine
