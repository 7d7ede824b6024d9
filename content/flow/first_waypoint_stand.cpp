#include "content/flow/first_waypoint_stand.h"

#include "engine/core/scene_object.h"
#include "game/world/waypoint_manager.h"

namespace Content {

void FirstWaypointStand::Awake() {
  Skerrow::WaypointManager* manager = Skerrow::WaypointManager::Instance();
  if (!manager || manager->Waypoints().empty()) return;
  const Skerrow::Waypoint& start = manager->Waypoints().front();
  GetNode().SetPosition(start.Position());
  GetNode().SetForward(start.Direction());
}

}  // namespace Content
