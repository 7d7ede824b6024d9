#pragma once
// The sea under the level: on creation it takes the current world's water texture and colour
// on a material of its own, copied from the one it was given.
#include "engine/render/material.h"
#include "framework/core/cached_behaviour.h"

namespace Skerrow {

class WaterScript : public KestFramework::CachedBehaviour {
 public:
  /// The material the water's own is copied from; without one a plain water material is used.
  const Engine::MaterialPtr& WaterMaterial() const { return _waterMaterial; }
  void SetWaterMaterial(Engine::MaterialPtr material) { _waterMaterial = std::move(material); }

  /// Throws std::runtime_error when the world names a water texture nothing registered.
  void Awake() override;
  bool WantsUpdate() const override { return false; }

 private:
  Engine::MaterialPtr _waterMaterial;
};

}  // namespace Skerrow
