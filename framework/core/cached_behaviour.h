#pragma once
// The base of most of the game's components: keeps its scene object and node at hand.
#include "engine/core/component.h"
#include "engine/core/node.h"
#include "engine/core/scene_object.h"

namespace KestFramework {

class CachedBehaviour : public Engine::Component {
 public:
  /// The scene object this component is attached to.
  Engine::SceneObject& CacheSceneObject() {
    if (!_sceneObject) _sceneObject = &GetSceneObject();
    return *_sceneObject;
  }
  /// That scene object's node.
  Engine::Node& CacheNode() {
    if (!_node) _node = &GetNode();
    return *_node;
  }

 private:
  Engine::Ref<Engine::SceneObject> _sceneObject;
  Engine::Ref<Engine::Node> _node;
};

}  // namespace KestFramework
