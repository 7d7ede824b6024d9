#pragma once
// Music from a score: tracks of notes on General MIDI instruments, played by a SoundFont
// synthesiser (FluidSynth) off line into a clip that loops without a seam. The tail that rings
// past the loop's end (releases, reverb) is folded back onto its start, where the next round
// would hear it.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace Engine {

struct ScoreNote {
  /// Beats from the loop's start, and how long the key is held.
  double beat = 0.0;
  double length = 1.0;
  int key = 60;  // MIDI key: 60 is middle C
  int velocity = 90;
};

struct ScoreTrack {
  std::string name;
  /// General MIDI program 0..127 (ignored for drums, which play on the percussion channel).
  int program = 0;
  bool drums = false;
  int volume = 100;  // channel volume, 0..127
  int pan = 64;      // 0 left, 64 centre, 127 right
  std::vector<ScoreNote> notes;
};

struct Score {
  std::string name;
  double tempo = 110.0;  // beats per minute
  double beats = 32.0;   // length of the loop
  /// Peak level of the rendered loop, 0 to 1 (music sits under the effects).
  float volume = 0.25f;
  std::vector<ScoreTrack> tracks;

  double Seconds() const { return beats * 60.0 / tempo; }
};

class ScoreSynth {
 public:
  /// The General MIDI SoundFont to play scores with: $SKERROW_SOUNDFONT, else the first of
  /// Debian's usual places that exists; nothing when there is none.
  static std::optional<std::filesystem::path> FindSoundFont();
  /// Whether this build can render scores at all.
  static bool Available();
  /// The score as one loop of stereo samples at `sampleRate`, `Seconds()` long. Throws
  /// AudioError when the SoundFont cannot be loaded or the synthesiser cannot be made.
  static AudioClipPtr Render(const Score& score, const std::filesystem::path& soundFont, int sampleRate);
};

}  // namespace Engine
