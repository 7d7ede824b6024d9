#include "framework/transitions/scene_transition_manager.h"

#include <stdexcept>
#include <string>

#include "framework/transitions/scene_transition_config.h"
#include "framework/utils/scene_object_extensions.h"

namespace KestFramework {

namespace {
// A clip of length L played at speed L / d lasts d seconds; a zero duration shows its end at once.
float SpeedFor(float clipLength, float duration) {
  constexpr float Instant = 1e6f;
  return duration > 0.0f ? clipLength / duration : Instant;
}
}  // namespace

void SceneTransitionManager::LoadScene(int sceneIndex) {
  LazyInit();
  _instance->Load(sceneIndex);
}

void SceneTransitionManager::ReloadScene() {
  LazyInit();
  _instance->Reload();
}

void SceneTransitionManager::LazyInit() {
  if (!_instance) {
    const Engine::Template& transition = SceneTransitionConfig::Template();
    if (!transition.IsValid())
      throw std::logic_error("scene transition template '" + transition.Name() +
                             "' (KestFramework.SceneTransitionConfig) is not registered");
    Engine::SceneObject* clone = SceneObjectExtensions::Create(transition, nullptr, true);
    SceneTransitionManager* manager = clone->GetComponent<SceneTransitionManager>();
    if (!manager) {
      Engine::DestroyImmediate(clone);
      throw std::logic_error("scene transition template '" + transition.Name() + "' has no SceneTransitionManager");
    }
    try {
      manager->Init();
    } catch (...) {
      Engine::DestroyImmediate(clone);
      throw;
    }
    _instance = manager;
  }
  _instance->CacheSceneObject().SetActive(true);
}

void SceneTransitionManager::Init() {
  _animaton = GetComponentInChildren<Engine::AnimationPlayer>(true);
  const std::string name = CacheSceneObject().Name();
  if (!_animaton) throw std::logic_error("scene transition '" + name + "' has no animation player");
  for (const std::string* clip : {&StrFadeIn, &StrFadeOut})
    if (!_animaton->GetClip(*clip))
      throw std::logic_error("scene transition '" + name + "' has no \"" + *clip + "\" clip");
  _fadeInAnimSpeed = SpeedFor(_animaton->ClipLength(StrFadeIn), SceneTransitionConfig::FadeInDuration());
  _fadeOutAnimSpeed = SpeedFor(_animaton->ClipLength(StrFadeOut), SceneTransitionConfig::FadeOutDuration());
  Engine::Runtime::Current().DontDestroyOnLoad(&CacheSceneObject());

  _stateMachine.AddState(State::FadeIn, [this] { State_OnFadeInStart(); });
  _stateMachine.AddState(State::Loading, {}, [this] { State_OnLoadingUpdate(); });
  _stateMachine.AddState(State::FadeOut, [this] { State_OnFadeOutStart(); });
  _stateMachine.AddState(State::Idle);
  _stateMachine.ChangeState(State::Idle);
}

void SceneTransitionManager::Load(int sceneIndex) {
  if (_stateMachine.CurrentState() != State::Idle) return;
  // Checked before leaving Idle: a bad index must not leave the manager stuck mid-transition.
  if (!Engine::Registry::HasScene(sceneIndex))
    throw std::out_of_range("SceneTransitionManager: no scene with build index " + std::to_string(sceneIndex));
  _sceneIndex = sceneIndex;
  _stateMachine.ChangeState(State::FadeIn);
}

void SceneTransitionManager::Reload() { Load(Engine::Runtime::Current().ActiveSceneIndex()); }

void SceneTransitionManager::Update() { _stateMachine.Update(); }

void SceneTransitionManager::State_OnFadeInStart() {
  _sceneAsync = Engine::Runtime::Current().LoadSceneAsync(_sceneIndex);
  _sceneAsync->allowSceneActivation = false;
  PlayClip(StrFadeIn, _fadeInAnimSpeed);
  _tween.Kill();
  // Real time, so slow motion cannot stretch the cover.
  _tween = Engine::Tween::DelayedCall(
      SceneTransitionConfig::FadeInDuration() + SceneTransitionConfig::LoadingDuration(),
      [this] {
        _stateMachine.ChangeState(State::Loading);
        _sceneAsync->allowSceneActivation = true;
      },
      true);
}

void SceneTransitionManager::State_OnLoadingUpdate() {
  if (_sceneAsync && _sceneAsync->isDone) _stateMachine.ChangeState(State::FadeOut);
}

void SceneTransitionManager::State_OnFadeOutStart() {
  PlayClip(StrFadeOut, _fadeOutAnimSpeed);
  _tween.Kill();
  _tween = Engine::Tween::DelayedCall(
      SceneTransitionConfig::FadeOutDuration(),
      [this] {
        _stateMachine.ChangeState(State::Idle);
        CacheSceneObject().SetActive(false);
      },
      true);
}

void SceneTransitionManager::PlayClip(const std::string& clip, float speed) {
  _animaton->SetSpeed(clip, speed);
  _animaton->Play(clip);
}

void SceneTransitionManager::OnDestroy() {
  _tween.Kill();
  if (_instance.Get() == this) _instance.Reset();
}

}  // namespace KestFramework
