#include "framework/audio/audio_helper.h"

#include "engine/core/scene_object.h"

namespace KestFramework {

AudioManager& AudioHelper::Instance() {
  if (!_instance) _instance = Engine::SceneObject::Create(AudioManager::TypeName)->AddComponent<AudioManager>();
  return *_instance;
}

}  // namespace KestFramework
