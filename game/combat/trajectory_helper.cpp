#include "game/combat/trajectory_helper.h"

#include <cmath>

namespace Skerrow {

using Engine::Vector3;

namespace {
// A projection onto a vector of (near) zero length is the zero vector.
Vector3 Project(const Vector3& v, const Vector3& onto) {
  const float lengthSquared = glm::dot(onto, onto);
  if (lengthSquared < Engine::Epsilon * Engine::Epsilon) return Vector3(0.0f);
  return onto * (glm::dot(v, onto) / lengthSquared);
}
}  // namespace

Vector3 TrajectoryHelper::GetHorizontalVector(const Vector3& AtoB, const Vector3& gravityBase) {
  return Project(AtoB, glm::cross(gravityBase, glm::cross(AtoB, gravityBase)));
}

Vector3 TrajectoryHelper::GetVerticalVector(const Vector3& AtoB, const Vector3& gravityBase) {
  return Project(AtoB, gravityBase);
}

Vector3 TrajectoryHelper::HitTargetByAngle(const Vector3& startPosition, const Vector3& targetPosition,
                                           const Vector3& gravityBase, float limitAngle) {
  if (limitAngle == 90.0f || limitAngle == -90.0f) return Vector3(0.0f);
  const Vector3 AtoB = targetPosition - startPosition;

  const Vector3 horizontal = GetHorizontalVector(AtoB, gravityBase);
  const float x = glm::length(horizontal);
  const Vector3 vertical = GetVerticalVector(AtoB, gravityBase);
  const float sign = glm::dot(vertical, -gravityBase) >= 0.0f ? 1.0f : -1.0f;
  const float y = glm::length(vertical) * sign;

  // Straight above or below: no elevation short of 90 degrees gets there, and the slope
  // test below would divide by zero.
  if (x < Engine::Epsilon) return Vector3(0.0f);

  const float theta = limitAngle * Engine::Deg2Rad;
  if (y / x > std::sin(theta) / std::cos(theta)) return Vector3(0.0f);  // above the launch line
  // On the launch line itself the arc would need an infinite speed.
  const float drop = x * std::tan(theta) - y;
  if (drop <= 0.0f) return Vector3(0.0f);

  const float g = glm::length(gravityBase);
  const float w = std::sqrt(x * x * g * 0.5f / drop);
  return (glm::normalize(horizontal) * std::cos(theta) - glm::normalize(gravityBase) * std::sin(theta)) *
         (w / std::cos(theta));
}

}  // namespace Skerrow
