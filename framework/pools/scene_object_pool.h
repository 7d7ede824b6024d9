#pragma once
// A pool of whole scene objects, clones of one template under one root; busy means active.
#include "framework/pools/pool_base.h"

namespace KestFramework {

class SceneObjectPool : public PoolBase<Engine::SceneObject> {
 public:
  /// A pool of clones of `itemTemplate` under `root`, `initAtStart` of them made at once.
  SceneObjectPool(Engine::Template itemTemplate, Engine::Node* root, int initAtStart);

  /// Clones the template under the root (throws for an unknown template), deactivated, at the front.
  Engine::SceneObject* AddItem() override;

 protected:
  SceneObjectPool(Engine::Template itemTemplate, Engine::Node* root) : PoolBase(std::move(itemTemplate), root) {}
};

}  // namespace KestFramework
