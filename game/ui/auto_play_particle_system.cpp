#include "game/ui/auto_play_particle_system.h"

#include "engine/core/scene_object.h"
#include "engine/render/particle_system.h"

namespace Skerrow {

void AutoPlayParticleSystem::Awake() {
  for (Engine::ParticleSystem* particles : GetSceneObject().GetComponentsInChildren<Engine::ParticleSystem>(true))
    particles->Play();
}

}  // namespace Skerrow
