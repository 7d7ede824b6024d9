#pragma once
// One level played in a career: the simulator's unit of data, passed from the player
// processes to the writer as it stands (plain data, no pointers).
#include <array>
#include <ostream>
#include <string>

namespace Skerrow::Sim {

struct LevelRow {
  /// Zero-based level index, as saved; the HUD shows it plus 1.
  int level = 0;
  int world = 0;
  /// Index into the --skills list, and the skill itself.
  int skillIndex = 0;
  float skill = 0.0f;
  int run = 0;
  /// 1 for the first attempt at this level in the career.
  int attempt = 1;
  bool won = false;
  /// Throws by tier: miss, ok, great, perfect.
  std::array<int, 4> throws{};
  int playerHP = 0;
  int coinsBefore = 0;
  int coinsAfter = 0;
  int upgradesBought = 0;
  /// The cheaper of the two next upgrades once the level is over.
  int nextUpgradePrice = 0;
  /// Game seconds from the end of the level before to this level's end popup.
  double seconds = 0.0;
};

/// The column names of levels.csv, one line.
std::string LevelCsvHeader();
/// `row` as one line of levels.csv (fixed decimals, so equal runs give equal bytes).
void WriteLevelCsv(std::ostream& out, const LevelRow& row);

}  // namespace Skerrow::Sim
