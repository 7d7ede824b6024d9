#pragma once
// The main level scene's content, as the scene's builder lays it out: the frame (camera, light,
// HUD canvas over the touch panel, popup canvas), the sea and the environment manager, the
// waypoints and the enemy spawner, the level manager with the end-of-level handler and the
// slow motion, the player on waypoint 0, the camera rig following it, the power bar and the
// HUD. The level itself is laid out when the manager is created, at the end of the build.
//
//   Engine::Registry::RegisterScene(1, "Main", [] { Content::BuildMainLevel(); });
#include "content/hud/level_hud.h"
#include "content/settings/settings_hud.h"
#include "content/ui/scene_frame.h"

namespace Skerrow {
class EndGameHandler;
class EnemySpawner;
class GameManager;
class PlayerScript;
class PowerIndicator;
class SlowMotionScript;
class WaypointManager;
}  // namespace Skerrow

namespace Content {

struct MainLevelParts {
  SceneFrame frame;
  Skerrow::WaypointManager* waypoints = nullptr;
  Skerrow::EnemySpawner* spawner = nullptr;
  Skerrow::GameManager* gameManager = nullptr;
  Skerrow::EndGameHandler* endGame = nullptr;
  Skerrow::SlowMotionScript* slowMotion = nullptr;
  Skerrow::PlayerScript* player = nullptr;
  Skerrow::PowerIndicator* powerBar = nullptr;
  LevelHudParts hud;
  SettingsHudParts buttons;  // home, settings with its switches, reload, cheat
};

/// Builds the main level in the active scene. Call it from the scene's builder (inside its
/// construction scope, so that everything is wired before the first creation hook runs).
MainLevelParts BuildMainLevel();

}  // namespace Content
