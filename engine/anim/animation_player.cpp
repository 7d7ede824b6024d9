#include "engine/anim/animation_player.h"

#include "engine/core/scene_object.h"

namespace Engine {

AnimationPlayer::ClipState* AnimationPlayer::Find(std::string_view name) {
  for (ClipState& state : _states)
    if (state.clip->Name() == name) return &state;
  return nullptr;
}

const AnimationPlayer::ClipState* AnimationPlayer::Find(std::string_view name) const {
  return const_cast<AnimationPlayer*>(this)->Find(name);
}

void AnimationPlayer::AddClip(AnimationClipPtr clip) {
  if (!clip) return;
  ClipState state;
  state.clip = std::move(clip);
  if (ClipState* existing = Find(state.clip->Name()))
    *existing = std::move(state);
  else
    _states.push_back(std::move(state));
}

const AnimationClip* AnimationPlayer::GetClip(std::string_view name) const {
  const ClipState* state = Find(name);
  return state ? state->clip.get() : nullptr;
}

float AnimationPlayer::ClipLength(std::string_view name) const {
  const AnimationClip* clip = GetClip(name);
  return clip ? clip->Length() : 0.0f;
}

bool AnimationPlayer::Play(std::string_view name) {
  ClipState* target = Find(name);
  if (!target) return false;
  for (ClipState& state : _states)
    if (&state != target && state.playing) {
      state.playing = false;
      state.time = 0.0f;
    }
  if (!target->playing) {
    target->playing = true;
    target->time = target->speed < 0.0f ? target->clip->Length() : 0.0f;
    Write(*target, target->clip->WrapTime(target->time));  // the first pose shows at once
  }
  return true;
}

void AnimationPlayer::Stop() {
  for (ClipState& state : _states) {
    state.playing = false;
    state.time = 0.0f;
  }
}

void AnimationPlayer::Stop(std::string_view name) {
  if (ClipState* state = Find(name)) {
    state->playing = false;
    state->time = 0.0f;
  }
}

bool AnimationPlayer::IsPlaying() const {
  for (const ClipState& state : _states)
    if (state.playing) return true;
  return false;
}

bool AnimationPlayer::IsPlaying(std::string_view name) const {
  const ClipState* state = Find(name);
  return state && state->playing;
}

float AnimationPlayer::Speed(std::string_view name) const {
  const ClipState* state = Find(name);
  return state ? state->speed : 1.0f;
}

void AnimationPlayer::SetSpeed(std::string_view name, float speed) {
  if (ClipState* state = Find(name)) state->speed = speed;
}

float AnimationPlayer::Time(std::string_view name) const {
  const ClipState* state = Find(name);
  return state ? state->time : 0.0f;
}

void AnimationPlayer::SetTime(std::string_view name, float time) {
  if (ClipState* state = Find(name)) state->time = time;
}

void AnimationPlayer::Advance(float deltaTime) {
  for (ClipState& state : _states) {
    if (!state.playing) continue;
    const AnimationClip& clip = *state.clip;
    state.time += deltaTime * state.speed;
    bool ended = clip.IsFinishedAt(state.time, state.speed < 0.0f);
    // An ending clip lands exactly on its last pose, so a fade always finishes.
    Write(state, clip.WrapTime(state.time));
    if (ended) {
      state.playing = false;
      state.time = 0.0f;
    }
  }
}

void AnimationPlayer::Write(ClipState& state, float clipTime) {
  if (!state.bound) {
    state.channels = _binder.BindClip(GetSceneObject(), *state.clip);
    state.bound = true;
  }
  size_t count = static_cast<size_t>(_binder.ChannelCount());
  _values.resize(count, 0.0f);
  _written.assign(count, false);
  for (int channel : state.channels)
    if (channel >= 0) _written[static_cast<size_t>(channel)] = true;
  state.clip->Sample(clipTime, state.channels, _values);
  _binder.Apply(_values, &_written);
}

}  // namespace Engine
