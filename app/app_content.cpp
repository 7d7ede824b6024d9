#include "app/app_content.h"

#include "content/demo/demo_scene.h"

namespace Skerrow {

void RegisterAppContent() { Content::DemoScene::Register(); }

}  // namespace Skerrow
