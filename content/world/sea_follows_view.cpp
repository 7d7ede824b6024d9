#include "content/world/sea_follows_view.h"

#include <cmath>

#include "engine/core/node.h"
#include "engine/core/scene_object.h"
#include "engine/render/camera.h"

namespace Content {

namespace {
// Without fog the camera sees as far as the sea goes; its middle then lies this far ahead.
constexpr float AheadWithoutFog = 60.0f;
}  // namespace

void SeaFollowsView::Awake() {
  _originX = GetNode().Position().x;
  _originZ = GetNode().Position().z;
}

void SeaFollowsView::LateUpdate() {
  Engine::Camera* camera = Engine::Camera::Main();
  if (!camera || _step <= 0.0f) return;
  const Engine::Node& eye = camera->GetNode();
  const Engine::Vector3 position = eye.Position();
  Engine::Vector2 ahead(eye.Forward().x, eye.Forward().z);
  const float length = std::sqrt(ahead.x * ahead.x + ahead.y * ahead.y);
  // Looking straight down, the middle goes under the camera.
  ahead = length > 0.1f ? ahead / length : Engine::Vector2(0.0f);
  ahead *= camera->FogEnabled() ? camera->FogEnd() * _aheadShare : AheadWithoutFog;
  const float x = _originX + std::round((position.x + ahead.x - _originX) / _step) * _step;
  const float z = _originZ + std::round((position.z + ahead.y - _originZ) / _step) * _step;
  const Engine::Vector3 current = GetNode().Position();
  if (current.x != x || current.z != z) GetNode().SetPosition(Engine::Vector3(x, current.y, z));
}

}  // namespace Content
