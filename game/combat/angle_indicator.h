#pragma once
// A second aiming device: a cone on the ground with a needle that swings across it and an OK
// sector in its middle; stopping the needle inside the sector is OK, outside it a Miss. The
// level does not drive it: on creation the cone takes its angle and sector, and stays still.
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/math/math.h"
#include "engine/tween/tween.h"
#include "game/config/enemy_type.h"

namespace Engine {
class GroundCone;
class Node;
class SceneObject;
}  // namespace Engine

namespace Skerrow {

class AngleIndicator : public Engine::Component {
 public:
  /// Turns the cone along `aimDirection` and the OK sector along `aimOKDirection`, and
  /// starts the needle at a random point of its swing, at the speed of `enemyLevel`.
  void Construct(const Engine::Vector3& aimDirection, const Engine::Vector3& aimOKDirection, EnemyType enemyLevel);

  /// Wiring: the needle, the whole cone, and the object whose projector draws the OK sector.
  void SetParts(Engine::Node* indicator, Engine::GroundCone* coneBase, Engine::SceneObject* coneAim);

  void Awake() override;
  void OnDestroy() override;
  bool WantsUpdate() const override { return false; }

 private:
  void UpdateRenderer();
  void PlayIndicator(EnemyType enemyLevel);
  /// Stops the needle and raises Aim_Angle: OK inside the sector, Miss outside.
  void GameEvent_InputFire();

  Engine::Ref<Engine::Node> _indicator;
  Engine::Ref<Engine::GroundCone> _coneBase;
  Engine::Ref<Engine::SceneObject> _coneAim;
  Engine::Tween _tween;
  bool _stopped = true;
  Engine::Vector3 _aimOKDirection{0.0f, 0.0f, 1.0f};
};

}  // namespace Skerrow
