#pragma once
// A jackpot bomb in flight: it lands on the arc that reaches its destination, blinks the piece
// it touches, and explodes once, reporting the piece (or a miss) with Jackpot_Hit. Its own
// thrower's colliders do not count as a landing.
#include <optional>

#include "engine/core/object.h"
#include "engine/math/math.h"
#include "framework/core/cached_behaviour.h"
#include "framework/events/callback.h"
#include "game/jackpot/jackpot_board.h"

namespace Engine {
class Rigidbody;
}

namespace Skerrow {

class JackpotBomb : public KestFramework::CachedBehaviour {
 public:
  /// World height at or below which a bomb is lost in the water.
  static constexpr float OceanY = -2.0f;

  /// Launches the bomb at `destination`; `onExploded` (may be empty) runs once, at the explosion.
  void Throw(const Engine::Vector3& destination, Callback<> onExploded);
  /// Ends the bomb: effect, Jackpot_Hit, removal. Only the first call does anything.
  void Explode();

  Callback<> OnExploded;
  bool Exploded() const { return _exploded; }
  float ThrowAngle() const { return _throwAngle; }
  void SetThrowAngle(float degrees) { _throwAngle = degrees; }

  void Awake() override;
  void Update() override;
  void OnCollisionEnter(const Engine::Collision& collision) override;

 private:
  float _throwAngle = 45.0f;
  Engine::Ref<Engine::Rigidbody> _rigidbody;
  bool _exploded = false;
  std::optional<JackpotBoard::Piece> _piece;
};

}  // namespace Skerrow
