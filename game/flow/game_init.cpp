#include "game/flow/game_init.h"

#include "engine/core/runtime.h"
#include "engine/core/time.h"
#include "game/flow/game_manager.h"

namespace Skerrow {

void GameInit::Start() {
  Engine::Time::SetTargetFrameRate(TargetFrameRate);
  GameManager::LoadScene();
  Engine::Runtime::Current().DontDestroyOnLoad(&CacheSceneObject());
}

}  // namespace Skerrow
