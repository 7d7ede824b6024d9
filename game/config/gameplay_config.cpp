#include "game/config/gameplay_config.h"

#include "engine/core/random.h"
#include "framework/core/asset_reader.h"
#include "game/config/config_access.h"

namespace Skerrow {

GameplayConfig& GameplayConfig::Asset() { return RequiredAsset<GameplayConfig>(); }

float GameplayConfig::PopupWinDelay() { return Asset()._popupGameDelay; }
float GameplayConfig::PopupLoseDelay() { return Asset()._popupLoseDelay; }
float GameplayConfig::HealthBarVisibleDistance() { return Asset()._healthBarVisibleDistance; }
float GameplayConfig::SpawnAngle() { return Asset()._spawnAngle; }
float GameplayConfig::SpawnMinRange() { return Asset()._spawnMinRange; }
float GameplayConfig::SpawnMaxRange() { return Asset()._spawnMaxRange; }
float GameplayConfig::PlayerMoveDelay() { return Asset()._playerMoveDelay; }
float GameplayConfig::PlayerMoveSpeed() { return Asset()._playerMoveSpeed; }
float GameplayConfig::PlayerRotateSpeed() { return Asset()._playerRotateSpeed; }
float GameplayConfig::PlayerMoveNextPointDelay() { return Asset()._playerMoveNextPointDelay; }
float GameplayConfig::EnemyAttackDelay() { return Asset()._enemyAttackDelay; }
float GameplayConfig::EnemyDestructDelay() { return Asset()._enemyDestructDelay; }
float GameplayConfig::AimAngle() { return Asset()._aimAngle; }
float GameplayConfig::AimAngleOK() { return Asset()._aimAngleOK; }
float GameplayConfig::AimPowerOKRange() { return Asset()._aimPowerOKRange; }
float GameplayConfig::AimPowerPerfectRange() { return Asset()._aimPowerPefectRange; }
float GameplayConfig::SlowMotionDelay() { return Asset()._slowMotionDelay; }
float GameplayConfig::SlowMotionDuration() { return Asset()._slowMotionDuration; }
float GameplayConfig::SlowMotionTimeScale() { return Asset()._slowMotionTimeScale; }

int GameplayConfig::LastDecorCount() {
  const Engine::Vector2Int range = Asset()._lastDecorCount;
  return Engine::Random::Range(range.x, range.y + 1);
}

float GameplayConfig::LastDecorRadius() { return Asset()._lastDecorRadius; }
float GameplayConfig::LastDecorDistance() { return Asset()._lastDecorDistance; }
float GameplayConfig::LastDecorMinDistance() { return Asset()._lastDecorMinDistance; }
Engine::Vector2 GameplayConfig::LastDecorSize() { return Asset()._lastDecorSize; }
int GameplayConfig::TutorialOffLevelIndex() { return Asset()._tutorialOffLevelIndex; }
float GameplayConfig::TutorialIdleTime() { return Asset()._tutorialIdleTime; }

std::unique_ptr<GameplayConfig> GameplayConfig::FromJson(const nlohmann::json& json, const std::string& file) {
  KestFramework::AssetReader reader(json, file);
  auto config = std::make_unique<GameplayConfig>();
  reader.Read("_popupGameDelay", config->_popupGameDelay);
  reader.Read("_popupLoseDelay", config->_popupLoseDelay);
  reader.Read("_healthBarVisibleDistance", config->_healthBarVisibleDistance);
  reader.Read("_spawnAngle", config->_spawnAngle);
  reader.Read("_spawnMinRange", config->_spawnMinRange);
  reader.Read("_spawnMaxRange", config->_spawnMaxRange);
  reader.Read("_playerMoveDelay", config->_playerMoveDelay);
  reader.Read("_playerMoveSpeed", config->_playerMoveSpeed);
  reader.Read("_playerRotateSpeed", config->_playerRotateSpeed);
  reader.Read("_playerMoveNextPointDelay", config->_playerMoveNextPointDelay);
  reader.Read("_enemyAttackDelay", config->_enemyAttackDelay);
  reader.Read("_enemyDestructDelay", config->_enemyDestructDelay);
  reader.Read("_aimAngle", config->_aimAngle);
  reader.Read("_aimAngleOK", config->_aimAngleOK);
  reader.Read("_aimPowerOKRange", config->_aimPowerOKRange, 0.0f, 1.0f);
  reader.Read("_aimPowerPefectRange", config->_aimPowerPefectRange, 0.0f, 1.0f);
  reader.Read("_slowMotionDelay", config->_slowMotionDelay);
  reader.Read("_slowMotionDuration", config->_slowMotionDuration);
  reader.Read("_slowMotionTimeScale", config->_slowMotionTimeScale);
  reader.Read("_lastDecorCount", config->_lastDecorCount);
  reader.Read("_lastDecorRadius", config->_lastDecorRadius);
  reader.Read("_lastDecorDistance", config->_lastDecorDistance);
  reader.Read("_lastDecorMinDistance", config->_lastDecorMinDistance);
  reader.Read("_lastDecorSize", config->_lastDecorSize);
  reader.Read("_tutorialOffLevelIndex", config->_tutorialOffLevelIndex);
  reader.Read("_tutorialIdleTime", config->_tutorialIdleTime);
  reader.RejectUnknownFields();
  return config;
}

}  // namespace Skerrow
