#include "game/combat/enemy_bomber_boss_script.h"

#include "framework/utils/scene_object_extensions.h"
#include "game/config/template_factory.h"

namespace Skerrow {

void EnemyBomberBossScript::Construct(EnemyType type, int index) {
  EnemyBomberScript::Construct(type, index);
  KestFramework::SceneObjectExtensions::CreateRelativeLocal(TemplateFactory::GetBossHead(),
                                                            _headRoot ? _headRoot.Get() : &CacheNode());
}

}  // namespace Skerrow
