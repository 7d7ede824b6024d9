#include "content/ui/scene_frame.h"

#include "content/ui/ui_builder.h"
#include "engine/render/light.h"
#include "framework/popups/popup_root_setter.h"

namespace Content {

SceneFrame SceneFrameBuilder::Build() {
  SceneFrame frame;
  Engine::SceneObject* camera = Engine::SceneObject::Create("Main Camera");
  camera->GetNode().SetPosition(Engine::Vector3(0.0f, 9.0f, -12.0f));
  camera->GetNode().LookAt(Engine::Vector3(0.0f, 0.0f, 4.0f));
  frame.camera = camera->AddComponent<Engine::Camera>();

  // Warm light from the upper left, so faces toward the camera read bright.
  Engine::SceneObject* light = Engine::SceneObject::Create("Directional Light");
  light->GetNode().SetEulerAngles(Engine::Vector3(50.0f, 30.0f, 0.0f));
  light->AddComponent<Engine::Light>();

  frame.canvas = UiBuilder::ScreenCanvas("Canvas", CanvasSortOrder);
  Engine::RectTransform* panel = UiBuilder::Filling("TouchPanel", &frame.canvas->GetNode());
  UiBuilder::AddImage(*panel, Engine::Color::Clear());  // invisible, but it catches the touches
  frame.touchPanel = panel->GetSceneObject().AddComponent<Skerrow::TouchPanel>();

  frame.popupCanvas = UiBuilder::ScreenCanvas("PopupCanvas", PopupCanvasSortOrder);
  frame.popupCanvas->GetSceneObject().AddComponent<KestFramework::PopupRootSetter>();

  Engine::SceneObject* input = Engine::SceneObject::Create("InputManager");
  frame.inputManager = input->AddComponent<Skerrow::InputManager>();
  frame.inputManager->SetTouchPanel(frame.touchPanel);
  return frame;
}

}  // namespace Content
