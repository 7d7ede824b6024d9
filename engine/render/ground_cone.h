#pragma once
// An aiming cone painted flat on the ground: a sector of a disc around the node's forward
// axis. The share of a full circle the sector covers is the material float "_Expand"
// (0.25 is a quarter circle), so a cone of angle A has "_Expand" = A / 360. The same
// component serves as the projector of a sector whose material is driven directly.
#include "engine/render/material_slot.h"
#include "engine/render/renderable.h"

namespace Engine {

class GroundCone : public Renderable {
 public:
  /// The cone's opening in degrees: "_Expand" x 360.
  float Angle() const;
  /// Sets "_Expand" to degrees / 360 on this cone's own material.
  void SetAngle(float degrees);
  /// Radius of the disc the sector is cut from, in world units.
  float Radius() const { return _radius; }
  void SetRadius(float radius) { _radius = radius; }

  /// The material as assigned, possibly shared.
  const MaterialPtr& GetSharedMaterial() const { return _material.Shared(); }
  void SetSharedMaterial(MaterialPtr material) { _material.SetShared(std::move(material)); }
  /// This cone's own material: a copy of the shared one, made on first use.
  const MaterialPtr& GetMaterial() { return _material.Own(); }

  void Collect(const RenderView& view, DrawList& out) override;

  /// Translucent white, "_Expand" = 60 / 360.
  static const MaterialPtr& DefaultMaterial();

 private:
  float _radius = 3.0f;
  MaterialSlot _material{DefaultMaterial()};
  // A fan over just the sector (the shader still cuts its exact edges): a CPU rasteriser
  // shades only the pixels that can show.
  MeshPtr _fan;
  float _fanShare = -1.0f;
};

}  // namespace Engine
