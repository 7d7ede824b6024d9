#include "engine/tween/tween_manager.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "engine/tween/sequence.h"
#include "engine/tween/tween.h"

namespace Engine {

using detail::MoveMode;
using detail::NoSlot;
using detail::SequenceItem;
using detail::TweenKind;
using detail::TweenRecord;

namespace {

// Ids and list tokens are unique across every manager of the process, so a handle kept from
// an earlier runtime, or an earlier use of a slot, never matches.
uint64_t NextId() {
  static uint64_t next = 0;
  return ++next;
}

float NonNegative(float value) { return value > 0.0f ? value : 0.0f; }  // NaN becomes 0 too

}  // namespace

TweenManager::~TweenManager() = default;

TweenManager& TweenManager::Current() { return Runtime::Current().GetSystem<TweenManager>(); }

TweenManager* TweenManager::FindCurrent() {
  return Runtime::HasCurrent() ? Runtime::Current().FindSystem<TweenManager>() : nullptr;
}

// --- frame ---

void TweenManager::OnAfterUpdate() {
  const Clock& clock = Runtime::Current().GetClock();
  Advance(UpdateType::Normal, clock.deltaTime, clock.unscaledDeltaTime);
}

void TweenManager::OnAfterLateUpdate() {
  const Clock& clock = Runtime::Current().GetClock();
  Advance(UpdateType::Late, clock.deltaTime, clock.unscaledDeltaTime);
}

void TweenManager::Advance(UpdateType type, float deltaTime, float unscaledDeltaTime) {
  std::vector<ListEntry>& list = _lists[static_cast<int>(type)];
  // Tweens made by callbacks during this pass wait for the next frame.
  const size_t count = list.size();
  for (size_t i = 0; i < count; ++i) {
    const ListEntry entry = list[i];
    TweenRecord& record = At(entry.slot);
    if (record.listToken != entry.token || record.dead) continue;
    AdvanceOne(record, record.ignoreTimeScale ? unscaledDeltaTime : deltaTime);
  }
  if (_needsCompaction) {
    Compact(_lists[0]);
    Compact(_lists[1]);
    _needsCompaction = false;
  }
}

void TweenManager::AdvanceOne(TweenRecord& record, float deltaTime) {
  if (!record.playing) return;
  if (record.TargetGone()) {
    MarkDead(record, false);
    return;
  }
  float step = deltaTime * record.timeScale;
  if (!record.delayComplete) {
    record.more->elapsedDelay += step;
    if (record.more->elapsedDelay < record.more->delay) return;
    step = record.more->elapsedDelay - record.more->delay;
    record.delayComplete = true;
  }
  const bool fresh = !record.started;
  if (fresh) Startup(record);
  if (record.playPending) {
    record.playPending = false;
    const uint32_t stamp = record.stamp;
    record.more->onPlay.Invoke();
    if (record.dead || record.stamp != stamp || !record.playing) return;
  }
  // While the clock stands still there is nothing to write, once the start has been.
  if (step == 0.0f && !fresh && record.duration > 0.0f) return;
  // Most frames move a value tween within one loop: no boundary to handle, no callback but
  // on-update.
  if (record.kind == TweenKind::Value) {
    const float position = record.backwards ? record.cyclePos - step : record.cyclePos + step;
    if (position > 0.0f && position < record.duration) {
      const uint32_t stamp = ++record.stamp;
      record.cyclePos = position;
      record.complete = false;
      ApplyValue(record);
      if (!record.dead && record.stamp == stamp) record.onUpdate.Invoke();
      return;
    }
  }
  const double head = record.PlayHead();
  MoveTo(record, record.backwards ? head - step : head + step, MoveMode::Play, !record.backwards);
}

int TweenManager::ActiveCount() const {
  int count = 0;
  for (uint32_t slot = 0; slot < _recordCount; ++slot) {
    const TweenRecord& record = _chunks[slot / ChunkSize][slot % ChunkSize];
    if (record.id != 0 && !record.dead && record.more->parent == NoSlot) ++count;
  }
  return count;
}

// --- pool ---

TweenRecord* TweenManager::Find(uint32_t slot, uint64_t id) {
  if (id == 0 || slot >= _recordCount) return nullptr;
  TweenRecord& record = At(slot);
  return record.id == id ? &record : nullptr;
}

uint32_t TweenManager::Allocate(TweenKind kind) {
  uint32_t slot;
  if (!_free.empty()) {
    slot = _free.back();
    _free.pop_back();
  } else {
    if (_recordCount % ChunkSize == 0) {
      _chunks.push_back(std::make_unique<TweenRecord[]>(ChunkSize));
      _detailChunks.push_back(std::make_unique<detail::TweenDetails[]>(ChunkSize));
    }
    slot = _recordCount++;
  }
  TweenRecord& record = At(slot);
  record.more = &_detailChunks[slot / ChunkSize][slot % ChunkSize];
  record.id = NextId();
  record.slot = slot;
  record.kind = kind;
  if (kind == TweenKind::Sequence) record.ease = Ease::Linear;
  Enlist(slot);
  return slot;
}

void TweenManager::Enlist(uint32_t slot) {
  TweenRecord& record = At(slot);
  record.listToken = NextId();
  _lists[static_cast<int>(record.more->updateType)].push_back({slot, record.listToken});
}

void TweenManager::Release(uint32_t slot) {
  TweenRecord& record = At(slot);
  for (const SequenceItem& item : record.more->items)
    if (item.slot != NoSlot && At(item.slot).id == item.id) Release(item.slot);
  // Keep the parts list's storage for the next sequence that gets this slot.
  detail::TweenDetails* more = record.more;
  std::vector<SequenceItem> items = std::move(more->items);
  items.clear();
  record.driver.Reset();
  record = TweenRecord{};
  *more = detail::TweenDetails{};
  more->items = std::move(items);
  record.more = more;
  _free.push_back(slot);
}

void TweenManager::Compact(std::vector<ListEntry>& list) {
  size_t kept = 0;
  for (size_t i = 0; i < list.size(); ++i) {
    const ListEntry entry = list[i];
    TweenRecord& record = At(entry.slot);
    if (record.listToken != entry.token) continue;  // nested, moved to the other list, or reused
    if (record.dead) {
      Release(entry.slot);
      continue;
    }
    list[kept++] = entry;
  }
  list.resize(kept);
}

TweenRecord& TweenManager::NewTween(float duration, bool driven) {
  TweenRecord& record = At(Allocate(TweenKind::Value));
  record.duration = NonNegative(duration);
  if (!driven) record.ease = Ease::Linear;
  return record;
}

Tween TweenManager::CreateTween(std::unique_ptr<detail::TweenDriver> driver, float duration) {
  TweenRecord& record = NewTween(duration, driver != nullptr);
  record.driver = std::move(driver);
  return Tween(record.slot, record.id);
}

Sequence TweenManager::CreateSequence() {
  const uint32_t slot = Allocate(TweenKind::Sequence);
  return Sequence(slot, At(slot).id);
}

// --- play head ---

void TweenManager::Startup(TweenRecord& record) {
  record.started = true;
  if (record.kind == TweenKind::Value) {
    if (record.driver) record.driver->Startup(record.more->relative);
    return;
  }
  // Timeline order, so that of two parts on the same value the later-starting one wins.
  // An insertion sort: stable, and it needs no buffer.
  auto& items = record.more->items;
  for (size_t i = 1; i < items.size(); ++i) {
    auto at = std::upper_bound(items.begin(), items.begin() + static_cast<long>(i), items[i].start,
                               [](double start, const SequenceItem& item) { return start < item.start; });
    std::rotate(at, items.begin() + static_cast<long>(i), items.begin() + static_cast<long>(i) + 1);
  }
}

void TweenManager::MoveTo(TweenRecord& record, double to, MoveMode mode, bool forceEnd) {
  if (record.dead) return;
  if (record.TargetGone()) {
    MarkDead(record, false);
    return;
  }
  const uint32_t stamp = ++record.stamp;
  if (!record.started) Startup(record);

  const double total = record.Total();
  const double previous = record.PlayHead();
  const int previousCycle = record.cycleIndex;
  const bool wasComplete = record.complete;
  to = std::clamp(std::isnan(to) ? 0.0 : to, 0.0, total);

  // A tween of no duration has no inside: any forward move completes it.
  const bool atEnd = !record.Endless() && (total > 0.0 ? to >= total : (to > 0.0 || forceEnd));
  if (atEnd) {
    record.cycleIndex = record.EffectiveLoops() - 1;
    record.cyclePos = record.duration;
  } else if (record.duration <= 0.0f) {
    record.cycleIndex = 0;
    record.cyclePos = 0.0f;
  } else {
    double cycles = std::min(std::floor(to / record.duration), 2.0e9);
    double position = to - cycles * record.duration;
    if (position >= record.duration) {
      cycles += 1.0;
      position -= record.duration;
    }
    record.cycleIndex = static_cast<int>(cycles);
    record.cyclePos = static_cast<float>(std::max(position, 0.0));
  }
  record.complete = atEnd;
  const bool forward = to >= previous;

  if (record.kind == TweenKind::Value)
    ApplyValue(record);
  else if (!ApplySequence(record, previousCycle, forward, mode))
    return;
  if (record.dead || record.stamp != stamp) return;

  if (mode != MoveMode::Silent) {
    record.onUpdate.Invoke();
    if (record.dead || record.stamp != stamp) return;
  }
  const bool topLevel = record.more->parent == NoSlot;
  if (atEnd && !wasComplete) {
    if (topLevel) record.playing = false;
    record.more->innerFresh = true;  // a play from here may fire what sits at the end
    if (mode != MoveMode::Silent) {
      record.more->onElapsed.Invoke();
      if (record.dead || record.stamp != stamp) return;
      record.more->onComplete.Invoke();
      if (record.dead || record.stamp != stamp) return;
    }
    if (topLevel && record.more->autoKill) MarkDead(record, true);
  } else if (mode == MoveMode::Play && !forward && to <= 0.0 && previous > 0.0) {
    if (topLevel) record.playing = false;
    record.more->innerFresh = true;
    record.more->onRewind.Invoke();
  }
}

void TweenManager::ApplyValue(TweenRecord& record) {
  if (!record.driver) return;
  float time = record.cyclePos;
  if (record.loopType == LoopType::Yoyo && (record.cycleIndex & 1)) time = record.duration - time;
  const float progress = record.duration > 0.0f ? time / record.duration : (record.complete ? 1.0f : 0.0f);
  record.driver->Apply(Easing::Evaluate(record.ease, progress));
}

double TweenManager::InnerTime(const TweenRecord& record, int cycleIndex, float cyclePos) const {
  if (record.duration <= 0.0f) return 0.0;
  float time = cyclePos;
  if (record.loopType == LoopType::Yoyo && (cycleIndex & 1)) time = record.duration - time;
  if (record.ease == Ease::Linear) return time;  // exact, so parts and callbacks meet their times
  return static_cast<double>(Easing::Evaluate(record.ease, time / record.duration)) * record.duration;
}

bool TweenManager::ApplySequence(TweenRecord& record, int previousCycle, bool forward, MoveMode mode) {
  if (mode == MoveMode::Play && record.cycleIndex != previousCycle) {
    // A play crossed into another loop: finish the loop it was in, so the callbacks on the
    // way fire, then enter the new loop at its near end (a restart loop rewinds silently).
    const float closeAt = forward ? record.duration : 0.0f;
    if (!DriveParts(record, InnerTime(record, previousCycle, closeAt), mode, record.more->innerFresh)) return false;
    const double entry = InnerTime(record, record.cycleIndex, forward ? 0.0f : record.duration);
    if (entry != record.more->innerTime && !DriveParts(record, entry, MoveMode::Silent, false)) return false;
  }
  return DriveParts(record, InnerTime(record, record.cycleIndex, record.cyclePos), mode, record.more->innerFresh);
}

bool TweenManager::DriveParts(TweenRecord& sequence, double to, MoveMode mode, bool includeFrom) {
  const double from = sequence.more->innerTime;
  const bool forward = to >= from;
  sequence.more->innerTime = to;
  const uint32_t stamp = sequence.stamp;
  const size_t count = sequence.more->items.size();
  // Forward in timeline order, backward in reverse, so the part nearest the play head wins.
  for (size_t k = 0; k < count; ++k) {
    SequenceItem& item = sequence.more->items[forward ? k : count - 1 - k];
    if (item.slot == NoSlot) {
      if (mode != MoveMode::Play) continue;
      const double at = item.start;
      const bool passed = forward ? (at > from || (includeFrom && at == from)) && at <= to
                                  : (at < from || (includeFrom && at == from)) && at >= to;
      if (!passed) continue;
      item.callback.Invoke();
    } else {
      TweenRecord& child = At(item.slot);
      if (child.id != item.id || child.dead) continue;
      if (!child.started && to < item.start) continue;  // not reached yet
      const double local = std::clamp(to - item.start, 0.0, item.end - item.start);
      const bool shouldComplete = item.end > item.start ? to >= item.end : to >= item.start;
      if (child.started && child.complete == shouldComplete && (shouldComplete || local == child.PlayHead())) continue;
      MoveTo(child, shouldComplete ? child.Total() : local, mode, shouldComplete);
    }
    if (sequence.dead || sequence.stamp != stamp) return false;
  }
  sequence.more->innerFresh = mode != MoveMode::Play;
  return true;
}

// --- control ---

bool TweenManager::CanPlay(const TweenRecord& record) const {
  return record.backwards ? record.PlayHead() > 0.0 : !record.complete;
}

void TweenManager::Play(TweenRecord& record) {
  if (record.playing || !CanPlay(record)) return;
  record.playing = true;
  if (!record.delayComplete) {
    record.playPending = true;
    return;
  }
  record.playPending = false;
  record.more->onPlay.Invoke();
}

void TweenManager::Pause(TweenRecord& record) { record.playing = false; }

void TweenManager::Restart(TweenRecord& record, bool includeDelay) {
  record.backwards = false;
  record.more->elapsedDelay = 0.0f;
  record.delayComplete = !(includeDelay && record.more->delay > 0.0f);
  MoveTo(record, 0.0, MoveMode::Jump, false);
  if (record.dead) return;
  record.playing = false;
  Play(record);
}

void TweenManager::Complete(TweenRecord& record) {
  if (record.Endless() || record.complete) return;
  record.delayComplete = true;
  MoveTo(record, record.Total(), MoveMode::Jump, true);
}

void TweenManager::Goto(TweenRecord& record, float time, bool andPlay) {
  record.delayComplete = true;
  MoveTo(record, time, MoveMode::Jump, false);
  if (record.dead) return;
  if (andPlay)
    Play(record);
  else
    record.playing = false;
}

void TweenManager::Kill(TweenRecord& record, bool complete) {
  if (record.dead) return;
  if (complete && record.more->parent == NoSlot) {
    Complete(record);
    if (record.dead) return;
  }
  MarkDead(record, true);
}

void TweenManager::MarkDead(TweenRecord& record, bool fireOnKill) {
  if (record.dead) return;
  _needsCompaction = true;
  record.dead = true;
  record.playing = false;
  ++record.stamp;
  for (const SequenceItem& item : record.more->items)
    if (item.slot != NoSlot && At(item.slot).id == item.id) MarkDead(At(item.slot), fireOnKill);
  if (fireOnKill) record.more->onKill.Invoke();
}

void TweenManager::SetUpdate(TweenRecord& record, UpdateType type, bool ignoreTimeScale) {
  record.ignoreTimeScale = ignoreTimeScale;
  if (record.more->updateType == type) return;
  record.more->updateType = type;
  if (record.more->parent == NoSlot && !record.dead) {
    Enlist(record.slot);  // the old entry goes stale
    _needsCompaction = true;
  }
}

// --- sequences ---

void TweenManager::CheckBuildable(const TweenRecord& sequence, const char* operation) const {
  if (sequence.dead) throw std::logic_error(std::string(operation) + ": the sequence is no longer active");
  if (sequence.started)
    throw std::logic_error(std::string(operation) +
                           ": the sequence has already started; add its parts before its first update");
}

void TweenManager::Insert(TweenRecord& sequence, double at, uint32_t childSlot, const char* operation) {
  CheckBuildable(sequence, operation);
  TweenRecord& child = At(childSlot);
  const std::string where(operation);
  for (const TweenRecord* up = &sequence;; up = &At(up->more->parent)) {
    if (up == &child) throw std::invalid_argument(where + ": a sequence cannot contain itself");
    if (up->more->parent == NoSlot) break;
  }
  if (child.more->parent != NoSlot) throw std::invalid_argument(where + ": the tween is already in a sequence");
  if (child.Endless())
    throw std::invalid_argument(where + ": an endless tween cannot be nested; give it a number of loops");

  at = std::max(at, 0.0);
  // The part's own delay becomes room before it on the timeline.
  const double start = at + child.more->delay;
  child.more->delay = 0.0f;
  child.more->elapsedDelay = 0.0f;
  child.delayComplete = true;
  child.more->parent = sequence.slot;
  child.listToken = 0;  // the sequence drives it now
  _needsCompaction = true;
  child.playing = false;

  SequenceItem item;
  item.start = start;
  item.end = start + child.Total();
  item.slot = childSlot;
  item.id = child.id;
  sequence.more->items.push_back(std::move(item));
  sequence.more->lastInsertTime = at;
  sequence.duration = std::max(sequence.duration, static_cast<float>(start + child.Total()));
}

void TweenManager::InsertCallback(TweenRecord& sequence, double at, std::function<void()> callback,
                                  const char* operation) {
  CheckBuildable(sequence, operation);
  at = std::max(at, 0.0);
  SequenceItem item;
  item.start = item.end = at;
  item.callback.Set(std::move(callback));
  sequence.more->items.push_back(std::move(item));
  sequence.duration = std::max(sequence.duration, static_cast<float>(at));
}

}  // namespace Engine
