#include "content/scenes/game_scenes.h"

#include "content/flow/flow_content.h"
#include "content/flow/main_level.h"
#include "content/jackpot/jackpot_level.h"
#include "content/scenes/art_preparer.h"
#include "content/settings/settings_content.h"
#include "content/ui/scene_frame.h"
#include "content/ui/ui_builder.h"
#include "engine/core/runtime.h"
#include "game/flow/game_constants.h"
#include "game/flow/game_init.h"

namespace Content {

namespace {
// GameInit: it loads the first real scene behind the transition cover; the art preparer
// paints the level's art meanwhile. The camera keeps the window in the cover's colour until then.
void BuildStartup() {
  Engine::SceneObject* camera = Engine::SceneObject::Create("Main Camera");
  auto* view = camera->AddComponent<Engine::Camera>();
  view->SetClearMode(Engine::CameraClear::SolidColor);
  view->SetBackgroundColor(UiColors::Sea);
  Engine::SceneObject::Create("GameInit")->AddComponent<Skerrow::GameInit>();
  Engine::SceneObject::Create("ArtPreparer")->AddComponent<ArtPreparer>();
}

void BuildMain() { BuildMainLevel(); }
void BuildJackpot() { JackpotLevel::Build(); }
}  // namespace

void GameScenes::Register() {
  // The main level's own popups and HUD pieces come with the scene that shows them.
  RegisterFlow();
  RegisterHud();
  RegisterSettings();
  JackpotLevel::Register();
  Engine::Registry::RegisterScene(StartupIndex, "Startup", BuildStartup);
  Engine::Registry::RegisterScene(Skerrow::GameConstants::SceneMainIndex, "Main", BuildMain);
  Engine::Registry::RegisterScene(Skerrow::GameConstants::SceneJackpotIndex, "Jackpot", BuildJackpot);
}

}  // namespace Content
