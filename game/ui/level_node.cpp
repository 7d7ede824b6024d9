#include "game/ui/level_node.h"

namespace Skerrow {

void LevelNode::SetEnabled(bool enabled) {
  if (Engine::SceneObject* mark = _completeObj.Get()) mark->SetActive(enabled);
}

}  // namespace Skerrow
