#pragma once
#include "engine/physics/collider.h"

namespace Engine {

/// A ball around Center(). A non-uniform scale grows it by its largest axis.
class SphereCollider : public Collider {
 public:
  float Radius() const { return _radius; }
  /// Must not be negative.
  void SetRadius(float radius);
  ColliderShape Shape() const override;

 private:
  float _radius = 0.5f;
};

}  // namespace Engine
