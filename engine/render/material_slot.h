#pragma once
// The material a renderer draws with: shared until the renderer asks for its own copy, the
// copy made once and kept. Renderers hold one of these and forward to it.
#include "engine/render/material.h"

namespace Engine {

class MaterialSlot {
 public:
  explicit MaterialSlot(MaterialPtr fallback) : _fallback(std::move(fallback)) {}

  /// The assigned material, or the fallback when none was.
  const MaterialPtr& Shared() const { return _material ? _material : _fallback; }
  /// Assigns a material to share and forgets any own copy.
  void SetShared(MaterialPtr material) {
    _material = std::move(material);
    _owns = false;
  }
  /// The renderer's own material: a copy of the shared one, made on first use.
  const MaterialPtr& Own() {
    if (!_owns) SetOwn(Shared()->Clone());
    return _material;
  }
  /// Makes `material` the renderer's own (no copy is made later).
  void SetOwn(MaterialPtr material) {
    _material = std::move(material);
    _owns = _material != nullptr;
  }
  bool Owns() const { return _owns; }

 private:
  MaterialPtr _fallback;
  MaterialPtr _material;
  bool _owns = false;
};

}  // namespace Engine
