#pragma once
// Plays a character's controller: triggers by hashed name switch states, each new state
// blending in briefly from the pose before it, and properties that the current state does
// not key go back to their rest values (the pose the character was built with).
//
//   static const int Attack = Engine::Animator::StringToHash("Attack");
//   _animator->SetTrigger(Attack);
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/animated_component.h"
#include "engine/anim/animation_binder.h"
#include "engine/anim/animator_controller.h"

namespace Engine {

class Animator : public AnimatedComponent {
 public:
  /// The hash that SetTrigger takes, the same as the engine's StringToHash.
  static int StringToHash(std::string_view name);

  /// Starts over in the controller's default state.
  void SetController(AnimatorControllerPtr controller);
  const AnimatorController* Controller() const { return _controller.get(); }

  /// Enters the trigger's state at once, blending from the current pose. A looping state that
  /// is already playing goes on; any other starts over. False for a trigger the controller
  /// does not know (nothing changes).
  bool SetTrigger(int triggerHash);
  bool SetTrigger(std::string_view triggerName);
  /// Jumps into a state by name, without blending. False for an unknown state.
  bool Play(std::string_view stateName);

  /// The state playing now; empty before the first frame and without a controller.
  const std::string& CurrentStateName() const;
  bool IsInState(std::string_view stateName) const { return CurrentStateName() == stateName; }
  /// Seconds of clip time into the current state.
  float StateTime() const { return _time; }
  /// Multiplies every state's speed.
  float Speed() const { return _speed; }
  void SetSpeed(float speed) { _speed = speed; }

  void Advance(float deltaTime) override;

 private:
  void EnsureBound();
  void Enter(int state, bool blend);

  AnimatorControllerPtr _controller;
  AnimationBinder _binder;
  std::vector<std::vector<int>> _stateChannels;  // per state, per binding of its clip
  bool _bound = false;
  int _state = -1;
  float _time = 0.0f;
  float _speed = 1.0f;
  std::vector<float> _pose;    // what was written last
  std::vector<float> _from;    // the pose a blend starts from
  std::vector<float> _target;  // the current state's pose this frame
  float _blendElapsed = 0.0f;
  bool _blending = false;
};

}  // namespace Engine
