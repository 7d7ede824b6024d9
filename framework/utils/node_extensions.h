#pragma once
// Setting single coordinates, scales and rotations of a scene node, and walking its children.
// "World" functions work on the world position and Euler angles, "Local" ones on the local
// placement; scales are always the local scale, except SetGlobalScale. Translations move the
// world position.
#include <functional>
#include <vector>

#include "engine/core/node.h"
#include "engine/math/math.h"

namespace KestFramework {

class NodeExtensions {
 public:
  using Node = Engine::Node;
  using Vector2 = Engine::Vector2;
  using Vector3 = Engine::Vector3;

  // --- world position ---
  /// World position (x, old y, old z).
  static void SetX(Node& node, float x);
  /// World position (old x, y, old z).
  static void SetY(Node& node, float y);
  /// World position (old x, old y, z).
  static void SetZ(Node& node, float z);
  static void SetXY(Node& node, float x, float y);
  static void SetXZ(Node& node, float x, float z);
  static void SetYZ(Node& node, float y, float z);
  static void SetXYZ(Node& node, float x, float y, float z);

  // --- translation of the world position ---
  static void TranslateX(Node& node, float x);
  static void TranslateY(Node& node, float y);
  static void TranslateZ(Node& node, float z);
  static void TranslateXY(Node& node, float x, float y);
  static void TranslateXZ(Node& node, float x, float z);
  static void TranslateYZ(Node& node, float y, float z);
  static void TranslateXYZ(Node& node, float x, float y, float z);

  // --- local position ---
  static void SetLocalX(Node& node, float x);
  /// Local position (old x, y, old z).
  static void SetLocalY(Node& node, float y);
  static void SetLocalZ(Node& node, float z);
  static void SetLocalXY(Node& node, float x, float y);
  static void SetLocalXY(Node& node, const Vector2& xy);
  static void SetLocalXZ(Node& node, float x, float z);
  static void SetLocalYZ(Node& node, float y, float z);
  /// Local position (x, y, z).
  static void SetLocalXYZ(Node& node, float x, float y, float z);

  // --- reset ---
  /// World position (0, 0, 0).
  static void ResetPosition(Node& node);
  static void ResetLocalPosition(Node& node);
  /// Local scale (1, 1, 1).
  static void ResetScale(Node& node);
  /// World rotation identity.
  static void ResetRotation(Node& node);
  static void ResetLocalRotation(Node& node);
  /// Local position zero, local rotation identity, local scale one.
  static void ResetLocal(Node& node);
  /// World position zero, world rotation identity, local scale one.
  static void Reset(Node& node);

  // --- local scale ---
  static void SetScaleX(Node& node, float x);
  static void SetScaleY(Node& node, float y);
  static void SetScaleZ(Node& node, float z);
  /// Local scale (xy, xy, old z).
  static void SetScaleXY(Node& node, float xy);
  static void SetScaleXY(Node& node, float x, float y);
  /// Local scale (x, old y, z).
  static void SetScaleXZ(Node& node, float x, float z);
  static void SetScaleYZ(Node& node, float y, float z);
  static void SetScaleXYZ(Node& node, float x, float y, float z);
  /// Local scale such that the world (lossy) scale becomes `globalScale`.
  static void SetGlobalScale(Node& node, const Vector3& globalScale);

  // --- scale by factors ---
  static void ScaleByX(Node& node, float x);
  static void ScaleByY(Node& node, float y);
  static void ScaleByZ(Node& node, float z);
  static void ScaleByXY(Node& node, float x, float y);
  static void ScaleByXY(Node& node, float factor);
  static void ScaleByXZ(Node& node, float x, float z);
  static void ScaleByXZ(Node& node, float factor);
  static void ScaleByYZ(Node& node, float y, float z);
  static void ScaleByYZ(Node& node, float factor);
  static void ScaleByXYZ(Node& node, float x, float y, float z);
  static void ScaleByXYZ(Node& node, float factor);

  // --- flip: negate local scale axes ---
  static void FlipX(Node& node);
  static void FlipY(Node& node);
  static void FlipZ(Node& node);
  static void FlipXY(Node& node);
  static void FlipXZ(Node& node);
  static void FlipYZ(Node& node);
  static void FlipXYZ(Node& node);
  /// Makes every axis of the local scale positive.
  static void FlipPostive(Node& node);

  // --- rotation about the node's own axes ---
  static void RotateAroundX(Node& node, float angle);
  /// Rotates by `angle` degrees about the node's own y axis.
  static void RotateAroundY(Node& node, float angle);
  /// Rotates by `angle` degrees about the node's own z axis.
  static void RotateAroundZ(Node& node, float angle);

  // --- world Euler angles ---
  /// World Euler angles (angle, 0, 0).
  static void SetRotationX(Node& node, float angle);
  /// World Euler angles (0, angle, 0).
  static void SetRotationY(Node& node, float angle);
  /// World Euler angles (old x, old y, angle).
  static void SetRotationZ(Node& node, float angle);

  // --- local Euler angles, mirroring the world ones ---
  /// Local Euler angles (angle, 0, 0).
  static void SetLocalRotationX(Node& node, float angle);
  /// Local Euler angles (0, angle, 0).
  static void SetLocalRotationY(Node& node, float angle);
  /// Local Euler angles (old x, old y, angle).
  static void SetLocalRotationZ(Node& node, float angle);

  // --- children ---
  /// The direct children in sibling order.
  static std::vector<Node*> GetChildren(const Node& node);
  /// Reorders the direct children by `sortFunction` (true when a goes before b); stable.
  static void Sort(Node& node, const std::function<bool(const Node& a, const Node& b)>& sortFunction);
  /// Reorders the direct children by their scene objects' names.
  static void SortAlphabetically(Node& node);
  /// Calls `action` on the node, then on every node below it, depth first in sibling order.
  static void RecursiveAction(Node& node, const std::function<void(Node&)>& action);
};

}  // namespace KestFramework
