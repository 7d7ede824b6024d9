#pragma once
// Base of the shapes bodies collide with. A collider belongs to the nearest enabled Rigidbody on
// its own object or above it, and moves with that body (colliders on children make one compound
// body). Without a Rigidbody it is static and follows its node whenever code moves the node.
// Subclasses that override OnEnable or OnDisable must call these.
#include <cstdint>

#include "engine/core/component.h"
#include "engine/physics/collider_shape.h"

namespace Engine {

class Collider;
class Rigidbody;
namespace detail {
struct PhysicsBody;
class PhysicsWorldImpl;
uint64_t ColliderId(const Collider& collider);
}  // namespace detail

class Collider : public Component {
 public:
  /// The shape's centre in the collider's own node space.
  const Vector3& Center() const { return _center; }
  void SetCenter(const Vector3& center);
  /// The rigid body this collider moves with, or nullptr for a static collider.
  Rigidbody* AttachedRigidbody() const;
  /// The shape before the node's scale is applied.
  virtual ColliderShape Shape() const = 0;

  void OnEnable() override;
  void OnDisable() override;
  bool WantsUpdate() const override { return false; }

 protected:
  /// Tells the world to rebuild the shape before its next step or query.
  void ShapeChanged();
  /// Throws std::invalid_argument, naming the setter and the object, unless 0 <= value < inf.
  void RequireSize(float value, const char* setter) const;

 private:
  friend class detail::PhysicsWorldImpl;
  friend uint64_t detail::ColliderId(const Collider& collider);
  Vector3 _center{0.0f};
  detail::PhysicsWorldImpl* _world = nullptr;  // set while enabled
  detail::PhysicsBody* _body = nullptr;        // the body carrying it, once placed in the world
  uint64_t _id = 0;                            // enable order: contacts are delivered by it
};

}  // namespace Engine
