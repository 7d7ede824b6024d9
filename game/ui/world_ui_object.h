#pragma once
// Keeps a floating widget in the world (an HP bar over a character) parallel to the screen,
// and shows its content only while the camera is near enough to read it.
#include "engine/core/object.h"
#include "framework/core/cached_behaviour.h"

namespace Skerrow {

class WorldUIObject : public KestFramework::CachedBehaviour {
 public:
  /// The camera's node it turns with (the camera manager's, else the main camera's).
  Engine::Node* CameraNode() const { return _camera.Get(); }
  /// The widget's content: its first child, hidden when the camera is far.
  Engine::Node* Root() const { return _root.Get(); }

  void Awake() override;
  /// After the frame's updates: face along the camera and show or hide the content.
  void LateUpdate() override;

 private:
  /// The camera's node, found again when the camera came after the widget.
  Engine::Node* FindCamera();

  Engine::Ref<Engine::Node> _camera;
  Engine::Ref<Engine::Node> _root;
};

}  // namespace Skerrow
