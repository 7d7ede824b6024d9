#include "game/ui/world_ui_object.h"

#include "engine/render/camera.h"
#include "game/camera/camera_manager.h"
#include "game/config/gameplay_config.h"

namespace Skerrow {

void WorldUIObject::Awake() {
  FindCamera();
  Engine::Node& node = CacheNode();
  if (node.ChildCount() > 0) _root = node.GetChild(0);
}

Engine::Node* WorldUIObject::FindCamera() {
  if (!_camera) {
    if (CameraManager* manager = CameraManager::Instance())
      _camera = &manager->CacheNode();
    else if (Engine::Camera* main = Engine::Camera::Main())
      _camera = &main->GetNode();
  }
  return _camera.Get();
}

void WorldUIObject::LateUpdate() {
  // Widgets made with the level can come before its camera: look again until there is one.
  Engine::Node* camera = FindCamera();
  if (!camera) return;
  Engine::Node& node = CacheNode();
  node.SetForward(camera->Forward());
  if (Engine::Node* root = _root.Get()) {
    const bool near =
        Engine::Distance(camera->Position(), node.Position()) <= GameplayConfig::HealthBarVisibleDistance();
    Engine::SceneObject& content = root->GetSceneObject();
    if (content.ActiveSelf() != near) content.SetActive(near);
  }
}

}  // namespace Skerrow
