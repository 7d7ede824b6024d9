#pragma once
// Draws a mesh with a material at its node. Materials are shared between renderers until
// one asks for its own copy with GetMaterial: tinting that copy never changes the others.
#include "engine/render/material_slot.h"
#include "engine/render/renderable.h"

namespace Engine {

class MeshRenderer : public Renderable {
 public:
  const MeshPtr& GetMesh() const { return _mesh; }
  void SetMesh(MeshPtr mesh) { _mesh = std::move(mesh); }

  /// The material as assigned, possibly shared with other renderers (the default white lit one
  /// when none was).
  const MaterialPtr& GetSharedMaterial() const { return _material.Shared(); }
  /// Assigns a material to share; the renderer forgets any copy of its own.
  void SetSharedMaterial(MaterialPtr material) { _material.SetShared(std::move(material)); }
  /// This renderer's own material: a copy of the shared one, made on first use.
  const MaterialPtr& GetMaterial() { return _material.Own(); }
  /// Makes `material` this renderer's own (no copy is made later).
  void SetMaterial(MaterialPtr material) { _material.SetOwn(std::move(material)); }
  /// Whether GetMaterial already made (or SetMaterial gave) a material of its own.
  bool HasOwnMaterial() const { return _material.Owns(); }

  void Collect(const RenderView& view, DrawList& out) override;

  /// The white lit material every renderer starts with.
  static const MaterialPtr& DefaultMaterial();

 private:
  MeshPtr _mesh;
  MaterialSlot _material{DefaultMaterial()};
};

}  // namespace Engine
