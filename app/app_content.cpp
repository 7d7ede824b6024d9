#include "app/app_content.h"

#include "content/demo/demo_scene.h"
#include "content/game_content.h"

namespace Skerrow {

void RegisterAppContent(bool demo) {
  if (demo)
    Content::DemoScene::Register();
  else
    Content::RegisterAll();
}

}  // namespace Skerrow
