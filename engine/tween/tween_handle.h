#pragma once
// The controls and settings shared by Tween and Sequence handles. A handle is two numbers:
// cheap to copy, safe to keep in a field, and it reads as dead once its tween is killed or
// has finished and been auto-killed. Every call on a dead or empty handle does nothing
// (but a sequence's builders, which throw: see sequence.h).
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/core/object.h"
#include "engine/tween/easing.h"
#include "engine/tween/tween_types.h"

namespace Engine {

namespace detail {
struct TweenRecord;
}  // namespace detail

class TweenManager;

template <class Self>
class TweenHandle {
 public:
  // --- state ---
  /// Alive: not killed, not finished and auto-killed.
  bool IsActive() const;
  /// Alive, not paused, not waiting at its end or start; false for a part of a sequence.
  bool IsPlaying() const;
  /// Set by PlayBackwards, cleared by PlayForward and Restart.
  bool IsBackwards() const;
  /// At the end of its last loop.
  bool IsComplete() const;
  /// Seconds played, from 0 to Duration (the delay not counted).
  float Elapsed(bool includeLoops = true) const;
  /// Seconds of one loop, or of all loops (infinity when endless).
  float Duration(bool includeLoops = true) const;
  /// Loops played to their end.
  int CompletedLoops() const;

  // --- control ---
  /// Stops it for good; with `complete` it first jumps to the end (on-complete fires).
  void Kill(bool complete = false);
  void Pause();
  /// Resumes in the current direction; on-play fires.
  void Play();
  void PlayForward();
  void PlayBackwards();
  /// Back to the start (its delay again unless told otherwise) and playing forward.
  void Restart(bool includeDelay = true);
  /// Jumps to the end of the last loop: on-complete fires, a sequence's inserted callbacks
  /// do not. Does nothing to an endless tween.
  void Complete();
  /// Jumps to `time` seconds (loops included), then plays or pauses. Like Complete it skips
  /// inserted callbacks and fires on-complete when it lands on the end.
  void Goto(float time, bool andPlay = false);

  // --- settings, chainable ---
  Self& SetEase(Ease ease);
  /// `loops` plays in all; -1 loops without end.
  Self& SetLoops(int loops, LoopType loopType = LoopType::Restart);
  /// Seconds to wait before the first start (and again after Restart).
  Self& SetDelay(float delay);
  /// Late tweens run after LateUpdate; `ignoreTimeScale` runs on real time.
  Self& SetUpdate(UpdateType updateType, bool ignoreTimeScale = false);
  Self& SetUpdate(bool ignoreTimeScale);
  /// Auto-killed tweens die when they complete; others wait at the end for more play.
  Self& SetAutoKill(bool autoKill = true);
  /// This tween's own speed factor, on top of the game's.
  Self& SetTimeScale(float timeScale);
  /// The end value counts from the start value.
  Self& SetRelative(bool relative = true);
  /// Kill the tween, silently, once `target` is destroyed: it never writes to a dead object.
  template <class T>
  Self& SetTarget(const Ref<T>& target) {
    T* alive = target.Get();
    return SetTargetLiveness(alive ? LivenessOf(alive) : nullptr, true);
  }
  Self& SetTarget(const Object* object) { return SetTargetLiveness(object ? LivenessOf(object) : nullptr, true); }
  Self& SetTarget(const Node* node) { return SetTargetLiveness(node ? LivenessOf(node) : nullptr, true); }

  // --- callbacks (each replaces the previous one) ---
  /// At the first start (after the delay) and at every resume.
  Self& OnPlay(std::function<void()> callback);
  /// When the end of the last loop is reached.
  Self& OnComplete(std::function<void()> callback);
  /// When a backwards play reaches the start.
  Self& OnRewind(std::function<void()> callback);
  /// After every change of the value.
  Self& OnUpdate(std::function<void()> callback);
  /// When killed, by Kill or by auto-kill (not when its target died).
  Self& OnKill(std::function<void()> callback);

  bool operator==(const TweenHandle& other) const { return _id == other._id && _slot == other._slot; }

 protected:
  TweenHandle() = default;
  TweenHandle(uint32_t slot, uint64_t id) : _slot(slot), _id(id) {}
  /// The record while the tween is alive.
  detail::TweenRecord* Record() const;
  /// The same, unless nested in a sequence (which drives it instead).
  detail::TweenRecord* ControllableRecord() const;
  Self& Me() { return static_cast<Self&>(*this); }
  Self& SetTargetLiveness(std::shared_ptr<detail::Liveness> liveness, bool wanted);

  uint32_t _slot = detail::NoSlot;
  uint64_t _id = 0;

  friend class TweenManager;
  friend class Tween;
  friend class Sequence;
};

class Tween;
class Sequence;
extern template class TweenHandle<Tween>;
extern template class TweenHandle<Sequence>;

}  // namespace Engine
