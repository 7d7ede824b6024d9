#include "content/coins/coins_content.h"

#include "content/coins/coin_bar_template.h"
#include "content/coins/coin_piece_template.h"
#include "content/coins/joke_motion.h"
#include "content/coins/upgrade_effect_template.h"
#include "engine/anim/animator.h"
#include "engine/core/runtime.h"
#include "engine/ui/canvas.h"
#include "game/combat/coin_spawner.h"
#include "game/combat/joke_component.h"
#include "game/ui/coin_bar.h"

namespace Content {

void RegisterCoins() {
  Engine::Registry::RegisterTemplate(CoinBarTemplate::Name, &CoinBarTemplate::Build);
  Engine::Registry::RegisterTemplate(UpgradeButtonTemplate::HPName, &UpgradeButtonTemplate::BuildHP);
  Engine::Registry::RegisterTemplate(UpgradeButtonTemplate::DamageName, &UpgradeButtonTemplate::BuildDamage);
  Engine::Registry::RegisterTemplate(UpgradeEffectTemplate::Name, &UpgradeEffectTemplate::Build);
  Engine::Registry::RegisterTemplate(CoinPieceTemplate::Name, &CoinPieceTemplate::Build);
}

LevelCoinsParts AddLevelCoins(Engine::Canvas& hud, Engine::SceneObject* joker) {
  LevelCoinsParts parts;
  Engine::SceneObject* bar = Engine::Template(CoinBarTemplate::Name).Instantiate(&hud.GetNode(), false);
  parts.coinBar = bar->GetComponent<Skerrow::CoinBar>();

  parts.coinSpawner = Engine::SceneObject::Create("CoinSpawner")->AddComponent<Skerrow::CoinSpawner>();
  parts.coinSpawner->SetCoinTemplate(Engine::Template(CoinPieceTemplate::Name));

  if (joker) {
    if (auto* animator = joker->GetComponentInChildren<Engine::Animator>(true)) JokeMotion::Ensure(*animator);
    parts.joke = joker->AddComponent<Skerrow::JokeComponent>();
  }
  return parts;
}

}  // namespace Content
