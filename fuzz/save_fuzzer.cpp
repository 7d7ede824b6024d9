// One save loader (FUZZ_RECORD: GameProgress or GameSettings) on any bytes: it never throws or
// crashes, and the player's file is either read as a record the game can write again or set
// aside byte for byte, never lost.
#include <cstdint>

#include "engine/core/files.h"
#include "framework/core/data_helper.h"
#include "fuzz_folder.h"
#include "game/save/game_progress.h"
#include "game/save/game_settings.h"

using KestFramework::DataHelper;
using KestFramework::LoadState;
using Record = Skerrow::FUZZ_RECORD;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool quiet = [] {
    DataHelper::SetReporter([](const std::string&) {});
    return true;
  }();
  (void)quiet;
  const std::filesystem::path folder = SkerrowFuzz::Fresh("data");
  Engine::Files::SetPersistentDataPath(folder);
  const char* name = FUZZ_FILE_NAME;
  SkerrowFuzz::Write(folder / name, data, size);

  LoadState state = LoadState::Missing;
  std::unique_ptr<Record> record = DataHelper::Load<Record>(name, &state);
  const std::vector<uint8_t> input(data, data + size);
  if (state == LoadState::Loaded) {
    SkerrowFuzz::Require(record != nullptr);
    SkerrowFuzz::Require(SkerrowFuzz::Read(folder / name) == input);  // loading writes nothing
    // What was read is a record the game can write and read back unchanged.
    const nlohmann::json loaded = *record;
    DataHelper::Save(*record, name);
    std::unique_ptr<Record> again = DataHelper::Load<Record>(name, &state);
    SkerrowFuzz::Require(state == LoadState::Loaded && again && nlohmann::json(*again) == loaded);
  } else {
    SkerrowFuzz::Require(state == LoadState::SetAside && record == nullptr);
    SkerrowFuzz::Require(!std::filesystem::exists(folder / name));
    SkerrowFuzz::Require(SkerrowFuzz::Read(folder / (std::string(name) + ".damaged")) == input);
  }
  return 0;
}
