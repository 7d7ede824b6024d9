#pragma once
// What a pointer handler hears, and the handler interfaces a component implements to hear
// it. The event system looks for handlers on the object hit and then on its parents.
#include "engine/math/math.h"

namespace Engine {

class SceneObject;

struct PointerEventData {
  /// The mouse is -1; each finger has its own id.
  int pointerId = -1;
  /// Target pixels, origin at the bottom left.
  Vector2 position{0.0f};
  /// Where this pointer went down.
  Vector2 pressPosition{0.0f};
  /// The topmost raycast target under the pointer now (nullptr: none).
  SceneObject* hitObject = nullptr;
  /// The object that took this pointer's down (nullptr: none).
  SceneObject* pressObject = nullptr;
};

class IPointerDownHandler {
 public:
  virtual ~IPointerDownHandler() = default;
  virtual void OnPointerDown(const PointerEventData& data) = 0;
};

/// Hears the release of a pointer it took the down of, wherever the pointer is then.
class IPointerUpHandler {
 public:
  virtual ~IPointerUpHandler() = default;
  virtual void OnPointerUp(const PointerEventData& data) = 0;
};

/// Hears a release over the same object that the pointer went down on.
class IPointerClickHandler {
 public:
  virtual ~IPointerClickHandler() = default;
  virtual void OnPointerClick(const PointerEventData& data) = 0;
};

}  // namespace Engine
