#pragma once
// The manager's book-keeping for one tween or sequence. Records live in a pool and are
// reused; a handle names a record by slot and by an id that is never given out twice, so a
// handle to a finished tween can never reach the tween that reuses its slot.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <new>
#include <utility>
#include <vector>

#include "engine/core/object.h"
#include "engine/tween/easing.h"
#include "engine/tween/tween_driver.h"
#include "engine/tween/tween_types.h"

namespace Engine::detail {

/// A callback that may safely replace or kill its own tween while it runs.
class CallbackSlot {
 public:
  void Set(std::function<void()> callback) {
    _callback = callback ? std::make_shared<const std::function<void()>>(std::move(callback)) : nullptr;
  }
  void Reset() { _callback.reset(); }
  explicit operator bool() const { return _callback != nullptr; }
  void Invoke() const {
    if (!_callback) return;
    auto keep = _callback;  // survives the callback replacing itself
    (*keep)();
  }

 private:
  std::shared_ptr<const std::function<void()>> _callback;
};

enum class TweenKind : uint8_t { Value, Sequence };

/// How a move of the play head treats callbacks: a play fires them all, a jump (goto,
/// complete, restart) skips a sequence's inserted callbacks, a silent move fires none.
enum class MoveMode : uint8_t { Play, Jump, Silent };

/// One part of a sequence: a nested tween or an inserted callback, placed on its timeline.
struct SequenceItem {
  double start = 0.0;
  double end = 0.0;
  uint32_t slot = NoSlot;  // the nested tween; NoSlot for a callback
  uint64_t id = 0;
  CallbackSlot callback;
};

/// Owns a tween's driver: in place when it is small (a getter/setter pair of references is),
/// on the heap otherwise, so the common tween's driver sits in its record's cache lines.
class DriverBox {
 public:
  static constexpr size_t InPlaceSize = 40;

  DriverBox() = default;
  ~DriverBox() { Reset(); }
  DriverBox(const DriverBox&) = delete;
  DriverBox& operator=(const DriverBox&) = delete;
  /// Takes over a heap driver (an in-place one cannot move; records never do).
  DriverBox& operator=(DriverBox&& other) noexcept {
    Reset();
    if (!other.InPlace()) _driver = std::exchange(other._driver, nullptr);
    return *this;
  }
  DriverBox& operator=(std::unique_ptr<TweenDriver> heap) {
    Reset();
    _driver = heap.release();
    return *this;
  }
  template <class Driver, class... Args>
  void Emplace(Args&&... args) {
    Reset();
    if constexpr (sizeof(Driver) <= InPlaceSize && alignof(Driver) <= alignof(void*))
      _driver = new (_storage) Driver(std::forward<Args>(args)...);
    else
      _driver = new Driver(std::forward<Args>(args)...);
  }
  void Reset() {
    if (InPlace())
      _driver->~TweenDriver();
    else
      delete _driver;
    _driver = nullptr;
  }
  explicit operator bool() const { return _driver != nullptr; }
  TweenDriver* operator->() const { return _driver; }

 private:
  bool InPlace() const { return _driver && static_cast<const void*>(_driver) == static_cast<const void*>(_storage); }
  TweenDriver* _driver = nullptr;
  alignas(void*) unsigned char _storage[InPlaceSize];
};

struct TweenRecord;

/// What a frame of a running tween does not read: set-up, sequences' parts and the rarer
/// callbacks. Kept apart from the records, so a frame streams through two cache lines a tween.
struct TweenDetails {
  uint32_t parent = NoSlot;
  int loops = 1;  // -1: endless
  float delay = 0.0f;
  float elapsedDelay = 0.0f;
  UpdateType updateType = UpdateType::Normal;
  bool autoKill = true;
  bool relative = false;
  std::shared_ptr<Liveness> target;  // none: no liveness check

  // Sequences: parts in timeline order once started, the time the parts were last moved to,
  // and whether callbacks sitting exactly there may fire (a play beginning from rest).
  std::vector<SequenceItem> items;
  double innerTime = 0.0;
  double lastInsertTime = 0.0;
  bool innerFresh = true;

  CallbackSlot onPlay, onComplete, onRewind, onKill;
  CallbackSlot onElapsed;  // a delayed call's own callback, before on-complete
};

// What every frame reads: two cache lines, the second holding on-update and the driver.
struct alignas(64) TweenRecord {
  uint64_t listToken = 0;  // matches the one entry of the update list that owns it
  uint64_t id = 0;         // 0 while the slot is free
  uint32_t stamp = 0;      // bumped by every jump of the play head, so a callback's jump is noticed
  // Time. The play head is cycleIndex * duration + cyclePos.
  float duration = 0.0f;
  float cyclePos = 0.0f;
  int cycleIndex = 0;
  float timeScale = 1.0f;
  uint32_t slot = NoSlot;

  TweenKind kind = TweenKind::Value;
  Ease ease = Easing::Default;
  LoopType loopType = LoopType::Restart;
  bool playing : 1 = true;
  bool dead : 1 = false;
  bool started : 1 = false;
  bool delayComplete : 1 = true;
  bool playPending : 1 = true;  // on-play waits for the first update after the delay
  bool backwards : 1 = false;
  bool ignoreTimeScale : 1 = false;
  bool complete : 1 = false;

  TweenDetails* more = nullptr;  // this slot's details, set by the manager
  Liveness* liveness = nullptr;  // more->target's, read every frame

  CallbackSlot onUpdate;
  DriverBox driver;

  bool Endless() const { return more->loops < 0 && duration > 0.0f; }
  int EffectiveLoops() const { return duration > 0.0f ? more->loops : 1; }
  double Total() const {
    return Endless() ? std::numeric_limits<double>::infinity() : static_cast<double>(duration) * EffectiveLoops();
  }
  double PlayHead() const { return static_cast<double>(cycleIndex) * duration + cyclePos; }
  bool TargetGone() const { return liveness && !liveness->alive; }
};
static_assert(sizeof(TweenRecord) == 128, "a running tween's frame reads two cache lines");

}  // namespace Engine::detail
