#pragma once
#include <cstdint>

namespace KestFramework {

/// The keys of the event bus. Each key is used with exactly one payload signature.
enum class GameEvent : int32_t {
  Game_Start = 0,         // none
  Game_End = 1,           // bool: the level was won
  Game_LastHit = 2,       // the node of the bomb that will deal the last hit
  Input_FireDown = 3,     // none
  Input_FireUp = 4,       // none
  Aim_Angle = 5,          // AimTier
  Aim_Power = 6,          // AimData
  Enemy_Dead = 7,         // int: the dead enemy's index
  Enemy_Attack = 8,       // AimTier of the enemy's throw
  Enemy_BombConsume = 9,  // none
  Enemy_Turn = 10,        // none
  Jackpot_Hit = 11,       // the board piece hit
  Jackpot_Turn = 12,      // none
  Jackpot_Aim = 13,       // float: power 0 to 1
  Player_Move = 14,       // Waypoint walked to, float: walk duration in seconds
  Player_Turn = 15,       // none
};

inline constexpr int GameEventCount = 16;

/// The key's name as written in code ("Enemy_Dead").
const char* GameEventName(GameEvent gameEvent);

}  // namespace KestFramework
