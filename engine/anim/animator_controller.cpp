#include "engine/anim/animator_controller.h"

#include <algorithm>

#include "engine/core/string_hash.h"

namespace Engine {

AnimatorController& AnimatorController::AddState(AnimatorState state) {
  int existing = StateIndex(state.name);
  if (existing >= 0)
    _states[static_cast<size_t>(existing)] = std::move(state);
  else
    _states.push_back(std::move(state));
  return *this;
}

AnimatorController& AnimatorController::AddTrigger(std::string_view trigger, std::string_view state) {
  int hash = StringToHash(trigger);
  std::erase_if(_triggers, [hash](const auto& entry) { return entry.first == hash; });
  _triggers.emplace_back(hash, std::string(state));
  return *this;
}

AnimatorController& AnimatorController::SetTransitionDuration(float seconds) {
  _transitionDuration = std::max(0.0f, seconds);
  return *this;
}

int AnimatorController::StateIndex(std::string_view name) const {
  for (size_t i = 0; i < _states.size(); ++i)
    if (_states[i].name == name) return static_cast<int>(i);
  return -1;
}

int AnimatorController::TriggerState(int triggerHash) const {
  for (const auto& [hash, state] : _triggers)
    if (hash == triggerHash) return StateIndex(state);
  return -1;
}

}  // namespace Engine
