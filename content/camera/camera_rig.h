#pragma once
// The level camera's rig: on the camera's object the CameraManager, CameraOrbit,
// CameraSmoothFollow and CameraCinematic; an empty "CameraTarget" object with a RotateHandler
// that stays on the player. The camera is placed behind and above the player, looking down the
// line of islands, and gets the sky and the fog of the look.
//
//   CameraRigParts rig = CameraRig::Build(frame.camera->GetSceneObject(), &player->GetNode());
namespace Engine {
class Node;
class SceneObject;
}  // namespace Engine

namespace Skerrow {
class CameraCinematic;
class CameraManager;
class CameraOrbit;
class CameraSmoothFollow;
class CameraTarget;
}  // namespace Skerrow

namespace Content {

struct CameraRigParts {
  Skerrow::CameraManager* manager = nullptr;
  Skerrow::CameraOrbit* orbit = nullptr;
  Skerrow::CameraSmoothFollow* follow = nullptr;
  Skerrow::CameraCinematic* cinematic = nullptr;
  Skerrow::CameraTarget* target = nullptr;
};

class CameraRig {
 public:
  /// Adds the rig to `camera` and follows `player` (its start position; none: the origin).
  /// The camera object should carry an Engine::Camera; its view settings are set when it does.
  static CameraRigParts Build(Engine::SceneObject& camera, Engine::Node* player);
};

}  // namespace Content
