#include "content/combat/combat_content.h"

#include "content/combat/combat_templates.h"
#include "content/combat/effect_templates.h"
#include "content/combat/power_bar_template.h"
#include "content/combat/world_pieces.h"
#include "engine/core/named_textures.h"
#include "engine/core/runtime.h"
#include "engine/render/texture_factory.h"
#include "game/combat/combat_event_payloads.h"

namespace Content {

void RegisterCombat() {
  using Engine::Registry;
  Registry::RegisterTemplate("Player", &CombatTemplates::BuildPlayer);
  Registry::RegisterTemplate("Enemy", &CombatTemplates::BuildEnemy);
  Registry::RegisterTemplate("EnemyBoss", &CombatTemplates::BuildEnemyBoss);
  Registry::RegisterTemplate("EnemyTower", &CombatTemplates::BuildEnemyTower);
  Registry::RegisterTemplate(CombatTemplates::BombName, &CombatTemplates::BuildBomb);
  Registry::RegisterTemplate("AngleIndicator", &CombatTemplates::BuildAngleIndicator);
  Registry::RegisterTemplate(PowerBarTemplate::Name, &PowerBarTemplate::Build);

  Registry::RegisterTemplate("BossHeadCrown", &WorldPieces::BuildCrown);
  Registry::RegisterTemplate("BossHeadHelmet", &WorldPieces::BuildHelmet);
  Registry::RegisterTemplate("BossHeadPirate", &WorldPieces::BuildPirateHat);
  Registry::RegisterTemplate("TowerStone", [] { return WorldPieces::BuildTower("TowerStone", 0x9AA3AD); });
  Registry::RegisterTemplate("TowerBrick", [] { return WorldPieces::BuildTower("TowerBrick", 0xC8674A); });
  Registry::RegisterTemplate("TowerIce", [] { return WorldPieces::BuildTower("TowerIce", 0xA8DDF0); });

  Registry::RegisterTemplate("DamageText", &EffectTemplates::BuildDamageText);
  Registry::RegisterTemplate("FXNormalExplosion", &EffectTemplates::BuildNormalExplosion);
  Registry::RegisterTemplate("FXPerfectExplosion", &EffectTemplates::BuildPerfectExplosion);
  Registry::RegisterTemplate("FXDie", &EffectTemplates::BuildDie);
  Registry::RegisterTemplate("FXWin", &EffectTemplates::BuildWin);
  Registry::RegisterTemplate("FXSpark", &EffectTemplates::BuildSpark);
  Registry::RegisterTemplate("FXMoney", &EffectTemplates::BuildMoney);

  // Near white with a soft mottle, so the tint of each enemy type shows as it is.
  Engine::NamedTextures::Register(CombatTemplates::EnemySkinName, [] {
    return Engine::TextureFactory::Noise(64, 6.0f, Engine::Color::White(), Engine::Color(0.86f, 0.86f, 0.88f));
  });

  Skerrow::CombatEventPayloads::Register();
}

}  // namespace Content
