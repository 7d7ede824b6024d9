#pragma once
// The small builders every combat model is made of: a lit material of one colour, and a
// child object drawing one mesh.
#include <string>

#include "engine/core/scene_object.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"

namespace Content {

class MeshParts {
 public:
  /// A lit, opaque material of `color`.
  static Engine::MaterialPtr Lit(const Engine::Color& color);
  /// Draws `mesh` with `material` on `object`.
  template <class Renderer = Engine::MeshRenderer>
  static Renderer* AddMesh(Engine::SceneObject& object, Engine::MeshPtr mesh, Engine::MaterialPtr material) {
    auto* renderer = object.AddComponent<Renderer>();
    renderer->SetMesh(std::move(mesh));
    renderer->SetSharedMaterial(std::move(material));
    return renderer;
  }
  /// A child of `parent` at local `position` drawing `mesh`.
  template <class Renderer = Engine::MeshRenderer>
  static Engine::SceneObject* Part(const std::string& name, Engine::Node& parent, const Engine::Vector3& position,
                                   Engine::MeshPtr mesh, Engine::MaterialPtr material) {
    Engine::SceneObject* object = Engine::SceneObject::Create(name, &parent);
    object->GetNode().SetLocalPosition(position);
    AddMesh<Renderer>(*object, std::move(mesh), std::move(material));
    return object;
  }
};

}  // namespace Content
