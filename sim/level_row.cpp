#include "sim/level_row.h"

#include <cstdio>

namespace Skerrow::Sim {

std::string LevelCsvHeader() {
  return "level,world,skill,run,attempt,won,throws,miss,ok,great,perfect,player_hp,coins_before,coins_after,"
         "upgrades_bought,next_upgrade_price,seconds\n";
}

void WriteLevelCsv(std::ostream& out, const LevelRow& row) {
  char line[256];
  const auto& t = row.throws;
  std::snprintf(line, sizeof line, "%d,%d,%g,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%.3f\n", row.level, row.world,
                static_cast<double>(row.skill), row.run, row.attempt, row.won ? 1 : 0, t[0] + t[1] + t[2] + t[3], t[0],
                t[1], t[2], t[3], row.playerHP, row.coinsBefore, row.coinsAfter, row.upgradesBought,
                row.nextUpgradePrice, row.seconds);
  out << line;
}

}  // namespace Skerrow::Sim
