#include "framework/pools/scene_object_pool.h"

namespace KestFramework {

SceneObjectPool::SceneObjectPool(Engine::Template itemTemplate, Engine::Node* root, int initAtStart)
    : PoolBase(std::move(itemTemplate), root) {
  Fill(initAtStart);
}

Engine::SceneObject* SceneObjectPool::AddItem() { return Insert(_template.Instantiate(_root.Get(), false)); }

}  // namespace KestFramework
