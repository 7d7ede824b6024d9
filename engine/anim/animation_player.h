#pragma once
// The legacy player: named clips played one at a time by name, each with its own speed and
// time. Playing a clip stops the others (their poses stay as they were left); a clip that
// does not loop stops at its end, its last pose held. Only the properties the playing clip
// keys are written.
//
//   player->AddClip(fadeIn);                       // a clip named "FadeIn"
//   player->SetSpeed("FadeIn", clipLength / 0.2f);  // plays in exactly 0.2 s
//   player->Play("FadeIn");
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/animated_component.h"
#include "engine/anim/animation_binder.h"
#include "engine/anim/animation_clip.h"

namespace Engine {

class AnimationPlayer : public AnimatedComponent {
 public:
  /// Adds a clip under its own name, replacing one of the same name.
  void AddClip(AnimationClipPtr clip);
  /// The clip of that name, nullptr when there is none.
  const AnimationClip* GetClip(std::string_view name) const;
  /// Seconds of the named clip at speed 1; 0 when there is none.
  float ClipLength(std::string_view name) const;
  int ClipCount() const { return static_cast<int>(_states.size()); }

  /// Plays the clip, stopping the others. A clip still playing goes on where it is; one that
  /// stopped starts over (from its end when its speed is negative). False for an unknown name.
  bool Play(std::string_view name);
  /// Stops every clip (its time goes back to the start; the pose stays).
  void Stop();
  void Stop(std::string_view name);
  bool IsPlaying() const;
  bool IsPlaying(std::string_view name) const;

  /// Playback speed of the named clip (1 by default; negative plays backwards). Kept across plays.
  float Speed(std::string_view name) const;
  void SetSpeed(std::string_view name, float speed);
  /// Seconds into the named clip.
  float Time(std::string_view name) const;
  void SetTime(std::string_view name, float time);

  void Advance(float deltaTime) override;

 private:
  struct ClipState {
    AnimationClipPtr clip;
    std::vector<int> channels;  // per binding; bound on first play
    bool bound = false;
    bool playing = false;
    float speed = 1.0f;
    float time = 0.0f;
  };
  ClipState* Find(std::string_view name);
  const ClipState* Find(std::string_view name) const;
  void Write(ClipState& state, float clipTime);

  std::vector<ClipState> _states;
  AnimationBinder _binder;
  std::vector<float> _values;
  std::vector<bool> _written;
};

}  // namespace Engine
