#pragma once
// Connects clips to the objects below an animated root: one channel per animated property
// of one object, with the value it had before any animation took it (its rest value).
#include <string>
#include <vector>

#include "engine/anim/animation_clip.h"
#include "engine/core/object.h"
#include "engine/math/math.h"

namespace Engine {

class CanvasGroup;
class Graphic;
class RectTransform;
class SceneObject;

class AnimationBinder {
 public:
  /// Channels for each binding of `clip` (-1 where the path names no object).
  std::vector<int> BindClip(SceneObject& root, const AnimationClip& clip);
  int ChannelCount() const { return static_cast<int>(_channels.size()); }
  float RestValue(int channel) const { return _channels[static_cast<size_t>(channel)].rest; }
  /// Rotations blend the short way round.
  bool IsAngle(int channel) const;
  bool IsSwitch(int channel) const;
  /// Writes one value per channel to the objects (those destroyed meanwhile are skipped);
  /// with `written`, only the channels it marks.
  void Apply(const std::vector<float>& values, const std::vector<bool>* written = nullptr);
  /// Forgets every channel (the next BindClip starts over from the objects as they are).
  void Clear();

 private:
  struct Target {
    Ref<SceneObject> object;
    Vector3 restEuler{0.0f};  // unanimated axes keep these, so Euler angles never flip
    Ref<CanvasGroup> group;
    Ref<RectTransform> rect;
    Ref<Graphic> graphic;
    std::vector<int> channels;
  };
  struct Channel {
    int target;
    AnimatedProperty property;
    float rest;
  };
  int Bind(SceneObject& root, const std::string& path, AnimatedProperty property);
  float Read(const Target& target, AnimatedProperty property) const;
  void ApplyTarget(Target& target, const std::vector<float>& values, const std::vector<bool>* written);

  std::vector<Target> _targets;
  std::vector<Channel> _channels;
};

}  // namespace Engine
