#pragma once
#include "engine/physics/collider.h"

namespace Engine {

/// A box around Center(), Size() along the node's own axes.
class BoxCollider : public Collider {
 public:
  const Vector3& Size() const { return _size; }
  /// Full size along x, y and z; no side may be negative.
  void SetSize(const Vector3& size);
  ColliderShape Shape() const override;

 private:
  Vector3 _size{1.0f};
};

}  // namespace Engine
