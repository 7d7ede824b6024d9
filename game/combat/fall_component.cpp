#include "game/combat/fall_component.h"

#include "engine/core/node.h"
#include "engine/core/scene_object.h"
#include "engine/physics/rigidbody.h"
#include "framework/audio/audio_helper.h"
#include "game/combat/bomb_script.h"
#include "game/config/sound_names.h"

namespace Skerrow {

void FallComponent::Awake() {
  _rigidbody = GetComponentInParent<Engine::Rigidbody>();
  SetEnabled(false);
}

void FallComponent::Update() {
  if (!_rigidbody) return;
  // The splash of the body reaching the sea, once.
  const bool underwater = CacheNode().Position().y <= BombScript::OceanY;
  if (underwater && !_splashed) KestFramework::AudioHelper::PlaySound(SoundNames::Splash);
  _splashed = _splashed || underwater;
  const Engine::Vector3 velocity = _rigidbody->Velocity();
  // Standing still there is no way to point: keep the last facing.
  if (glm::length(velocity) < Engine::Epsilon) return;
  CacheNode().SetForward(Engine::Normalized(velocity));
}

}  // namespace Skerrow
