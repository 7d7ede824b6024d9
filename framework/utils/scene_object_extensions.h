#pragma once
// Cloning templates and working on the children of scene objects. A template's position,
// rotation and scale are those of the root its builder makes; every clone is placed before
// any of its components wakes, so Awake already sees the final placement.
#include "engine/core/runtime.h"
#include "engine/core/scene_object.h"
#include "engine/math/math.h"

namespace Engine {
class RectTransform;
}

namespace KestFramework {

class SceneObjectExtensions {
 public:
  /// A clone under `parent` (nullptr: the scene root). worldPositionStays true keeps the
  /// template's world placement, false keeps its local placement under the parent.
  static Engine::SceneObject* Create(const Engine::Template& original, Engine::Node* parent, bool worldPositionStays);
  /// A clone at world `position` with identity rotation, without parent.
  static Engine::SceneObject* Create(const Engine::Template& original, const Engine::Vector3& position);
  /// A clone without parent; with `parent`, at parent's world position + the template's
  /// position and parent's Euler angles + the template's, componentwise.
  static Engine::SceneObject* CreateRelative(const Engine::Template& original, Engine::Node* parent);
  /// A clone under `parent` at local position = the template's position, local scale = the
  /// template's local scale.
  static Engine::SceneObject* CreateRelativeLocal(const Engine::Template& original, Engine::Node* parent);

  /// A UI clone fitted to `parent`: under it with its local placement and the template's local
  /// scale, the parent's lower-left and upper-right offsets, at the parent's world position.
  static Engine::SceneObject* CreateFitUI(const Engine::Template& original, Engine::RectTransform& parent);

  /// Destroys the object's first T, if any, at the end of the frame.
  template <class T>
  static void RemoveComponent(Engine::SceneObject& object) {
    if (T* component = object.GetComponent<T>()) Engine::Destroy(component);
  }
  /// Destroys every child at the end of the frame, from the last child to the first.
  static void DestroyChildren(Engine::SceneObject& object);
  /// Destroys every child at once, from the last child to the first.
  static void DestroyChildrenImmediate(Engine::SceneObject& object);
  /// Activates or deactivates every child, from the last child to the first.
  static void SetActiveChildren(Engine::SceneObject& object, bool isActive);
};

}  // namespace KestFramework
