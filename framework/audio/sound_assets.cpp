#include "framework/audio/sound_assets.h"

#include <array>
#include <cctype>
#include <cmath>
#include <set>
#include <sstream>

#include "engine/core/resources.h"
#include "framework/core/asset_reader.h"

namespace KestFramework {

namespace {

constexpr std::array<const char*, 5> WaveNames = {"sine", "triangle", "square", "saw", "noise"};
constexpr std::array<const char*, 4> FilterNames = {"none", "lowpass", "highpass", "bandpass"};

void ReadSeconds(const AssetReader& reader, std::string_view field, float& value) {
  reader.Read(field, value, 0.0f, 30.0f);
}

Engine::EffectLayer ReadLayer(const AssetReader& reader) {
  Engine::EffectLayer layer;
  if (reader.Has("wave")) layer.wave = static_cast<Engine::Waveform>(reader.Field("wave").AsChoice(WaveNames));
  ReadSeconds(reader, "delay", layer.delay);
  ReadSeconds(reader, "length", layer.length);
  reader.Read("frequency", layer.frequency, 1.0f, 20000.0f);
  reader.Read("frequencyEnd", layer.frequencyEnd, 0.0f, 20000.0f);
  if (reader.Has("steps"))
    layer.steps = reader.ReadArray<float>("steps", ArrayRule::NonEmpty, [](const AssetReader& step) {
      return step.As<float>();
    });
  reader.Read("stepSeconds", layer.stepSeconds, 0.005f, 10.0f);
  reader.Read("vibratoDepth", layer.vibratoDepth, 0.0f, 24.0f);
  reader.Read("vibratoRate", layer.vibratoRate, 0.0f, 100.0f);
  ReadSeconds(reader, "attack", layer.attack);
  ReadSeconds(reader, "decay", layer.decay);
  reader.Read("sustain", layer.sustain, 0.0f, 1.0f);
  ReadSeconds(reader, "release", layer.release);
  reader.Read("gain", layer.gain, 0.0f, 4.0f);
  if (reader.Has("filter")) layer.filter = static_cast<Engine::FilterType>(reader.Field("filter").AsChoice(FilterNames));
  reader.Read("cutoff", layer.cutoff, 10.0f, 20000.0f);
  reader.Read("cutoffEnd", layer.cutoffEnd, 0.0f, 20000.0f);
  reader.Read("resonance", layer.resonance, 0.1f, 20.0f);
  reader.RejectUnknownFields();
  return layer;
}

uint32_t SeedOf(const std::string& name) {
  uint32_t hash = 2166136261u;  // FNV-1a: the same name always makes the same noise
  for (unsigned char c : name) hash = (hash ^ c) * 16777619u;
  return hash;
}

Engine::EffectPreset ReadEffect(const AssetReader& reader) {
  Engine::EffectPreset preset;
  preset.name = reader.Field("name").As<std::string>();
  if (preset.name.empty()) reader.Field("name").Fail("an effect needs a name");
  reader.Read("duration", preset.duration, 0.01f, 30.0f);
  reader.Read("volume", preset.volume, 0.0f, 1.0f);
  preset.layers = reader.ReadArray<Engine::EffectLayer>("layers", ArrayRule::NonEmpty, ReadLayer);
  preset.seed = SeedOf(preset.name);
  if (reader.Has("seed")) preset.seed = static_cast<uint32_t>(reader.Field("seed").As<int>());
  reader.RejectUnknownFields();
  return preset;
}

/// One token of a track's notes, "C4+E4/1.5@80": the notes it starts and its length in beats.
double ReadToken(const AssetReader& notes, const std::string& token, double beat, std::vector<Engine::ScoreNote>& out) {
  auto fail = [&](const std::string& what) { notes.Fail("'" + token + "': " + what); };
  size_t slash = token.find('/');
  if (slash == std::string::npos) fail("expected KEY/BEATS, such as C4/1");
  std::string keys = token.substr(0, slash);
  std::string rest = token.substr(slash + 1);
  int velocity = 90;
  if (size_t at = rest.find('@'); at != std::string::npos) {
    try {
      size_t used = 0;
      velocity = std::stoi(rest.substr(at + 1), &used);
      if (used != rest.size() - at - 1 || velocity < 1 || velocity > 127) throw std::invalid_argument("range");
    } catch (const std::exception&) {
      fail("the velocity after '@' must be a whole number from 1 to 127");
    }
    rest.resize(at);
  }
  double length = 0.0;
  try {
    size_t used = 0;
    length = std::stod(rest, &used);
    if (used != rest.size() || !(length > 0.0) || !std::isfinite(length)) throw std::invalid_argument("range");
  } catch (const std::exception&) {
    fail("the beats after '/' must be a number above 0");
  }
  if (keys == "r") return length;
  std::stringstream chord(keys);
  for (std::string key; std::getline(chord, key, '+');) {
    int midi = SoundAssets::KeyOf(key);
    if (midi < 0) fail("'" + key + "' is not a key (C4, F#5, Bb3, or a MIDI number 0 to 127)");
    out.push_back({beat, length, midi, velocity});
  }
  return length;
}

Engine::ScoreTrack ReadTrack(const AssetReader& reader, double loopBeats) {
  Engine::ScoreTrack track;
  reader.Read("name", track.name);
  if (reader.Has("program")) {
    track.program = reader.Field("program").As<int>();
    if (track.program < 0 || track.program > 127) reader.Field("program").Fail("expected a General MIDI program from 0 to 127");
  }
  reader.Read("drums", track.drums);
  auto readLevel = [&](const char* field, int& value) {
    if (!reader.Has(field)) return;
    value = reader.Field(field).As<int>();
    if (value < 0 || value > 127) reader.Field(field).Fail("expected a value from 0 to 127");
  };
  readLevel("volume", track.volume);
  readLevel("pan", track.pan);
  int repeat = 1;
  if (reader.Has("repeat")) {
    repeat = reader.Field("repeat").As<int>();
    if (repeat < 1 || repeat > 256) reader.Field("repeat").Fail("expected a count from 1 to 256");
  }
  const AssetReader notes = reader.Field("notes");
  const std::string text = notes.As<std::string>();
  double beat = 0.0;
  std::vector<Engine::ScoreNote> once;
  std::stringstream tokens(text);
  for (std::string token; tokens >> token;)
    if (token != "|") beat += ReadToken(notes, token, beat, once);
  const double phrase = beat;
  for (int round = 0; round < repeat; ++round)
    for (Engine::ScoreNote note : once) {
      note.beat += round * phrase;
      track.notes.push_back(note);
    }
  if (phrase * repeat > loopBeats + 1e-9) {
    std::ostringstream what;
    what << "the notes last " << phrase * repeat << " beats, longer than the loop's " << loopBeats;
    notes.Fail(what.str());
  }
  reader.RejectUnknownFields();
  return track;
}

nlohmann::json Require(const std::string& assetPath) {
  if (auto json = Engine::Resources::LoadJson(assetPath)) return *json;
  throw Engine::AssetError("missing sound asset " + Engine::Resources::PathOf(assetPath, ".json").string());
}

}  // namespace

int SoundAssets::KeyOf(const std::string& name) {
  if (name.empty()) return -1;
  if (std::isdigit(static_cast<unsigned char>(name[0]))) {
    for (char c : name)
      if (!std::isdigit(static_cast<unsigned char>(c))) return -1;
    int key = name.size() <= 3 ? std::stoi(name) : 999;
    return key <= 127 ? key : -1;
  }
  static constexpr int Semitones[7] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
  char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
  if (letter < 'A' || letter > 'G') return -1;
  int key = Semitones[letter - 'A'];
  size_t at = 1;
  if (at < name.size() && (name[at] == '#' || name[at] == 'b')) key += name[at++] == '#' ? 1 : -1;
  if (at >= name.size()) return -1;
  int octave = 0;
  bool negative = name[at] == '-';
  if (negative) ++at;
  if (at + 1 != name.size() || !std::isdigit(static_cast<unsigned char>(name[at]))) return -1;
  octave = (name[at] - '0') * (negative ? -1 : 1);
  int midi = (octave + 1) * 12 + key;
  return midi >= 0 && midi <= 127 ? midi : -1;
}

std::vector<Engine::EffectPreset> SoundAssets::EffectsFromJson(const nlohmann::json& json, const std::string& file) {
  AssetReader reader(json, file);
  std::vector<Engine::EffectPreset> effects;
  std::set<std::string> names;
  for (const AssetReader& element : reader.Elements("effects", ArrayRule::NonEmpty)) {
    effects.push_back(ReadEffect(element));
    if (!names.insert(effects.back().name).second)
      element.Field("name").Fail("'" + effects.back().name + "' is already the name of an earlier effect");
  }
  reader.RejectUnknownFields();
  return effects;
}

Engine::Score SoundAssets::ScoreFromJson(const nlohmann::json& json, const std::string& file, std::string name) {
  AssetReader reader(json, file);
  Engine::Score score;
  score.name = std::move(name);
  float tempo = 110.0f, beats = 32.0f;
  reader.Read("tempo", tempo, 20.0f, 300.0f);
  reader.Read("beats", beats, 1.0f, 1024.0f);
  score.tempo = tempo;
  score.beats = beats;
  reader.Read("volume", score.volume, 0.0f, 1.0f);
  score.tracks = reader.ReadArray<Engine::ScoreTrack>("tracks", ArrayRule::NonEmpty, [&](const AssetReader& track) {
    return ReadTrack(track, score.beats);
  });
  reader.RejectUnknownFields();
  return score;
}

std::vector<Engine::EffectPreset> SoundAssets::LoadEffects(const std::string& assetPath) {
  return EffectsFromJson(Require(assetPath), Engine::Resources::PathOf(assetPath, ".json").string());
}

Engine::Score SoundAssets::LoadScore(const std::string& assetPath) {
  std::string name = assetPath.substr(assetPath.rfind('/') + 1);
  return ScoreFromJson(Require(assetPath), Engine::Resources::PathOf(assetPath, ".json").string(), name);
}

}  // namespace KestFramework
