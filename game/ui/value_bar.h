#pragma once
// A number on screen that counts from its old value to a new one, playing the "Plus" clip
// while it counts up and "Minus" while it counts down. The value it stands for changes at
// once; only the number shown catches up.
#include "engine/anim/animation_player.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/tween/tween.h"
#include "engine/ui/text.h"

namespace Skerrow {

class ValueBar : public Engine::Component {
 public:
  static constexpr const char* StrAnimPlus = "Plus";
  static constexpr const char* StrAnimMinus = "Minus";

  Engine::Text* TxtValue() const { return _txtValue.Get(); }
  void SetTxtValue(Engine::Text* text) { _txtValue = text; }
  /// Holds the clips named "Plus" and "Minus".
  Engine::AnimationPlayer* Animation() const { return _animation.Get(); }
  void SetAnimation(Engine::AnimationPlayer* animation) { _animation = animation; }
  /// The value the bar stands for: the target of a count, not the number shown during one.
  int Value() const { return _value; }

  /// Sets the value and shows it at once, without animation.
  void Construct(int value);
  /// Changes the value by `addValue` now, and after `delayDuration` real seconds counts the
  /// shown number to it over `duration` seconds. A change made during a count adds to the new
  /// target.
  void AddValue(int addValue, float delayDuration, float duration);
  /// Counts the shown number from `startValue` to `endValue`, replacing a running count.
  void EaseValue(int startValue, int endValue, float duration);
  /// One step of a count: plays the clip of the direction and shows `value`.
  void UpdateValueCallback(int value, bool isPlus);

  void OnDestroy() override;
  bool WantsUpdate() const override { return false; }

 private:
  void ShowValue(int value);

  Engine::Ref<Engine::Text> _txtValue;
  Engine::Ref<Engine::AnimationPlayer> _animation;
  int _value = 0;
  int _shown = 0;
  static constexpr float TickSeconds = 0.06f;
  float _lastTick = -1.0f;
  Engine::Tween _easeValueTween;
};

}  // namespace Skerrow
