// skerrow_sounds DIR: every effect of the game as DIR/<name>.wav and twenty seconds of each
// music loop as DIR/Music_<scene>.wav, made exactly as the game makes them at start-up, so a
// person can listen to them (scripts/sounds).
#include <cstdio>
#include <exception>
#include <filesystem>

#include "engine/audio/wav_writer.h"
#include "game/ui/game_sounds.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: skerrow_sounds DIR\n");
    return 2;
  }
  constexpr int Rate = 48000;
  constexpr double MusicSeconds = 20.0;
  try {
    const std::filesystem::path dir = argv[1];
    std::filesystem::create_directories(dir);
    const KestFramework::SoundBank& bank = Skerrow::GameSounds::Bank(Rate);
    for (const auto& [name, clip] : bank.Effects()) Engine::WavWriter::WriteClip(dir / (name + ".wav"), *clip);
    for (const char* asset : {Skerrow::GameSounds::IslandsMusic, Skerrow::GameSounds::JackpotMusic}) {
      const std::string name = std::filesystem::path(asset).filename().string();
      Engine::AudioClipPtr loop = bank.Music(name);
      if (!loop) throw std::runtime_error(name + " could not be rendered (see above)");
      // The loop played round after round, as the game plays it.
      Engine::WavWriter writer(dir / (name + ".wav"), loop->Channels(), loop->SampleRate());
      const size_t wanted = static_cast<size_t>(MusicSeconds * loop->SampleRate()) * 2;
      const std::vector<float> samples = loop->FloatSamples();
      for (size_t written = 0; written < wanted;) {
        const size_t count = std::min(samples.size(), wanted - written);
        writer.Write(samples.data(), count);
        written += count;
      }
      writer.Close();
    }
    std::printf("skerrow: %zu effects and 2 music loops written to %s\n", bank.Effects().size(), dir.string().c_str());
    return 0;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "skerrow: %s\n", error.what());
    return 1;
  }
}
