#pragma once
// The player's progress, kept between launches in the save file "GameProgress": the level to
// play next, the two upgrade levels, the coins and the jackpot flag. It also carries the level
// arithmetic, where a negative level index stands for the saved level.
#include <nlohmann/json.hpp>

#include "framework/core/kest_data.h"

namespace Skerrow {

class GameProgress {
 public:
  GameProgress() = default;
  // One record lives for the whole run and components listen to its coin holder: a copy
  // would take changes nobody sees, so there are none.
  GameProgress(const GameProgress&) = delete;
  GameProgress& operator=(const GameProgress&) = delete;

  /// Zero-based index of the level to play next; the HUD shows it plus 1.
  int LevelIndex() const { return _level; }
  void SetLevelIndex(int value) { _level = value; }
  /// Hit-point upgrades bought.
  int HPLevel() const { return _hpLevel; }
  void SetHPLevel(int value) { _hpLevel = value; }
  /// Damage upgrades bought.
  int DamageLevel() const { return _damageLevel; }
  void SetDamageLevel(int value) { _damageLevel = value; }
  /// The coin balance; setting it tells CoinData's listeners only when it really changes.
  int Coin() const { return _coin.Data(); }
  void SetCoin(int value) { _coin.SetData(value); }
  KestFramework::KestData<int>& CoinData() { return _coin; }
  /// True from the win of a tower level until the jackpot level has been played.
  bool JackpotLevel() const { return _jackpotLevel; }
  void SetJackpotLevel(bool value) { _jackpotLevel = value; }

  /// `levelIndex` itself, or the saved level when it is negative.
  static int LevelOrSaved(int levelIndex);
  // The three below are defined in game/config/level_arithmetic.cpp, next to the level count
  // they divide by; link game_config to call them.
  /// floor(level / levels per world), in single precision.
  static int GetWorldIndex(int levelIndex);
  /// floor(level / (2 x levels per world)): the visual world, which lasts two worlds.
  static int GetDoubleWorldIndex(int levelIndex);
  /// True for the last level of every world.
  static bool IsTowerLevel(int levelIndex);

  friend void to_json(nlohmann::json& json, const GameProgress& progress);
  /// Fields missing from the file keep their defaults (a record saved before coins existed has
  /// none); a field of the wrong type makes the whole file unreadable.
  friend void from_json(const nlohmann::json& json, GameProgress& progress);

 private:
  int _level = 0;
  int _hpLevel = 0;
  int _damageLevel = 0;
  KestFramework::KestData<int> _coin{0};
  bool _jackpotLevel = false;
};

}  // namespace Skerrow
