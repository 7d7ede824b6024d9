#include "engine/audio/score_synth.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>

#ifdef SKERROW_HAVE_FLUIDSYNTH
#include <dlfcn.h>
#include <fluidsynth.h>
#endif

namespace Engine {

std::optional<std::filesystem::path> ScoreSynth::FindSoundFont() {
  std::error_code error;
  if (const char* chosen = std::getenv("SKERROW_SOUNDFONT"); chosen && *chosen) {
    if (std::filesystem::is_regular_file(chosen, error)) return std::filesystem::path(chosen);
    return std::nullopt;
  }
  for (const char* candidate : {"/usr/share/sounds/sf2/TimGM6mb.sf2", "/usr/share/sounds/sf2/default-GM.sf2",
                                "/usr/share/sounds/sf2/FluidR3_GM.sf2", "/usr/share/soundfonts/default.sf2"})
    if (std::filesystem::is_regular_file(candidate, error)) return std::filesystem::path(candidate);
  return std::nullopt;
}

#ifdef SKERROW_HAVE_FLUIDSYNTH

bool ScoreSynth::Available() { return true; }

namespace {

// FluidSynth is opened only when music is made, not linked: it brings a dozen libraries of
// its own (GLib, JACK, PulseAudio, libsndfile and their codecs), and a game with no sound
// device, or a test, never makes music and so never maps them.
// One function a line: the formatter folds an X-macro list differently on each pass.
// clang-format off
#define SKERROW_FLUID_FUNCTIONS(X) \
  X(fluid_set_log_function)        \
  X(new_fluid_settings)            \
  X(delete_fluid_settings)         \
  X(fluid_settings_setnum)         \
  X(fluid_settings_setint)         \
  X(new_fluid_synth)               \
  X(delete_fluid_synth)            \
  X(fluid_synth_sfload)            \
  X(fluid_synth_set_gain)          \
  X(fluid_synth_program_change)    \
  X(fluid_synth_cc)                \
  X(fluid_synth_noteon)            \
  X(fluid_synth_noteoff)           \
  X(fluid_synth_write_float)
// clang-format on

struct FluidSynth {
#define SKERROW_FLUID_POINTER(name) decltype(&::name) name = nullptr;
  SKERROW_FLUID_FUNCTIONS(SKERROW_FLUID_POINTER)
#undef SKERROW_FLUID_POINTER
};

/// The library's functions, opened on first use and kept. Throws AudioError naming the
/// library and what the loader said when it is missing or lacks one of them.
const FluidSynth& OpenFluidSynth() {
  static const FluidSynth opened = [] {
    // The name the build linked against (its major version), then the unversioned one.
    void* library = nullptr;
    std::string tried;
    for (const char* name : {SKERROW_FLUIDSYNTH_LIBRARY, "libfluidsynth.so"}) {
      if ((library = dlopen(name, RTLD_NOW | RTLD_LOCAL))) break;
      tried += std::string(tried.empty() ? "" : "; ") + dlerror();
    }
    if (!library) throw AudioError("the music synthesiser (FluidSynth) cannot be loaded: " + tried);
    FluidSynth functions;
#define SKERROW_FLUID_LOOKUP(name)                                                    \
  functions.name = reinterpret_cast<decltype(functions.name)>(dlsym(library, #name)); \
  if (!functions.name) throw AudioError(std::string("the music synthesiser (FluidSynth) has no ") + #name);
    SKERROW_FLUID_FUNCTIONS(SKERROW_FLUID_LOOKUP)
#undef SKERROW_FLUID_LOOKUP
    return functions;
  }();
  return opened;
}

struct Event {
  size_t frame;
  bool on;
  int channel, key, velocity;
};

// FluidSynth reports into stderr by default; the game says what went wrong itself.
void QuietLog(int, const char*, void*) {}

}  // namespace

AudioClipPtr ScoreSynth::Render(const Score& score, const std::filesystem::path& soundFont, int sampleRate) {
  const FluidSynth& fluid = OpenFluidSynth();
  for (int level = FLUID_PANIC; level < LAST_LOG_LEVEL; ++level) fluid.fluid_set_log_function(level, QuietLog, nullptr);
  std::unique_ptr<fluid_settings_t, void (*)(fluid_settings_t*)> settings(fluid.new_fluid_settings(),
                                                                          fluid.delete_fluid_settings);
  if (!settings) throw AudioError(score.name + ": the synthesiser's settings cannot be made");
  fluid.fluid_settings_setnum(settings.get(), "synth.sample-rate", sampleRate);
  fluid.fluid_settings_setint(settings.get(), "synth.threadsafe-api", 0);
  fluid.fluid_settings_setint(settings.get(), "synth.cpu-cores", 1);
  std::unique_ptr<fluid_synth_t, void (*)(fluid_synth_t*)> synth(fluid.new_fluid_synth(settings.get()),
                                                                 fluid.delete_fluid_synth);
  if (!synth) throw AudioError(score.name + ": the synthesiser cannot be made");
  if (fluid.fluid_synth_sfload(synth.get(), soundFont.string().c_str(), 1) == FLUID_FAILED)
    throw AudioError(soundFont.string() + ": not a SoundFont the synthesiser can load");
  fluid.fluid_synth_set_gain(synth.get(), 0.5f);

  // Melodic tracks take channels 0..15 but 9, which General MIDI keeps for drums.
  std::vector<Event> events;
  const double framesPerBeat = 60.0 / score.tempo * sampleRate;
  int nextChannel = 0;
  for (const ScoreTrack& track : score.tracks) {
    int channel = 9;
    if (!track.drums) {
      if (nextChannel == 9) ++nextChannel;
      channel = nextChannel++ % 16;
      fluid.fluid_synth_program_change(synth.get(), channel, std::clamp(track.program, 0, 127));
    }
    fluid.fluid_synth_cc(synth.get(), channel, 7, std::clamp(track.volume, 0, 127));
    fluid.fluid_synth_cc(synth.get(), channel, 10, std::clamp(track.pan, 0, 127));
    for (const ScoreNote& note : track.notes) {
      auto on = static_cast<size_t>(std::llround(note.beat * framesPerBeat));
      auto off = static_cast<size_t>(std::llround((note.beat + note.length) * framesPerBeat));
      events.push_back({on, true, channel, note.key, std::clamp(note.velocity, 1, 127)});
      events.push_back({std::max(off, on + 1), false, channel, note.key, 0});
    }
  }
  // Offs before ons at the same frame, so a repeated key restarts instead of being cut.
  std::stable_sort(events.begin(), events.end(), [](const Event& a, const Event& b) {
    return a.frame != b.frame ? a.frame < b.frame : (!a.on && b.on);
  });

  const auto loopFrames = static_cast<size_t>(std::llround(score.beats * framesPerBeat));
  const size_t tailFrames = static_cast<size_t>(sampleRate) * 4;  // releases and reverb die out within it
  // The loop and its tail in buffers of their own: the tail wraps onto the loop's start
  // (what the second round of the loop would hear) without a copy of the whole loop.
  std::vector<float> loop(2 * loopFrames, 0.0f), tail(2 * tailFrames, 0.0f);
  size_t at = 0;
  size_t next = 0;
  while (at < loopFrames + tailFrames) {
    while (next < events.size() && events[next].frame <= at) {
      const Event& e = events[next++];
      if (e.on)
        fluid.fluid_synth_noteon(synth.get(), e.channel, e.key, e.velocity);
      else
        fluid.fluid_synth_noteoff(synth.get(), e.channel, e.key);
    }
    size_t until =
        next < events.size() ? std::min(events[next].frame, loopFrames + tailFrames) : loopFrames + tailFrames;
    if (at < loopFrames) until = std::min(until, loopFrames);  // a write stays in one buffer
    size_t count = std::min<size_t>(until - at, 4096);
    if (count == 0) continue;
    // The synthesiser renders in blocks of its own, so where the writes split does not change
    // the sound.
    std::vector<float>& into = at < loopFrames ? loop : tail;
    const size_t offset = at < loopFrames ? at : at - loopFrames;
    fluid.fluid_synth_write_float(synth.get(), static_cast<int>(count), into.data(), static_cast<int>(2 * offset), 2,
                                  into.data(), static_cast<int>(2 * offset + 1), 2);
    at += count;
  }
  for (size_t i = 0; i < tail.size(); ++i) loop[i % loop.size()] += tail[i];
  tail = {};
  float peak = 0.0f;
  for (float s : loop) peak = std::max(peak, std::abs(s));
  if (peak > 0.0f) {
    const float scale = std::clamp(score.volume, 0.0f, 1.0f) / peak;
    for (float& s : loop) s *= scale;
  }
  return std::make_shared<const AudioClip>(score.name, std::move(loop), 2, sampleRate);
}

#else

bool ScoreSynth::Available() { return false; }

AudioClipPtr ScoreSynth::Render(const Score& score, const std::filesystem::path&, int) {
  throw AudioError(score.name + ": this build has no music synthesiser (FluidSynth)");
}

#endif

}  // namespace Engine
