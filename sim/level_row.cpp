#include "sim/level_row.h"

#include <cstdio>

namespace Skerrow::Sim {

const char* KindName(LevelKind kind) { return kind == LevelKind::Jackpot ? "jackpot" : "level"; }

int ThrowCount(const LevelRow& row) {
  const auto& t = row.throws;
  return row.kind == LevelKind::Jackpot ? row.jackpotBombs : t[0] + t[1] + t[2] + t[3];
}

std::string LevelCsvHeader() {
  return "kind,level,world,skill,run,attempt,won,throws,miss,ok,great,perfect,player_hp,coins_before,coins_after,"
         "upgrades_bought,next_upgrade_price,seconds\n";
}

void WriteLevelCsv(std::ostream& out, const LevelRow& row) {
  char line[256];
  const auto& t = row.throws;
  std::snprintf(line, sizeof line, "%s,%d,%d,%g,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%.3f\n", KindName(row.kind),
                row.level, row.world, static_cast<double>(row.skill), row.run, row.attempt, row.won ? 1 : 0,
                ThrowCount(row), t[0], t[1], t[2], t[3], row.playerHP, row.coinsBefore, row.coinsAfter,
                row.upgradesBought, row.nextUpgradePrice, row.seconds);
  out << line;
}

}  // namespace Skerrow::Sim
