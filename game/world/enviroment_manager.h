#pragma once
// Dresses the line of waypoints: an island on every waypoint (tower islands from the third on,
// on a tower level), a bridge between each pair of neighbours (all but the first sunk until
// their enemy dies), decorations around each island away from its bridges, and a cluster of
// decorations beyond the last island. The look is the current visual world's.
#include <vector>

#include "engine/core/object.h"
#include "engine/math/math.h"
#include "framework/core/cached_behaviour.h"
#include "game/world/shore_spawner.h"
#include "game/world/waypoint.h"

namespace Engine {
class Template;
}

namespace Skerrow {

class CustomDecorRandom;

class EnviromentManager : public KestFramework::CachedBehaviour {
 public:
  /// Steps of the search for a free decoration angle before it gives up: with a free arc and a
  /// moving step a handful do, so reaching this means the configuration leaves no room.
  static constexpr int MaxDecorAngleSteps = 10000;

  /// Builds islands, bridges and decorations on `waypoints`. Called once per level scene, in
  /// the level manager's creation hook. Throws std::runtime_error, naming the fields, when the
  /// decoration settings leave no free angle (or the cluster has no room).
  void Construct(const std::vector<Waypoint>& waypoints);
  /// The cluster of decorations beyond the last island `b`, seen from the one before, `a`.
  void SpawnDecoreOnLastIsland(const Waypoint& a, const Waypoint& b);

  // Editor settings.
  ShoreSpawner* GetShoreSpawner() const { return _shoreSpawner.Get(); }
  void SetShoreSpawner(ShoreSpawner* spawner) { _shoreSpawner = spawner; }
  /// Islands are scaled to twice this across.
  float IslandRadius() const { return _islandRadius; }
  void SetIslandRadius(float radius) { _islandRadius = radius; }
  /// A bridge's scale across its length.
  float BridgeWidth() const { return _bridgeWidth; }
  void SetBridgeWidth(float width) { _bridgeWidth = width; }
  /// How much longer a bridge is than the open water between its islands.
  float BridgeGapSize() const { return _bridgeGapSize; }
  void SetBridgeGapSize(float size) { _bridgeGapSize = size; }
  /// World height of every decoration.
  float DecorPosY() const { return _decorPosY; }
  void SetDecorPosY(float y) { _decorPosY = y; }
  /// Decorations per island, from x inclusive to y exclusive.
  Engine::Vector2Int DecorCountPerIsland() const { return _decorCountPerIsland; }
  void SetDecorCountPerIsland(Engine::Vector2Int range) { _decorCountPerIsland = range; }
  /// Whole degrees between consecutive decorations, from x inclusive to y exclusive.
  Engine::Vector2Int DecorAngleBetween() const { return _decorAngleBetween; }
  void SetDecorAngleBetween(Engine::Vector2Int range) { _decorAngleBetween = range; }
  /// Distance of a decoration from its island's centre, from x to y.
  Engine::Vector2 DecorDistance() const { return _decorDistance; }
  void SetDecorDistance(Engine::Vector2 range) { _decorDistance = range; }
  /// Degrees kept free of decorations around each bridge direction.
  float DecorAngleAwayBridge() const { return _decorAngleAwayBridge; }
  void SetDecorAngleAwayBridge(float degrees) { _decorAngleAwayBridge = degrees; }

  bool WantsUpdate() const override { return false; }

 private:
  void SpawnIsland(const Waypoint& waypoint, bool towerIsland);
  void SpawnBridge(const Waypoint& from, const Waypoint& to, int index);
  void SpawnDecorAroundIsland(const std::vector<Waypoint>& waypoints, int i);
  /// θ moved on by random steps until it keeps clear of both bridge yaws.
  float NextFreeAngle(float theta, float a, float b, int island) const;
  /// A decoration from `dealer` at `position`, on the decoration height, turned at random.
  void PlaceDecor(CustomDecorRandom& dealer, const Engine::Vector3& position);

  Engine::Ref<ShoreSpawner> _shoreSpawner;  // kept for the editor; the build does not lay a shore
  float _islandRadius = 2.5f;
  float _bridgeWidth = 1.4f;
  float _bridgeGapSize = 1.6f;
  float _decorPosY = 0.0f;
  Engine::Vector2Int _decorCountPerIsland{2, 5};
  Engine::Vector2Int _decorAngleBetween{40, 90};
  Engine::Vector2 _decorDistance{3.4f, 5.2f};
  float _decorAngleAwayBridge = 40.0f;
};

}  // namespace Skerrow
