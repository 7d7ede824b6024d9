#include "content/camera/camera_rig.h"

#include "content/world/world_scene.h"

#include "engine/core/runtime.h"
#include "engine/render/camera.h"
#include "game/camera/camera_cinematic.h"
#include "game/camera/camera_clear_view.h"
#include "game/camera/camera_manager.h"
#include "game/camera/camera_orbit.h"
#include "game/camera/camera_smooth_follow.h"
#include "game/camera/camera_target.h"
#include "game/motion/rotate_handler.h"

namespace Content {

using Engine::Vector3;

namespace {
// Behind and above the player, a little to its right: the thrower, its island and the next
// two islands fit the portrait frame.
const Vector3 FollowOffset{1.2f, 6.2f, -7.4f};
// Where the camera looks, relative to the player: the enemy's island ahead.
const Vector3 LookAhead{0.0f, 0.4f, 5.0f};
}  // namespace

CameraRigParts CameraRig::Build(Engine::SceneObject& camera, Engine::Node* player) {
  CameraRigParts parts;
  const Vector3 start = player ? player->Position() : Vector3(0.0f);

  Engine::SceneObject* targetObject = Engine::SceneObject::Create("CameraTarget");
  targetObject->GetNode().SetPosition(start);
  targetObject->AddComponent<Skerrow::RotateHandler>();
  parts.target = targetObject->AddComponent<Skerrow::CameraTarget>();
  parts.target->SetTarget(player);

  // The follow measures its offset when created: place the camera first.
  Engine::Node& node = camera.GetNode();
  node.SetPosition(start + FollowOffset);
  node.LookAt(start + LookAhead);
  if (auto* view = camera.GetComponent<Engine::Camera>()) {
    view->SetFieldOfView(52.0f);
    view->SetClearMode(Engine::CameraClear::Sky);
    view->SetSkyColors(Engine::Color::FromHex(0xD8F6FA), Engine::Color::FromHex(0x6EC3F0));
    // Gentle fog toward the horizon, in the sky's horizon colour, so the line reads as depth.
    view->SetFog(true, Engine::Color::FromHex(0xCDEFF7), 35.0f, 140.0f);
  }

  // The rig's fields are the editor's: set before the components wake, which they do when the
  // camera is active again (the follow measures its offset then).
  const bool wasActive = camera.ActiveSelf();
  camera.SetActive(false);
  parts.manager = camera.AddComponent<Skerrow::CameraManager>();
  parts.orbit = camera.AddComponent<Skerrow::CameraOrbit>();
  parts.orbit->SetTarget(player);
  parts.orbit->SetDuration(1.5f);
  // The last island's decoration fills the view in front of the player: the win shot comes in
  // inside the ring of its own island's scenery, clear of palms and rocks.
  parts.orbit->SetRadius(WorldScene::DecorInnerDistance - 0.5f);
  parts.orbit->SetHeight(2.6f);
  parts.orbit->SetLookHeight(1.1f);
  // A palm crown or a rock that still stands in the line of the shot is not drawn.
  camera.AddComponent<Skerrow::CameraClearView>();

  parts.follow = camera.AddComponent<Skerrow::CameraSmoothFollow>();
  parts.follow->SetTarget(&targetObject->GetNode());

  parts.cinematic = camera.AddComponent<Skerrow::CameraCinematic>();
  Skerrow::CameraCinematic& cinematic = *parts.cinematic;
  cinematic.SetRotationSpeed(5.0f);
  cinematic.SetFollowOffset(Vector3(0.8f, 1.6f, -3.6f));
  cinematic.SetFollowSpeed(2.5f);
  cinematic.SetSnapDuration(1.5f);
  cinematic.SetSnapOffset(Vector3(0.0f, 3.0f, -6.0f));
  cinematic.SetBezierHeadAngle(30.0f);
  cinematic.SetBezierHeadMagnitude(2.0f);
  cinematic.SetBezierBodyMagnitude(1.0f);
  cinematic.SetBezierBodyDistance(3.0f);
  camera.SetActive(wasActive);
  return parts;
}

}  // namespace Content
