#include "sim/buy_policy.h"

#include <algorithm>

#include "game/save/data_manager.h"
#include "game/ui/upgrade_ui.h"
#include "game/ui/upgrade_ui_hp.h"

namespace Skerrow::Sim {

namespace {

UpgradeUI* Cheapest(const std::vector<UpgradeUI*>& affordable) {
  UpgradeUI* cheapest = nullptr;
  for (UpgradeUI* upgrade : affordable)
    if (!cheapest || upgrade->UpgradeCost() < cheapest->UpgradeCost()) cheapest = upgrade;
  return cheapest;
}

// Levels bought of the stat this button raises.
int LevelsBought(const UpgradeUI& upgrade) {
  const GameProgress& progress = DataManager::GameProgress();
  return dynamic_cast<const UpgradeUIHP*>(&upgrade) ? progress.HPLevel() : progress.DamageLevel();
}

}  // namespace

const char* Name(BuyPolicy policy) {
  switch (policy) {
    case BuyPolicy::Greedy:
      return "greedy";
    case BuyPolicy::None:
      return "none";
    case BuyPolicy::Balanced:
      return "balanced";
  }
  return "?";
}

std::optional<BuyPolicy> BuyPolicyNamed(const std::string& name) {
  for (BuyPolicy policy : {BuyPolicy::Greedy, BuyPolicy::None, BuyPolicy::Balanced})
    if (name == Name(policy)) return policy;
  return std::nullopt;
}

AutoplayOptions::ChooseUpgrade ChooserFor(BuyPolicy policy) {
  switch (policy) {
    case BuyPolicy::Greedy:
      return [](const std::vector<UpgradeUI*>& affordable, int) { return Cheapest(affordable); };
    case BuyPolicy::None:
      return [](const std::vector<UpgradeUI*>&, int) -> UpgradeUI* { return nullptr; };
    case BuyPolicy::Balanced:
      return [](const std::vector<UpgradeUI*>& affordable, int bought) -> UpgradeUI* {
        if (bought > 0) return nullptr;
        // The lagging stat waits for its price rather than letting the other run ahead.
        UpgradeUI* lagging = nullptr;
        for (UpgradeUI* upgrade : affordable)
          if (!lagging || LevelsBought(*upgrade) < LevelsBought(*lagging)) lagging = upgrade;
        const GameProgress& progress = DataManager::GameProgress();
        const int lowest = std::min(progress.HPLevel(), progress.DamageLevel());
        return lagging && LevelsBought(*lagging) == lowest ? lagging : nullptr;
      };
  }
  return {};
}

}  // namespace Skerrow::Sim
