#include "framework/audio/sound_bank.h"

#include <cstdio>
#include <fstream>
#include <iterator>

#include "engine/audio/adpcm_loop.h"
#include "engine/audio/score_synth.h"
#include "engine/core/resources.h"
#include "framework/audio/sound_assets.h"

namespace KestFramework {

void SoundBank::AddEffects(const std::vector<Engine::EffectPreset>& presets, int sampleRate) {
  for (const Engine::EffectPreset& preset : presets)
    _effects[preset.name] = Engine::EffectSynth::MakeClip(preset, sampleRate)->To16Bit();
}

void SoundBank::AddMusic(const std::string& assetPath, int sampleRate) {
  Engine::Score score = SoundAssets::LoadScore(assetPath);
  static bool told = false;
  auto silent = [&](const std::string& why) {
    if (!told) std::fprintf(stderr, "skerrow: %s; the music is silent\n", why.c_str());
    told = true;
  };
  // Without the synthesiser (the browser's build) or a SoundFont, the loop rendered ahead of
  // time by the same synthesiser plays, when the build ships one.
  auto rendered = [&](const std::string& why) {
    const std::filesystem::path path = Engine::Resources::PathOf(assetPath, RenderedLoopExtension);
    std::ifstream in(path, std::ios::binary);
    if (!in) return silent(why);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    try {
      _music[score.name] = Engine::AdpcmLoop::Decode(score.name, bytes)->To16Bit();
    } catch (const Engine::AudioError& error) {
      silent(path.string() + ": " + error.what());
    }
  };
  if (!Engine::ScoreSynth::Available()) return rendered("this build has no music synthesiser (FluidSynth)");
  auto soundFont = Engine::ScoreSynth::FindSoundFont();
  if (!soundFont) return rendered("no General MIDI SoundFont (install timgm6mb-soundfont, or set SKERROW_SOUNDFONT)");
  try {
    _music[score.name] = Engine::ScoreSynth::Render(score, *soundFont, sampleRate)->To16Bit();
  } catch (const Engine::AudioError& error) {
    silent(error.what());
  }
}

Engine::AudioClipPtr SoundBank::Effect(const std::string& name) const {
  auto found = _effects.find(name);
  return found == _effects.end() ? nullptr : found->second;
}

Engine::AudioClipPtr SoundBank::Music(const std::string& name) const {
  auto found = _music.find(name);
  return found == _music.end() ? nullptr : found->second;
}

}  // namespace KestFramework
