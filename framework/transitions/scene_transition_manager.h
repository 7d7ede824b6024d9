#pragma once
// Every scene change goes through here: the screen is covered by the "FadeIn" clip, the next
// scene loads behind the cover and may activate only once the cover has stood for
// FadeInDuration + LoadingDuration real seconds, then the "FadeOut" clip uncovers it.
//
//   SceneTransitionManager::LoadScene(GameConstants::SceneMainIndex);
//
// The manager is cloned from SceneTransitionConfig's template on first use, survives scene
// loads and hides itself between transitions. A request made during a transition is dropped.
#include <memory>
#include <string>

#include "engine/anim/animation_player.h"
#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/tween/tween.h"
#include "framework/core/cached_behaviour.h"
#include "framework/state/state_machine.h"

namespace KestFramework {

class SceneTransitionManager : public CachedBehaviour {
 public:
  enum class State { Idle = 0, FadeIn = 1, Loading = 2, FadeOut = 3 };

  static inline const std::string StrFadeIn = "FadeIn";
  static inline const std::string StrFadeOut = "FadeOut";

  /// Starts a transition to the scene with build index `sceneIndex` (creating the manager on
  /// first use), unless one is running. Throws std::out_of_range for an unknown scene.
  static void LoadScene(int sceneIndex);
  /// The same for the active scene.
  static void ReloadScene();
  /// Creates the manager if there is none, and shows it. Throws std::logic_error when the
  /// configured template is unknown or lacks the manager, the animation player or a clip.
  static void LazyInit();
  /// The live manager, or nullptr before the first transition.
  static SceneTransitionManager* Instance() { return _instance.Get(); }

  /// Starts a transition to `sceneIndex` unless one is running.
  void Load(int sceneIndex);
  /// Load with the active scene's build index.
  void Reload();
  /// The phase the manager is in.
  State CurrentState() const { return _stateMachine.CurrentState(); }

  void Update() override;
  void OnDestroy() override;

 private:
  void Init();
  void State_OnFadeInStart();
  void State_OnLoadingUpdate();
  void State_OnFadeOutStart();
  void PlayClip(const std::string& clip, float speed);

  static inline Engine::Ref<SceneTransitionManager> _instance;

  float _fadeInAnimSpeed = 1.0f;
  float _fadeOutAnimSpeed = 1.0f;
  int _sceneIndex = 0;
  std::shared_ptr<Engine::SceneLoadOperation> _sceneAsync;
  Engine::Ref<Engine::AnimationPlayer> _animaton;
  StateMachine<State> _stateMachine;
  Engine::Tween _tween;
};

}  // namespace KestFramework
