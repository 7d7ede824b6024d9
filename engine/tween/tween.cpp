#include "engine/tween/tween.h"

namespace Engine {

Tween::Tween(const Sequence& sequence) : TweenHandle(sequence._slot, sequence._id) {}

Tween Tween::DelayedCall(float delay, std::function<void()> callback, bool ignoreTimeScale) {
  TweenManager& manager = TweenManager::Current();
  Tween wait = manager.CreateTween(nullptr, delay);
  if (detail::TweenRecord* record = wait.Record()) record->more->onElapsed.Set(std::move(callback));
  return wait.SetUpdate(UpdateType::Normal, ignoreTimeScale);
}

}  // namespace Engine
