#pragma once
// Puts the character it is on onto waypoint 0 of the level's line, facing the way it faces.
// The line is laid in the level manager's creation hook, so the character must be created
// after the manager.
#include "engine/core/component.h"

namespace Content {

class FirstWaypointStand : public Engine::Component {
 public:
  void Awake() override;
  bool WantsUpdate() const override { return false; }
};

}  // namespace Content
