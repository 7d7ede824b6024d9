#pragma once
// The scene transition's template: a full-screen cover above every other canvas, with the
// "FadeIn" and "FadeOut" clips on its canvas group. It also swallows taps while it stands.
namespace Content {

class TransitionCover {
 public:
  /// The name KestFramework.SceneTransitionConfig refers to.
  static constexpr const char* Name = "SceneTransition";
  /// Above the game's canvases and popups.
  static constexpr int SortOrder = 1000;
  /// Seconds of each clip at speed 1; the manager plays them in the configured durations.
  static constexpr float ClipLength = 1.0f;

  static void Register();
};

}  // namespace Content
