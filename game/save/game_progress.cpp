#include "game/save/game_progress.h"

#include "game/save/data_manager.h"
#include "game/save/saved_field.h"

namespace Skerrow {

int GameProgress::LevelOrSaved(int levelIndex) {
  return levelIndex < 0 ? DataManager::GameProgress().LevelIndex() : levelIndex;
}

void to_json(nlohmann::json& json, const GameProgress& progress) {
  json = nlohmann::json{{"_level", progress._level},
                        {"_hpLevel", progress._hpLevel},
                        {"_damageLevel", progress._damageLevel},
                        {"_coin", progress._coin},
                        {"_jackpotLevel", progress._jackpotLevel}};
}

void from_json(const nlohmann::json& json, GameProgress& progress) {
  ReadSavedField(json, "_level", progress._level);
  ReadSavedField(json, "_hpLevel", progress._hpLevel);
  ReadSavedField(json, "_damageLevel", progress._damageLevel);
  ReadSavedField(json, "_coin", progress._coin);
  ReadSavedField(json, "_jackpotLevel", progress._jackpotLevel);
}

}  // namespace Skerrow
