#include "game/camera/camera_orbit.h"

#include "engine/core/scene_object.h"
#include "engine/tween/node_tweens.h"

namespace Skerrow {

void CameraOrbit::Play() {
  Engine::Node* target = _target.Get();
  if (!target) return;
  Engine::Node& camera = CacheNode();
  Engine::SceneObject* pivot = Engine::SceneObject::Create("CameraOrbitPivot");
  Engine::Node& pivotNode = pivot->GetNode();
  pivotNode.SetPosition(target->Position());

  const Engine::Vector3 cameraPosition = camera.Position(), targetPosition = target->Position();
  const Engine::Vector3 flat =
      Engine::Vector3(cameraPosition.x, 0.0f, cameraPosition.z) - Engine::Vector3(targetPosition.x, 0.0f, targetPosition.z);
  // Straight above the target there is no way "toward the camera": the pivot keeps facing +z.
  if (glm::length(flat) > Engine::Epsilon) pivotNode.SetForward(Engine::Normalized(flat));

  camera.SetParent(&pivotNode, true);
  _tween.Kill();
  _tween = Engine::NodeTweens::Rotate(pivotNode, target->EulerAngles(), _duration, Engine::RotateMode::ShortestWay);
}

}  // namespace Skerrow
