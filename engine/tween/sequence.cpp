#include "engine/tween/sequence.h"

#include <stdexcept>
#include <string>

#include "engine/tween/tween.h"

namespace Engine {

using detail::TweenRecord;

namespace {

// The record of a sequence that may still take parts, or a clear error naming the call.
TweenRecord& Buildable(TweenRecord* record, const char* operation) {
  if (!record)
    throw std::logic_error(std::string(operation) +
                           ": the sequence is not active (killed, finished, or an empty handle)");
  return *record;
}

}  // namespace

Sequence Sequence::Create() { return TweenManager::Current().CreateSequence(); }

Sequence& Sequence::Append(const Tween& tween) {
  TweenRecord& sequence = Buildable(Record(), "Sequence::Append");
  return InsertPart(sequence, sequence.duration, tween, "Sequence::Append");
}

Sequence& Sequence::Join(const Tween& tween) {
  TweenRecord& sequence = Buildable(Record(), "Sequence::Join");
  return InsertPart(sequence, sequence.more->lastInsertTime, tween, "Sequence::Join");
}

Sequence& Sequence::Insert(float atPosition, const Tween& tween) {
  TweenRecord& sequence = Buildable(Record(), "Sequence::Insert");
  return InsertPart(sequence, atPosition, tween, "Sequence::Insert");
}

Sequence& Sequence::InsertPart(TweenRecord& sequence, double at, const Tween& tween, const char* operation) {
  TweenRecord* child = tween.Record();
  if (!child)
    throw std::invalid_argument(std::string(operation) +
                                ": the tween is not active (killed, finished, or an empty handle)");
  TweenManager::Current().Insert(sequence, at, child->slot, operation);
  return *this;
}

Sequence& Sequence::AppendInterval(float interval) {
  TweenRecord& sequence = Buildable(Record(), "Sequence::AppendInterval");
  TweenManager::Current().CheckBuildable(sequence, "Sequence::AppendInterval");
  sequence.more->lastInsertTime = sequence.duration;
  sequence.duration += std::max(interval, 0.0f);
  return *this;
}

Sequence& Sequence::PrependInterval(float interval) {
  TweenRecord& sequence = Buildable(Record(), "Sequence::PrependInterval");
  TweenManager::Current().CheckBuildable(sequence, "Sequence::PrependInterval");
  const float shift = std::max(interval, 0.0f);
  for (detail::SequenceItem& item : sequence.more->items) {
    item.start += shift;
    item.end += shift;
  }
  sequence.more->lastInsertTime += shift;
  sequence.duration += shift;
  return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
  TweenRecord& sequence = Buildable(Record(), "Sequence::AppendCallback");
  return InsertCallback(sequence.duration, std::move(callback));
}

Sequence& Sequence::InsertCallback(float atPosition, std::function<void()> callback) {
  TweenRecord& sequence = Buildable(Record(), "Sequence::InsertCallback");
  TweenManager::Current().InsertCallback(sequence, atPosition, std::move(callback), "Sequence::InsertCallback");
  return *this;
}

}  // namespace Engine
