#pragma once
// Materials and meshes of the demo scene, made in code.
#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace Engine {
class SceneObject;
class Node;
}  // namespace Engine

namespace Content {

class DemoArt {
 public:
  /// A lit material of one colour.
  static Engine::MaterialPtr Lit(const Engine::Color& color);
  /// An unlit material of one colour (glows, sparks).
  static Engine::MaterialPtr Glow(const Engine::Color& color);
  /// The sea: waved, faceted, rippled.
  static Engine::MaterialPtr Sea();
  /// A soft dark spot on the ground under a character or an object.
  static Engine::MaterialPtr BlobShadow();

  /// A plank bridge one unit wide along x and one long along z, deck on y = 0.
  static Engine::MeshPtr Bridge();
  /// A tower of stacked stone blocks standing on y = 0.
  static Engine::MeshPtr Tower();

  /// An object drawing `mesh` with `material` at a local position under `parent` (none: the scene root).
  static Engine::SceneObject* AddPart(Engine::Node* parent, const char* name, Engine::MeshPtr mesh,
                                      Engine::MaterialPtr material, const Engine::Vector3& localPosition);
};

}  // namespace Content
