#pragma once
// Ballistic launches for a fixed elevation: the velocity that carries a projectile from one
// point through another under a constant acceleration. Pure functions on world vectors.
#include "engine/math/math.h"

namespace Skerrow {

class TrajectoryHelper {
 public:
  /// The launch velocity from `startPosition` through `targetPosition` under `gravityBase`,
  /// leaving at `limitAngle` degrees above the plane perpendicular to gravity. The zero vector
  /// when no such arc exists: a vertical launch, a target straight above or below the start,
  /// or a target on or above the launch line.
  static Engine::Vector3 HitTargetByAngle(const Engine::Vector3& startPosition, const Engine::Vector3& targetPosition,
                                          const Engine::Vector3& gravityBase, float limitAngle);
  /// The part of `AtoB` perpendicular to gravity; zero when the two are parallel.
  static Engine::Vector3 GetHorizontalVector(const Engine::Vector3& AtoB, const Engine::Vector3& gravityBase);
  /// The part of `AtoB` along gravity.
  static Engine::Vector3 GetVerticalVector(const Engine::Vector3& AtoB, const Engine::Vector3& gravityBase);
};

}  // namespace Skerrow
