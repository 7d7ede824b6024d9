#pragma once
// Lays out the level's line of waypoints at random: from the origin, each step heads roughly
// along world +z with a sideways wander, and each waypoint faces roughly toward the next.
#include <vector>

#include "engine/math/math.h"
#include "framework/core/singleton.h"
#include "game/world/waypoint.h"

namespace Skerrow {

class WaypointManager : public KestFramework::Singleton<WaypointManager> {
 public:
  static constexpr const char* TypeName = "Skerrow.WaypointManager";

  /// Builds a new line of `numWaypoint` waypoints under this object.
  void Construct(int numWaypoint);
  /// The line, index 0 first (where the player starts).
  const std::vector<Waypoint>& Waypoints() const { return _waypoints; }

  /// Full width in degrees of the random heading of each step of the line.
  float SpawnFowardAngle() const { return _spawnFowardAngle; }
  void SetSpawnFowardAngle(float degrees) { _spawnFowardAngle = degrees; }
  Engine::Vector2 SpawnRange() const { return _spawnRange; }
  void SetSpawnRange(Engine::Vector2 range) { _spawnRange = range; }

  bool WantsUpdate() const override { return false; }

 private:
  void ArrangeWaypoints(int n);

  float _spawnFowardAngle = 30.0f;
  Engine::Vector2 _spawnRange{0.0f, 0.0f};  // kept for the editor; the layout does not read it
  std::vector<Waypoint> _waypoints;
};

}  // namespace Skerrow
