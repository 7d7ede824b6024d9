#pragma once
// The balance of one kind of enemy: how well it throws back, and how the power bar behaves
// while the player faces it.
#include <string>

#include "engine/math/color.h"
#include "framework/core/asset_reader.h"
#include "game/config/aim_tier.h"

namespace Skerrow {

class EnemyConfig {
 public:
  /// Chance share of an OK throw by this enemy.
  float OKChance() const { return _okChance; }
  /// Chance share of a Great throw.
  float GreateChance() const { return _greatChance; }
  /// Chance share of a Perfect throw.
  float PerfectChance() const { return _perfectChance; }

  /// The indicators' speed multiplier: the base factor grown by the world of the saved level,
  /// clamped to [0, _indicatorSpeedMax].
  float IndicatorSpeedFactor() const;
  /// The base factor alone, before the world growth and the cap.
  float BaseIndicatorSpeedFactor() const { return _indicatorSpeedFactor; }
  /// Sets the base factor (the cheat panel); the world growth and the cap still apply.
  void SetIndicatorSpeedFactor(float value) { _indicatorSpeedFactor = value; }

  /// Heights of the power bar's zones as shares of the bar.
  float PowerIndicatorOKRange() const { return _powerIndicatorOKRange; }
  float PowerIndicatorGreatRange() const { return _powerIndicatorGreatRange; }
  float PowerIndicatorPerfectRange() const { return _powerIndicatorPerfectRange; }

  /// Registered name of the skin texture of enemies of this kind; empty for none.
  const std::string& Texture() const { return _texture; }
  /// Tint of that skin.
  const Engine::Color& ColorTint() const { return _colorTint; }

  /// The tier of a throw for a roll in [0, 1]: the chances are cumulative shares tested in the
  /// order Perfect, Great, OK; whatever is left over is a Miss.
  AimTier TierForRoll(float roll) const;

  /// The record as the asset holds it.
  static EnemyConfig FromAsset(const KestFramework::AssetReader& reader);

 private:
  float _okChance = 0.5f;
  float _greatChance = 0.5f;
  float _perfectChance = 0.5f;
  float _indicatorSpeedFactor = 1.0f;
  float _indicatorSpeedIncrease = 0.25f;
  float _indicatorSpeedMax = 0.0f;
  float _powerIndicatorOKRange = 0.25f;
  float _powerIndicatorGreatRange = 0.2f;
  float _powerIndicatorPerfectRange = 0.2f;
  std::string _texture;
  Engine::Color _colorTint = Engine::Color::Clear();
};

}  // namespace Skerrow
