#include "content/scenes/game_content.h"

#include "content/coins/coins_content.h"
#include "content/combat/combat_content.h"
#include "content/scenes/game_scenes.h"
#include "content/ui/popup_templates.h"
#include "content/ui/transition_cover.h"
#include "content/world/world_templates.h"
#include "engine/core/runtime.h"
#include "framework/events/messenger.h"
#include "game/flow/event_payloads.h"
#include "game/flow/game_master.h"
#include "game/ui/game_sounds.h"

namespace Content {

void RegisterAll() {
  GameScenes::Register();
  TransitionCover::Register();
  PopupTemplates::Register();
  RegisterCombat();
  RegisterWorld();
  RegisterCoins();
  Skerrow::EventPayloads::Register();

  Engine::Runtime& runtime = Engine::Runtime::Current();
  runtime.AddBeforeSceneLoadHook([&runtime] { KestFramework::Messenger::RuntimeInit(runtime); });
  runtime.AddAfterSceneLoadHook([] { Skerrow::GameMaster::Init(); });
  runtime.AddAfterSceneLoadHook([] { Skerrow::GameSounds::Init(); });
}

}  // namespace Content
