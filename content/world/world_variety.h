#pragma once
// Keeps many copies of one template from looking alike: when first started (after the level
// has placed it) the object picks one of its mesh variants and, if asked, a yaw from a hash of
// where it stands. No random stream is touched, so the same layout always looks the same.
// Children marked as details get their world scale back after the island was stretched.
#include <vector>

#include "engine/core/component.h"
#include "engine/render/mesh.h"

namespace Content {

class WorldVariety : public Engine::Component {
 public:
  /// Meshes the object's MeshRenderer may show.
  void SetVariants(std::vector<Engine::MeshPtr> variants) { _variants = std::move(variants); }
  /// Turn the object about the world vertical as well.
  void SetTurn(bool turn) { _turn = turn; }
  /// Give every direct child a world scale of one (the parent is scaled to the island's size).
  void SetKeepChildrenScale(bool keep) { _keepChildrenScale = keep; }

  void Start() override;
  bool WantsUpdate() const override { return false; }

 private:
  std::vector<Engine::MeshPtr> _variants;
  bool _turn = false;
  bool _keepChildrenScale = false;
};

}  // namespace Content
