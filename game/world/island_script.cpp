#include "game/world/island_script.h"

#include "framework/utils/node_extensions.h"
#include "framework/utils/scene_object_extensions.h"
#include "game/config/game_config.h"

namespace Skerrow {

void IslandScript::Start() {
  const WorldConfig& world = GameConfig::GetWorldConfig(-1);
  KestFramework::SceneObjectExtensions::Create(world.IslandTemplate(), &CacheNode(), true);
  KestFramework::NodeExtensions::SetScaleXZ(CacheNode(), 2.0f * _radius, 2.0f * _radius);
}

}  // namespace Skerrow
