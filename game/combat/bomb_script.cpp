#include "game/combat/bomb_script.h"

#include <algorithm>

#include "engine/core/random.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_object.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/particle_system.h"
#include "framework/audio/audio_helper.h"
#include "framework/utils/scene_object_extensions.h"
#include "game/combat/custom_gravity_scale.h"
#include "game/combat/trajectory_helper.h"
#include "game/config/sound_names.h"
#include "game/config/template_factory.h"

namespace Skerrow {

void BombScript::Awake() { _rigidbody = GetComponent<Engine::Rigidbody>(); }

void BombScript::SetThrowAngle(float degrees) { _throwAngle = std::clamp(degrees, 0.0f, 89.0f); }

void BombScript::SetTrails(Engine::SceneObject* perfectTrail, Engine::SceneObject* normalTrail) {
  _perfectTrail = perfectTrail;
  _normalTrail = normalTrail;
}

void BombScript::Throw(const Engine::Vector3& destination, AimTier aimTier, Callback<> onExploded) {
  _aimTier = aimTier;
  const bool perfect = aimTier == AimTier::Perfect;
  if (_perfectTrail) _perfectTrail->SetActive(perfect);
  if (_normalTrail) _normalTrail->SetActive(!perfect);
  Throw(destination, std::move(onExploded));
}

void BombScript::Throw(const Engine::Vector3& destination, Callback<> onExploded) {
  OnExploded += onExploded;
  const auto* customGravity = GetComponent<CustomGravityScale>();
  const Engine::Vector3 g = Engine::Physics::Gravity() * (customGravity ? customGravity->GravityScale() : 1.0f);
  _rigidbody->SetVelocity(TrajectoryHelper::HitTargetByAngle(CacheNode().Position(), destination, g, _throwAngle));
  _rigidbody->SetAngularVelocity(Engine::Random::InsideUnitSphere() * 10.0f);
}

void BombScript::OnCollisionEnter(const Engine::Collision&) { Explode(); }

void BombScript::Update() {
  if (CacheNode().Position().y <= OceanY) Explode();
}

void BombScript::Explode() {
  if (_exploded) return;
  _exploded = true;
  if (OnExploded) OnExploded.Invoke();
  KestFramework::AudioHelper::PlaySound(SoundNames::Explosion(_aimTier));
  const Engine::Template& effect =
      _aimTier == AimTier::Perfect ? TemplateFactory::FXPerfectExplosion() : TemplateFactory::FXNormalExplosion();
  Engine::SceneObject* fx = KestFramework::SceneObjectExtensions::CreateRelative(effect, &CacheNode());
  for (Engine::ParticleSystem* particles : fx->GetComponentsInChildren<Engine::ParticleSystem>(true)) particles->Play();
  Engine::Destroy(&CacheSceneObject());
}

}  // namespace Skerrow
