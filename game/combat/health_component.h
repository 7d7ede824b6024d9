#pragma once
// The hit points of the player and of every enemy, and the bar that shows them. HP is not
// clamped (a big hit leaves it negative); the bar and the change event see it clamped.
#include "engine/core/object.h"
#include "framework/core/cached_behaviour.h"
#include "framework/events/bus_subscription.h"
#include "framework/events/callback.h"

namespace Engine {
class Image;
}

namespace Skerrow {

class HealthComponent : public KestFramework::CachedBehaviour {
 public:
  /// (HP clamped to 0..max, max) after every change, a missed bomb's AddHP(0) included.
  Callback<int, int> OnHPChanged;

  /// Maximum and current HP both become `maxHP`; the bar is not redrawn and nobody is told.
  void Construct(int maxHP);
  /// Adds `hp` (negative for a hit), redraws the bar and raises OnHPChanged.
  void AddHP(int hp);
  int HP() const { return _hp; }
  int MaxHP() const { return _maxHP; }

  /// The filled image that shows the share of HP left.
  Engine::Image* ImgBar() const { return _imgBar.Get(); }
  void SetImgBar(Engine::Image* image);

  void Start() override;
  bool WantsUpdate() const override { return false; }

 private:
  void UpdateHPBar();
  void GameEvent_OnGameEnd(bool isWin);

  Engine::Ref<Engine::Image> _imgBar;
  int _maxHP = 0;
  int _hp = 0;
  KestFramework::BusSubscription _bus;
};

}  // namespace Skerrow
