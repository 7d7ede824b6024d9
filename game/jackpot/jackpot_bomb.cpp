#include "game/jackpot/jackpot_bomb.h"

#include "engine/core/random.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_object.h"
#include "engine/physics/collision.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/particle_system.h"
#include "framework/events/messenger.h"
#include "framework/utils/scene_object_extensions.h"
#include "game/combat/custom_gravity_scale.h"
#include "game/combat/trajectory_helper.h"
#include "game/config/template_factory.h"
#include "game/jackpot/jackpot_piece.h"
#include "game/jackpot/jackpot_thrower.h"

namespace Skerrow {

void JackpotBomb::Awake() { _rigidbody = GetComponent<Engine::Rigidbody>(); }

void JackpotBomb::Throw(const Engine::Vector3& destination, Callback<> onExploded) {
  if (onExploded) OnExploded += onExploded;
  const auto* customGravity = GetComponent<CustomGravityScale>();
  const Engine::Vector3 g = Engine::Physics::Gravity() * (customGravity ? customGravity->GravityScale() : 1.0f);
  if (Engine::Rigidbody* body = _rigidbody.Get()) {
    body->SetVelocity(TrajectoryHelper::HitTargetByAngle(CacheNode().Position(), destination, g, _throwAngle));
    body->SetAngularVelocity(Engine::Random::InsideUnitSphere() * 10.0f);
  }
}

void JackpotBomb::OnCollisionEnter(const Engine::Collision& collision) {
  if (_exploded) return;
  Engine::SceneObject* other = collision.sceneObject.Get();
  // Leaving the hand is not a landing: whatever belongs to the thrower holding it is ignored.
  const auto* thrower = GetComponentInParent<JackpotThrower>();
  if (other && thrower && other->GetComponentInParent<JackpotThrower>() == thrower) return;
  if (JackpotPiece* piece = other ? other->GetComponentInParent<JackpotPiece>() : nullptr) {
    piece->Blink();
    _piece = piece->Piece();
  }
  Explode();
}

void JackpotBomb::Update() {
  if (CacheNode().Position().y <= OceanY) Explode();
}

void JackpotBomb::Explode() {
  if (_exploded) return;
  _exploded = true;
  if (OnExploded) OnExploded.Invoke();
  Engine::SceneObject* fx =
      KestFramework::SceneObjectExtensions::CreateRelative(TemplateFactory::FXPerfectExplosion(), &CacheNode());
  for (Engine::ParticleSystem* particles : fx->GetComponentsInChildren<Engine::ParticleSystem>(true)) particles->Play();
  const JackpotBoard::Piece* landed = _piece ? &*_piece : nullptr;
  KestFramework::Messenger::Broadcast(KestFramework::GameEvent::Jackpot_Hit, landed);
  Engine::Destroy(&CacheSceneObject());
}

}  // namespace Skerrow
