#pragma once
// The states of a character's animator and the triggers that enter them. A trigger enters
// its state from any other at once; a state whose clip does not loop moves on to its next
// state when the clip ends (an attack back to idle), or holds its last pose when it has none
// (dead). Controllers hold no play state, so one can serve every character of a template.
//
//   auto controller = std::make_shared<Engine::AnimatorController>();
//   controller->AddState({"Idle", idleClip})
//       .AddState({"Attack", attackClip, 1.0f, "Idle"})
//       .AddTrigger("Idle", "Idle")
//       .AddTrigger("Attack", "Attack");
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/animation_clip.h"

namespace Engine {

struct AnimatorState {
  AnimatorState(std::string stateName, AnimationClipPtr stateClip, float stateSpeed = 1.0f, std::string nextState = {})
      : name(std::move(stateName)), clip(std::move(stateClip)), speed(stateSpeed), next(std::move(nextState)) {}

  std::string name;
  AnimationClipPtr clip;
  float speed = 1.0f;
  /// Where a clip that does not loop goes when it ends; empty: stay on its last pose.
  std::string next;
};

class AnimatorController {
 public:
  /// The first state added is the default one.
  AnimatorController& AddState(AnimatorState state);
  /// Makes the trigger named `trigger` enter `state`.
  AnimatorController& AddTrigger(std::string_view trigger, std::string_view state);
  /// Seconds a new state blends in from the pose before it.
  float TransitionDuration() const { return _transitionDuration; }
  AnimatorController& SetTransitionDuration(float seconds);

  const std::vector<AnimatorState>& States() const { return _states; }
  /// Index of the named state, -1 when there is none.
  int StateIndex(std::string_view name) const;
  /// The state a trigger (by hash) enters, -1 when the trigger is unknown.
  int TriggerState(int triggerHash) const;

 private:
  std::vector<AnimatorState> _states;
  std::vector<std::pair<int, std::string>> _triggers;  // hash, state name
  float _transitionDuration = 0.12f;
};

using AnimatorControllerPtr = std::shared_ptr<const AnimatorController>;

}  // namespace Engine
