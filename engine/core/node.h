#pragma once
// The transform of a scene object: local placement, parent, ordered children, and the
// world placement derived from them (cached until something above it changes).
#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/math.h"

namespace Engine {

class SceneObject;

enum class Space { Self, World };

class Node {
 public:
  explicit Node(SceneObject& owner) : _owner(owner) {}
  Node(const Node&) = delete;
  Node& operator=(const Node&) = delete;

  SceneObject& GetSceneObject() const { return _owner; }

  // Local placement, relative to the parent.
  const Vector3& LocalPosition() const { return _localPosition; }
  void SetLocalPosition(const Vector3& position);
  const Quaternion& LocalRotation() const { return _localRotation; }
  void SetLocalRotation(const Quaternion& rotation);
  const Vector3& LocalScale() const { return _localScale; }
  void SetLocalScale(const Vector3& scale);
  Vector3 LocalEulerAngles() const;
  void SetLocalEulerAngles(const Vector3& degrees);

  // World placement.
  Vector3 Position() const;
  void SetPosition(const Vector3& position);
  Quaternion Rotation() const;
  void SetRotation(const Quaternion& rotation);
  Vector3 EulerAngles() const;
  void SetEulerAngles(const Vector3& degrees);
  /// World scale, ignoring any shear from rotated, non-uniformly scaled parents.
  Vector3 LossyScale() const;
  void SetPositionAndRotation(const Vector3& position, const Quaternion& rotation);

  Vector3 Forward() const;
  Vector3 Right() const;
  Vector3 Up() const;
  /// Turns the node so that its forward axis is `forward`.
  void SetForward(const Vector3& forward);

  const Matrix4& LocalToWorldMatrix() const;
  Matrix4 WorldToLocalMatrix() const;
  Vector3 TransformPoint(const Vector3& local) const;
  Vector3 InverseTransformPoint(const Vector3& world) const;
  Vector3 TransformDirection(const Vector3& local) const;
  Vector3 InverseTransformDirection(const Vector3& world) const;
  Vector3 TransformVector(const Vector3& local) const;

  void Translate(const Vector3& delta, Space space = Space::Self);
  void Rotate(const Vector3& eulerDegrees, Space space = Space::Self);
  void RotateAround(const Vector3& point, const Vector3& axis, float degrees);
  void LookAt(const Vector3& worldPoint, const Vector3& up = Vec3::Up);

  // Hierarchy.
  Node* Parent() const { return _parent; }
  /// Re-parents the node (nullptr: scene root). With worldPositionStays the world placement
  /// is kept, otherwise the local placement is.
  void SetParent(Node* parent, bool worldPositionStays = true);
  int ChildCount() const { return static_cast<int>(_children.size()); }
  Node* GetChild(int index) const { return _children.at(static_cast<size_t>(index)); }
  const std::vector<Node*>& Children() const { return _children; }
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();
  Node* Root();
  bool IsChildOf(const Node* ancestor) const;
  /// A direct or deeper child by name, with '/' separating the levels ("Body/Hand").
  Node* Find(const std::string& path) const;

  /// Counts every change of this node's world placement, direct or through a parent.
  uint32_t WorldVersion() const { return _worldVersion; }

 private:
  friend class Runtime;
  void MarkWorldDirty();
  void DetachFromParent();

  SceneObject& _owner;
  Node* _parent = nullptr;
  std::vector<Node*> _children;
  Vector3 _localPosition{0.0f};
  Quaternion _localRotation = IdentityRotation();
  Vector3 _localScale{1.0f};
  mutable Matrix4 _localToWorld{1.0f};
  mutable bool _worldDirty = true;
  uint32_t _worldVersion = 0;
};

}  // namespace Engine
