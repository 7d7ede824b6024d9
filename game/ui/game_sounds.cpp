#include "game/ui/game_sounds.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <map>
#include <mutex>

#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/core/resources.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_object.h"
#include "engine/ui/button.h"
#include "framework/audio/audio_helper.h"
#include "framework/audio/sound_assets.h"
#include "framework/events/bus_subscription.h"
#include "game/combat/power_indicator.h"
#include "game/config/sound_names.h"
#include "game/flow/game_constants.h"

namespace Skerrow {

using KestFramework::AudioHelper;
using KestFramework::GameEvent;

void GameSounds::Init() { Engine::SceneObject::Create(TypeName)->AddComponent<GameSounds>(); }

std::vector<Engine::EffectPreset> GameSounds::LoadPresets() {
  std::vector<Engine::EffectPreset> presets = KestFramework::SoundAssets::LoadEffects(EffectsAsset);
  for (const char* name : SoundNames::All) {
    bool found = false;
    for (const Engine::EffectPreset& preset : presets) found = found || preset.name == name;
    if (!found)
      throw Engine::AssetError(Engine::Resources::PathOf(EffectsAsset, ".json").string() + ": no effect named '" +
                               name + "', which the game plays");
  }
  return presets;
}

const KestFramework::SoundBank& GameSounds::Bank(int sampleRate) {
  // Made once a process: the music takes a moment to render, and every scene and test shares it.
  // A game with a device has it made on a thread of its own (see AwaitBank).
  static std::mutex making;
  const std::lock_guard<std::mutex> lock(making);
  static std::map<int, std::unique_ptr<KestFramework::SoundBank>> banks;
  std::unique_ptr<KestFramework::SoundBank>& bank = banks[sampleRate];
  if (!bank) {
    auto made = std::make_unique<KestFramework::SoundBank>();
    made->AddEffects(LoadPresets(), sampleRate);
    made->AddMusic(IslandsMusic, sampleRate);
    made->AddMusic(JackpotMusic, sampleRate);
    bank = std::move(made);
  }
  return *bank;
}

const char* GameSounds::MusicOf(int buildIndex) {
  return buildIndex == GameConstants::SceneJackpotIndex ? JackpotMusic : IslandsMusic;
}

void GameSounds::Awake() {
  Engine::Runtime& runtime = Engine::Runtime::Current();
  runtime.DontDestroyOnLoad(&CacheSceneObject());
  runtime.GetSystem<Engine::AudioSystem>().EnsureDevice();
  // Checked at once, heard or not: a broken asset is said at start-up.
  LoadPresets();
  Engine::Button::SetAnyClickListener([] { AudioHelper::PlaySound(SoundNames::Click); });
  // The bus empties at every scene load, just before this listener runs: subscribe again.
  _sceneLoadedListener = runtime.AddSceneLoadedListener([this](int buildIndex) { OnSceneLoaded(buildIndex); });
  OnSceneLoaded(runtime.ActiveSceneIndex());
  AwaitBank();
}

void GameSounds::Update() { AwaitBank(); }

void GameSounds::AwaitBank() {
  if (_bank || _silent) return;
  Engine::AudioMixer& mixer = Engine::AudioMixer::Instance();
  if (!_rendering.valid()) {
    if (mixer.Opening()) return;
    // Without a device nothing would be heard: nothing is rendered.
    if (!mixer.IsAudible()) {
      _silent = true;
      return;
    }
    const int rate = mixer.DeviceRate();
#ifndef __EMSCRIPTEN__
    // The music takes a quarter of a second to render: the splash goes on meanwhile.
    if (mixer.HasDevice()) {
      _rendering = std::async(std::launch::async, [rate] { return &Bank(rate); });
      return;
    }
#endif
    // Off line (tests, files) there is no frame to keep smooth, and a page has no thread to
    // spare (nor music to render): made here and now.
    return UseBank(Bank(rate));
  }
  if (_rendering.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
  UseBank(*_rendering.get());
}

void GameSounds::UseBank(const KestFramework::SoundBank& bank) {
  _bank = &bank;
  KestFramework::AudioManager& manager = AudioHelper::Instance();
  for (const auto& [name, clip] : _bank->Effects()) manager.AddSound(name, clip);
  PlaySceneMusic(Engine::Runtime::Current().ActiveSceneIndex());
}

void GameSounds::PlaySceneMusic(int buildIndex) {
  if (!_bank) return;
  const std::string asset = MusicOf(buildIndex);
  AudioHelper::Instance().CrossFadeMusic(_bank->Music(asset.substr(asset.rfind('/') + 1)), MusicFadeSeconds);
}

void GameSounds::OnDestroy() {
  _bus.Release();
  StopSweep();
  Engine::Button::SetAnyClickListener(nullptr);
  Engine::Runtime::Current().RemoveSceneLoadedListener(_sceneLoadedListener);
}

void GameSounds::OnSceneLoaded(int buildIndex) {
  Subscribe();
  _aiming = false;
  StopSweep();
  PlaySceneMusic(buildIndex);
}

// The bus has just emptied itself for the new scene: what this held is gone, so it lets go
// and subscribes afresh.
void GameSounds::Subscribe() {
  _bus.Release();
  _bus.AddSignal(GameEvent::Player_Turn, this, &GameSounds::GameEvent_OnTurn);
  _bus.AddSignal(GameEvent::Jackpot_Turn, this, &GameSounds::GameEvent_OnTurn);
  _bus.AddSignal(GameEvent::Input_FireDown, this, &GameSounds::GameEvent_OnFireDown);
  _bus.AddSignal(GameEvent::Input_FireUp, this, &GameSounds::GameEvent_OnFireUp);
  _bus.AddSignal(GameEvent::Aim_Power, this, &GameSounds::GameEvent_OnThrow);
  _bus.AddSignal(GameEvent::Jackpot_Aim, this, &GameSounds::GameEvent_OnThrow);
  _bus.AddSignal(GameEvent::Enemy_Attack, this, &GameSounds::GameEvent_OnEnemyAttack);
  _bus.AddSignal(GameEvent::Enemy_Dead, this, &GameSounds::GameEvent_OnEnemyDead);
  _bus.AddSignal(GameEvent::Jackpot_Hit, this, &GameSounds::GameEvent_OnJackpotHit);
  _bus.Add(GameEvent::Game_End, this, &GameSounds::GameEvent_OnGameEnd);
}

float GameSounds::SweepPitch(float power) { return std::exp2(std::clamp(power, 0.0f, 1.0f)); }

void GameSounds::LateUpdate() {
  Engine::AudioSource* sweep = _sweep.Get();
  PowerIndicator* indicator = _powerIndicator.Get();
  if (sweep && indicator) sweep->SetPitch(SweepPitch(indicator->Power()));
}

void GameSounds::GameEvent_OnTurn() { _aiming = true; }

void GameSounds::GameEvent_OnFireDown() {
  if (!_aiming || _sweep) return;
  if (Engine::AudioSource* sweep = AudioHelper::PlaySound(SoundNames::PowerSweep)) {
    sweep->SetLoop(true);
    _sweep = sweep;
    // The jackpot's board has no such bar: its sweep keeps one pitch.
    _powerIndicator = Engine::Runtime::Current().FindObjectOfType<PowerIndicator>();
    LateUpdate();
  }
}

// The power bar hears the release first and throws at once: the release's click usually
// comes with the throw, and here only when a release threw nothing.
void GameSounds::GameEvent_OnFireUp() {
  if (StopSweep()) AudioHelper::PlaySound(SoundNames::Release);
}

bool GameSounds::StopSweep() {
  Engine::AudioSource* sweep = _sweep.Get();
  _sweep.Reset();
  _powerIndicator.Reset();
  if (!sweep) return false;
  // The player goes back to the pool, which plays one-shots at their own pitch.
  sweep->SetLoop(false);
  sweep->SetPitch(1.0f);
  sweep->Stop();
  return true;
}

void GameSounds::GameEvent_OnThrow() {
  _aiming = false;
  if (StopSweep()) AudioHelper::PlaySound(SoundNames::Release);
  AudioHelper::PlaySound(SoundNames::Throw);
}

void GameSounds::GameEvent_OnEnemyAttack() { AudioHelper::PlaySound(SoundNames::EnemyThrow); }

void GameSounds::GameEvent_OnEnemyDead() { AudioHelper::PlaySound(SoundNames::EnemyFall); }

void GameSounds::GameEvent_OnGameEnd(bool won) {
  _aiming = false;
  StopSweep();
  AudioHelper::PlaySound(won ? SoundNames::Win : SoundNames::Lose);
}

void GameSounds::GameEvent_OnJackpotHit() { AudioHelper::PlaySound(SoundNames::JackpotPayout); }

}  // namespace Skerrow
