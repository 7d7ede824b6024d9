#include "game/save/data_manager.h"

#include "framework/core/data_helper.h"

namespace Skerrow {

using KestFramework::DataHelper;

GameSettings& DataManager::GameSettings() { return DataHelper::SafeLoad(_gameSettings, GameSettingsPath); }
GameProgress& DataManager::GameProgress() { return DataHelper::SafeLoad(_gameProgress, GameProgressPath); }

void DataManager::Init() { GameProgress(); }

void DataManager::Save() {
  DataHelper::Save(GameSettings(), GameSettingsPath);
  DataHelper::Save(GameProgress(), GameProgressPath);
}

void DataManager::Clear() {
  DataHelper::Delete(GameSettingsPath);
  DataHelper::Delete(GameProgressPath);
}

void DataManager::Reset() {
  _gameSettings.reset();
  _gameProgress.reset();
}

}  // namespace Skerrow
