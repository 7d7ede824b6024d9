#pragma once
// One node of the level's enemy strip; its mark shows once that enemy is beaten.
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"

namespace Skerrow {

class LevelNode : public Engine::Component {
 public:
  /// The node's mark for a beaten enemy.
  Engine::SceneObject* CompleteObj() const { return _completeObj.Get(); }
  void SetCompleteObj(Engine::SceneObject* mark) { _completeObj = mark; }

  /// Shows (true) or hides the beaten mark.
  void SetEnabled(bool enabled);

  bool WantsUpdate() const override { return false; }

 private:
  Engine::Ref<Engine::SceneObject> _completeObj;
};

}  // namespace Skerrow
