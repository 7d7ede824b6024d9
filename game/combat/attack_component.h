#pragma once
// Every throw of an ordinary level, the player's and the enemies': it turns a graded throw
// into a landing point (the target for a hit, beside it for a miss), spawns the bomb in the
// thrower's hand and lets it go after the throw animation's delay. The bomb's explosion
// applies the tier's damage, reports the end of the throw and pops the damage number.
#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/math/math.h"
#include "engine/tween/tween.h"
#include "framework/core/cached_behaviour.h"
#include "framework/events/callback.h"
#include "game/config/aim_tier.h"

namespace Engine {
class SceneObject;
}

namespace Skerrow {

class EntityScript;

class AttackComponent : public KestFramework::CachedBehaviour {
 public:
  /// Base distance of a miss from the target.
  static constexpr float MinMissDistance = 3.0f;
  /// Extra overshoot per unit of positive miss value.
  static constexpr float MaxMissDistance = 3.0f;

  /// The thrower's base damage.
  void Construct(int damage) { _damage = damage; }
  int Damage() const { return _damage; }

  /// Whether a throw of `aimTier` would kill `target` now.
  bool CanDie(EntityScript* target, AimTier aimTier) const;
  /// Starts a throw at `target` and returns its bomb at once; the bomb leaves after the
  /// thrower's delay and `endCallback` (may be empty) runs when it explodes. `miss` is the
  /// power bar's signed miss value for the player and 0 for the enemies.
  Engine::SceneObject* Attack(EntityScript* target, AimTier aimTier, float miss, Callback<> endCallback);

  /// Damage of a throw of `aimTier`: none, three quarters (halves to even), full or double.
  int GetDamage(AimTier aimTier) const;

  /// Wiring: the bomb, where it is held in the thrower's local space, and the delay from the
  /// start of the throw to the release.
  void SetBombTemplate(Engine::Template bombTemplate) { _bombTemplate = std::move(bombTemplate); }
  void SetSpawnOffset(const Engine::Vector3& offset) { _spawnOffset = offset; }
  void SetDelay(float seconds) { _delay = seconds; }
  const Engine::Vector3& SpawnOffset() const { return _spawnOffset; }
  float Delay() const { return _delay; }

  void OnDestroy() override;
  bool WantsUpdate() const override { return false; }

 private:
  Engine::SceneObject* ThrowBomb(const Engine::Vector3& destination, AimTier aimTier, Callback<> callback);
  Engine::Vector3 RandomPointFarFromCenter(float distance) const;

  Engine::Template _bombTemplate;
  Engine::Vector3 _spawnOffset{0.0f, 1.2f, 0.5f};
  float _delay = 0.3f;
  int _damage = 0;
  Engine::Tween _tween;
};

}  // namespace Skerrow
