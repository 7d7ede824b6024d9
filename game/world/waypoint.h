#pragma once
// One point of the level's line: an empty scene object whose position is where a character
// stands and whose forward axis is the way it faces there. A cheap value: copies share the node.
#include "engine/core/node.h"
#include "engine/core/object.h"

namespace Skerrow {

class Waypoint {
 public:
  Waypoint() = default;
  explicit Waypoint(Engine::Node* node) : _node(node) {}

  /// The waypoint's node; nullptr once its scene is gone.
  Engine::Node* Node() const { return _node.Get(); }
  /// Its world position.
  Engine::Vector3 Position() const { return _node ? _node->Position() : Engine::Vector3(0.0f); }
  /// Its forward axis: the way a character standing on it faces.
  Engine::Vector3 Direction() const { return _node ? _node->Forward() : Engine::Vec3::Forward; }

  bool operator==(const Waypoint& other) const { return _node == other._node; }

 private:
  Engine::Ref<Engine::Node> _node;
};

}  // namespace Skerrow
