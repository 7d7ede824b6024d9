#pragma once
#include "engine/physics/collider.h"

namespace Engine {

/// A capsule around Center() along one of the node's axes (y unless told otherwise). Height
/// counts from end to end; a height below two radii gives a ball.
class CapsuleCollider : public Collider {
 public:
  float Radius() const { return _radius; }
  void SetRadius(float radius);
  float Height() const { return _height; }
  void SetHeight(float height);
  /// 0 for x, 1 for y, 2 for z.
  int Direction() const { return _direction; }
  void SetDirection(int direction);
  ColliderShape Shape() const override;

 private:
  float _radius = 0.5f;
  float _height = 2.0f;
  int _direction = 1;
};

}  // namespace Engine
