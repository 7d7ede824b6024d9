#pragma once
// The tier marks: every graded release and every enemy throw pops up its own short mark
// ("PERFECT!", "MISS") under this object. Each mark removes itself.
#include "engine/core/runtime.h"
#include "framework/core/cached_behaviour.h"
#include "framework/events/bus_subscription.h"
#include "game/combat/power_indicator.h"
#include "game/config/aim_tier.h"

namespace Skerrow {

class NotificationText : public KestFramework::CachedBehaviour {
 public:
  const Engine::Template& Miss() const { return _miss; }
  const Engine::Template& OK() const { return _ok; }
  const Engine::Template& Great() const { return _great; }
  const Engine::Template& Perfect() const { return _perfect; }
  /// The four mark templates, in tier order.
  void SetTemplates(Engine::Template miss, Engine::Template ok, Engine::Template great, Engine::Template perfect);

  /// Clones the mark of `tier` under this object; a value outside the four tiers shows nothing.
  void ShowNotification(AimTier tier);

  void Start() override;
  bool WantsUpdate() const override { return false; }

 private:
  void GameEvent_AimAngle(AimTier tier) { ShowNotification(tier); }
  void GameEvent_AimPower(PowerIndicator::AimData aimData) { ShowNotification(aimData.AimTier()); }
  void GameEvent_EnemyAttack(AimTier tier) { ShowNotification(tier); }
  void Listen();

  Engine::Template _miss;
  Engine::Template _ok;
  Engine::Template _great;
  Engine::Template _perfect;
  KestFramework::BusSubscription _bus;
};

}  // namespace Skerrow
