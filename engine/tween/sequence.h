#pragma once
// A sequence plays tweens, waits and callbacks on one timeline, and is itself a tween (it
// can loop, ease, run backwards, be paused, completed or killed).
//
//   Engine::Sequence show = Engine::Sequence::Create();
//   show.Append(NodeTweens::MoveLocalY(node, 2.0f, 0.3f).SetEase(Ease::OutBack))  // 0 .. 0.3
//       .Join(Tween::ToAlpha(getColor, setColor, 1.0f, 0.3f))                      // 0 .. 0.3
//       .AppendInterval(1.0f)                                                      // 0.3 .. 1.3
//       .Append(Tween::ToAlpha(getColor, setColor, 0.0f, 0.2f))                    // 1.3 .. 1.5
//       .AppendCallback([] { /* at 1.5 */ });
//
// The sequence lasts as long as its last-ending part. A nested tween starts (reads its start
// value) when the play head first reaches it. Inserted callbacks fire when a play passes
// them, in either direction; a play that begins exactly on one fires it too, so playing
// backwards from the end fires a callback at the end at once. Jumps (Goto, Complete,
// Restart) skip them. Build a sequence before its first update; parts cannot be added after.
#include <functional>

#include "engine/tween/tween_handle.h"

namespace Engine {

class Tween;

class Sequence : public TweenHandle<Sequence> {
 public:
  /// An empty handle: not active, every call does nothing.
  Sequence() = default;
  /// A new, empty sequence; it plays at once.
  static Sequence Create();

  /// Adds `tween` at the end of the sequence.
  Sequence& Append(const Tween& tween);
  /// Adds `tween` at the start of the part appended or inserted last.
  Sequence& Join(const Tween& tween);
  /// Adds `tween` starting `atPosition` seconds into the sequence.
  Sequence& Insert(float atPosition, const Tween& tween);
  /// Adds a wait of `interval` seconds at the end.
  Sequence& AppendInterval(float interval);
  /// Adds a wait of `interval` seconds at the start, moving every part later.
  Sequence& PrependInterval(float interval);
  /// Adds `callback` at the end of the sequence as it stands now.
  Sequence& AppendCallback(std::function<void()> callback);
  /// Adds `callback` at `atPosition` seconds.
  Sequence& InsertCallback(float atPosition, std::function<void()> callback);

 private:
  friend class TweenManager;
  friend class Tween;
  using TweenHandle::TweenHandle;
  Sequence& InsertPart(detail::TweenRecord& sequence, double at, const Tween& tween, const char* operation);
};

}  // namespace Engine
