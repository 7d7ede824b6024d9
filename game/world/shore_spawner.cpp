#include "game/world/shore_spawner.h"

#include <cmath>

#include "framework/utils/scene_object_extensions.h"

namespace Skerrow {

void ShoreSpawner::Construct(const std::vector<Waypoint>& waypoints) {
  if (waypoints.empty() || _shoreLength <= 0.0f) return;
  const float radius = Engine::Distance(waypoints.front().Position(), waypoints.back().Position()) + _extraRadius;
  if (radius <= 0.0f) return;
  // Each piece covers the angle its length spans at this radius.
  const float step = 2.0f * std::atan((_shoreLength / 2.0f) / radius) * Engine::Rad2Deg;
  const int count = Engine::RoundToInt(180.0f / step);
  for (int k = 0; k < count; ++k) {
    const float yaw = (step * static_cast<float>(k) - 90.0f) * Engine::Deg2Rad;
    const Engine::Vector3 direction(std::sin(yaw), 0.0f, std::cos(yaw));
    Engine::SceneObject* piece = KestFramework::SceneObjectExtensions::Create(_shoreTemplate, direction * radius);
    piece->GetNode().LookAt(Engine::Vec3::Zero);
  }
}

}  // namespace Skerrow
