#pragma once
// Tweens: timed changes of a value, with eases, loops, delays and callbacks.
//
//   // Any value reached through a getter and a setter: float, int, Vector2, Vector3,
//   // Quaternion (shortest way) or Color. The getter is read once, when the tween starts.
//   // SetTarget makes it die with what it writes to; helpers for UI widgets are built so:
//   Engine::Tween fade = Engine::Tween::To([group] { return group->Alpha(); },
//                                          [group](float a) { group->SetAlpha(a); }, 1.0f, 0.3f)
//                            .SetEase(Engine::Ease::Linear)
//                            .SetTarget(Engine::Ref<CanvasGroup>(group));
//   // A count from one number to another, and a colour's alpha alone:
//   Engine::Tween::FromTo(0, 250, [text](int shown) { text->SetValue(shown); }, 1.0f);
//   Engine::Tween::ToAlpha([image] { return image->GetColor(); },
//                          [image](const Engine::Color& c) { image->SetColor(c); }, 0.0f, 0.2f);
//
//   // Scene nodes: see NodeTweens (engine/tween/node_tweens.h).
//   _tween = Engine::NodeTweens::Move(node, destination, 1.5f).SetEase(Engine::Ease::Linear);
//
//   // Timers: a delayed call is a tween that only waits.
//   _tween = Engine::Tween::DelayedCall(2.0f, [this] { Destruct(); }, /*ignoreTimeScale=*/true);
//
//   // Sequences (engine/tween/sequence.h) chain and overlap tweens on one timeline.
//
// Rules the game relies on:
// - A new tween plays at once; it starts (reads its start value, fires on-play) at the first
//   update after its delay. Scaled tweens follow the game's time scale, those with
//   SetUpdate(..., true) run on real time; late ones advance after LateUpdate. Tweens on
//   inactive objects keep running.
// - The default ease is OutQuad (sequences, delayed calls and shakes run linear).
// - Completed tweens are killed unless SetAutoKill(false); a kept one waits at its end and
//   can be played backwards, restarted or sent anywhere with Goto.
// - A killed tween never calls back again. A tween whose target (SetTarget; the node helpers
//   set it) was destroyed is killed silently instead of writing to it.
// - Keep the handle in a field, kill it before starting another and on destruction.
// - Configure a tween before adding it to a sequence: from then on the sequence drives it,
//   and only Kill, SetEase, SetTarget and the callbacks still reach it.
// - Nothing allocates while tweens run: records are pooled, drivers are made once.
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/tween/sequence.h"
#include "engine/tween/tween_driver.h"
#include "engine/tween/tween_handle.h"
#include "engine/tween/tween_manager.h"

namespace Engine {

class Tween : public TweenHandle<Tween> {
 public:
  /// An empty handle: not active, every call does nothing.
  Tween() = default;
  /// The same sequence, seen as a tween.
  Tween(const Sequence& sequence);  // NOLINT: a sequence is a tween

  /// Tweens what `getter` reads at the start to `endValue` over `duration` seconds, writing
  /// through `setter`.
  template <class Getter, class Setter, class T = std::decay_t<std::invoke_result_t<Getter&>>>
  static Tween To(Getter getter, Setter setter, std::type_identity_t<T> endValue, float duration) {
    static_assert(detail::IsTweenValue<T>, "Tween::To carries float, int, Vector2, Vector3, Quaternion or Color");
    using Driver = detail::ValueDriver<T, Getter, Setter>;
    return TweenManager::Current().EmplaceTween<Driver>(duration, std::move(getter), std::move(setter),
                                                        std::move(endValue));
  }

  /// Tweens from `from` to `to` over `duration` seconds, writing through `setter`.
  template <class T, class Setter>
  static Tween FromTo(T from, T to, Setter setter, float duration) {
    return To([from] { return from; }, std::move(setter), to, duration);
  }

  /// Tweens only the alpha of a colour to `endAlpha`; the other channels are read anew each
  /// step, so changes made to them meanwhile are kept.
  template <class Getter, class Setter>
  static Tween ToAlpha(Getter getter, Setter setter, float endAlpha, float duration) {
    using Driver = detail::AlphaDriver<Getter, Setter>;
    return TweenManager::Current().EmplaceTween<Driver>(duration, std::move(getter), std::move(setter), endAlpha);
  }

  /// Calls `callback` after `delay` seconds (real seconds with `ignoreTimeScale`). Pausing
  /// holds the wait; Complete calls it at once.
  static Tween DelayedCall(float delay, std::function<void()> callback, bool ignoreTimeScale = false);

 private:
  friend class TweenManager;
  using TweenHandle::TweenHandle;
};

template <class Driver, class... Args>
Tween TweenManager::EmplaceTween(float duration, Args&&... args) {
  detail::TweenRecord& record = NewTween(duration, true);
  record.driver.Emplace<Driver>(std::forward<Args>(args)...);
  return Tween(record.slot, record.id);
}

}  // namespace Engine
