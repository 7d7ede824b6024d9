#include "engine/physics/bullet/shape_builder.h"

#include <algorithm>

namespace Engine::detail {

namespace {

std::unique_ptr<btCollisionShape> Box(const Vector3& halfExtents) {
  auto box = std::make_unique<btBoxShape>(ToBullet(halfExtents));
  // Bullet keeps its margin inside the box; a thin box needs a thinner margin.
  float smallest = std::min({halfExtents.x, halfExtents.y, halfExtents.z});
  box->setMargin(std::min(box->getMargin(), 0.5f * smallest));
  return box;
}

std::unique_ptr<btCollisionShape> Capsule(float radius, float height, int axis, const Vector3& scale) {
  axis = std::clamp(axis, 0, 2);
  float across = std::max(scale[(axis + 1) % 3], scale[(axis + 2) % 3]);
  float r = radius * across;
  // Bullet counts only the straight part between the caps.
  float straight = std::max(0.0f, height * scale[axis] - 2.0f * r);
  if (axis == 0) return std::make_unique<btCapsuleShapeX>(r, straight);
  if (axis == 2) return std::make_unique<btCapsuleShapeZ>(r, straight);
  return std::make_unique<btCapsuleShape>(r, straight);
}

}  // namespace

std::unique_ptr<btCollisionShape> BuildShape(const ColliderShape& shape, const Vector3& scale) {
  Vector3 k = glm::abs(scale);
  switch (shape.kind) {
    case ColliderShape::Kind::Box:
      return Box(0.5f * shape.size * k);
    case ColliderShape::Kind::Sphere:
      return std::make_unique<btSphereShape>(shape.radius * std::max({k.x, k.y, k.z}));
    case ColliderShape::Kind::Capsule:
      return Capsule(shape.radius, shape.height, shape.direction, k);
  }
  return Box(0.5f * k);
}

btVector3 InertiaOf(const btCollisionShape& shape, float mass) {
  // Bullet leaves the empty shape's inertia unset; give it a unit cube's.
  if (shape.getShapeType() == EMPTY_SHAPE_PROXYTYPE) return btVector3(1, 1, 1) * (mass / 6.0f);
  btVector3 inertia(0, 0, 0);
  shape.calculateLocalInertia(mass, inertia);
  return inertia;
}

}  // namespace Engine::detail
