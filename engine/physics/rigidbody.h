#pragma once
// A body the physics world moves: mass, velocity, forces, gravity. Its colliders are those on its
// own object and on children without a nearer Rigidbody. The simulation owns the world pose of a
// dynamic body and writes it back through the node after every fixed step, so a dynamic body
// under a moving parent keeps its place in the world; code that sets the node itself teleports
// the body. A kinematic body does the opposite: it follows its node and pushes dynamic bodies.
// Subclasses that override OnEnable or OnDisable must call these.
#include "engine/core/component.h"
#include "engine/math/math.h"
#include "engine/physics/force_mode.h"

namespace Engine {

namespace detail {
struct PhysicsBody;
class PhysicsWorldImpl;
}  // namespace detail

class Rigidbody : public Component {
 public:
  float Mass() const { return _mass; }
  /// Kilograms; must be positive and finite.
  void SetMass(float mass);
  bool IsKinematic() const { return _isKinematic; }
  /// A kinematic body ignores forces and gravity and moves only where code puts it.
  void SetIsKinematic(bool kinematic);
  bool UseGravity() const { return _useGravity; }
  void SetUseGravity(bool useGravity);
  /// Share of the linear velocity lost per second, 0 (none, the default) to 1.
  float Drag() const { return _drag; }
  void SetDrag(float drag);
  /// Share of the angular velocity lost per second, 0 (the default) to 1.
  float AngularDrag() const { return _angularDrag; }
  void SetAngularDrag(float drag);

  /// World-space metres per second.
  Vector3 Velocity() const;
  void SetVelocity(const Vector3& velocity);
  /// World-space radians per second.
  Vector3 AngularVelocity() const;
  void SetAngularVelocity(const Vector3& angularVelocity);
  /// The world pose as the simulation has it (the node's until the body enters the world).
  Vector3 Position() const;
  Quaternion Rotation() const;

  /// Pushes the body at its centre; ignored by kinematic bodies.
  void AddForce(const Vector3& force, ForceMode mode = ForceMode::Force);
  /// Turns the body about its centre; ignored by kinematic bodies.
  void AddTorque(const Vector3& torque, ForceMode mode = ForceMode::Force);
  /// A kinematic body sweeps there during the next step, pushing what is in its way; a dynamic
  /// body is put there.
  void MovePosition(const Vector3& position);
  void MoveRotation(const Quaternion& rotation);

  /// A resting body stops being simulated until something touches or pushes it.
  bool IsSleeping() const;
  void Sleep();
  void WakeUp();

  void OnEnable() override;
  void OnDisable() override;
  bool WantsUpdate() const override { return false; }

 private:
  friend class detail::PhysicsWorldImpl;
  void Changed();

  float _mass = 1.0f;
  bool _isKinematic = false;
  bool _useGravity = true;
  float _drag = 0.0f;
  float _angularDrag = 0.0f;
  // Kept while the body is out of the world, handed to it when it enters.
  Vector3 _velocity{0.0f};
  Vector3 _angularVelocity{0.0f};
  detail::PhysicsWorldImpl* _world = nullptr;  // set while enabled
  detail::PhysicsBody* _body = nullptr;
};

}  // namespace Engine
