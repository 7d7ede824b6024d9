#include "game/flow/slow_motion_script.h"

#include "engine/core/time.h"
#include "framework/events/messenger.h"
#include "game/config/gameplay_config.h"

namespace Skerrow {

using KestFramework::GameEvent;
using KestFramework::Messenger;

void SlowMotionScript::Start() {
  Messenger::AddListener(GameEvent::Game_LastHit,
                         Callback<Engine::Node*>(this, &SlowMotionScript::GameEvent_OnLastHit));
}

void SlowMotionScript::OnDestroy() {
  Messenger::RemoveListener(GameEvent::Game_LastHit,
                            Callback<Engine::Node*>(this, &SlowMotionScript::GameEvent_OnLastHit));
  _sequence.Kill();
  if (_slowed) RestoreTimeScale();
}

void SlowMotionScript::GameEvent_OnLastHit(Engine::Node*) {
  PlaySlowMotion(GameplayConfig::SlowMotionTimeScale(), GameplayConfig::SlowMotionDelay(),
                 GameplayConfig::SlowMotionDuration());
}

void SlowMotionScript::PlaySlowMotion(float timeScale, float delay, float duration) {
  _normalTimeScale = Engine::Time::TimeScale();
  _sequence.Kill();
  _sequence = Engine::Sequence::Create();
  _sequence.AppendInterval(delay)
      .AppendCallback([this, timeScale] {
        Engine::Time::SetTimeScale(timeScale);
        _slowed = true;
      })
      .AppendInterval(duration)
      .AppendCallback([this] { RestoreTimeScale(); })
      .SetUpdate(true);
}

void SlowMotionScript::RestoreTimeScale() {
  _slowed = false;
  Engine::Time::SetTimeScale(_normalTimeScale);
}

}  // namespace Skerrow
