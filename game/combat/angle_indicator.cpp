#include "game/combat/angle_indicator.h"

#include "engine/core/random.h"
#include "engine/core/scene_object.h"
#include "engine/render/ground_cone.h"
#include "engine/render/material.h"
#include "engine/tween/node_tweens.h"
#include "framework/events/messenger.h"
#include "framework/utils/node_extensions.h"
#include "game/config/game_config.h"
#include "game/config/gameplay_config.h"

namespace Skerrow {

using KestFramework::GameEvent;
using KestFramework::Messenger;

void AngleIndicator::SetParts(Engine::Node* indicator, Engine::GroundCone* coneBase, Engine::SceneObject* coneAim) {
  _indicator = indicator;
  _coneBase = coneBase;
  _coneAim = coneAim;
}

void AngleIndicator::Awake() { UpdateRenderer(); }

void AngleIndicator::OnDestroy() { _tween.Kill(); }

void AngleIndicator::UpdateRenderer() {
  if (_coneBase) _coneBase->SetAngle(GameplayConfig::AimAngle());
  if (_coneAim)
    if (auto* sector = _coneAim->GetComponent<Engine::GroundCone>())
      sector->GetMaterial()->SetFloat("_Expand", GameplayConfig::AimAngleOK() / 360.0f);
}

void AngleIndicator::Construct(const Engine::Vector3& aimDirection, const Engine::Vector3& aimOKDirection,
                               EnemyType enemyLevel) {
  _aimOKDirection = aimOKDirection;
  if (Engine::Node* coneParent = _coneBase->GetNode().Parent())
    coneParent->SetRotation(Engine::LookRotation(aimDirection, Engine::Vec3::Up));
  if (Engine::Node* sectorParent = _coneAim->GetNode().Parent())
    sectorParent->SetRotation(Engine::LookRotation(aimOKDirection, Engine::Vec3::Up));
  _stopped = false;
  PlayIndicator(enemyLevel);
}

void AngleIndicator::PlayIndicator(EnemyType enemyLevel) {
  const float angle = GameplayConfig::AimAngle();
  const float speed = GameConfig::GetAngleIndicatorSpeed(enemyLevel);
  const float swing = angle / speed;

  // From the cone's left edge across to its right edge and back.
  Engine::Node& needle = *_indicator;
  if (Engine::Node* coneParent = _coneBase->GetNode().Parent()) needle.SetRotation(coneParent->Rotation());
  KestFramework::NodeExtensions::RotateAroundY(needle, -angle * 0.5f);

  _tween.Kill();
  _tween = Engine::NodeTweens::Rotate(needle, Engine::Vector3(0.0f, needle.EulerAngles().y + angle, 0.0f), swing,
                                      Engine::RotateMode::ShortestWay)
               .SetEase(Engine::Ease::InOutSine)
               .SetLoops(-1, Engine::LoopType::Yoyo);
  _tween.Goto(Engine::Random::Range(0.0f, swing), true);  // each aim starts somewhere along the swing
}

void AngleIndicator::GameEvent_InputFire() {
  if (_stopped) return;
  _tween.Kill();
  _stopped = true;
  const float off = Engine::Angle(_aimOKDirection, _indicator->Forward());
  Messenger::Broadcast(GameEvent::Aim_Angle, off <= GameplayConfig::AimAngleOK() * 0.5f ? AimTier::OK : AimTier::Miss);
}

}  // namespace Skerrow
