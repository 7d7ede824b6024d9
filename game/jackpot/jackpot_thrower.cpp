#include "game/jackpot/jackpot_thrower.h"

#include "engine/core/scene_object.h"
#include "framework/utils/scene_object_extensions.h"
#include "game/jackpot/jackpot_bomb.h"

namespace Skerrow {

void JackpotThrower::OnDestroy() { _tween.Kill(); }

Engine::SceneObject* JackpotThrower::ThrowBomb(const Engine::Vector3& destination, Callback<> endCallback) {
  if (Engine::Animator* animator = _animator.Get()) animator->SetTrigger("Attack");
  Engine::SceneObject* bomb = KestFramework::SceneObjectExtensions::CreateRelativeLocal(_bombTemplate, &CacheNode());
  bomb->SetActive(false);
  bomb->GetNode().SetLocalPosition(_spawnOffset);

  _tween.Kill();
  Engine::Ref<Engine::SceneObject> held(bomb);
  _tween = Engine::Tween::DelayedCall(_delay, [held, destination, endCallback] {
    if (!held) return;
    held->SetActive(true);
    if (auto* jackpotBomb = held->GetComponent<JackpotBomb>()) jackpotBomb->Throw(destination, endCallback);
  });
  return bomb;
}

}  // namespace Skerrow
