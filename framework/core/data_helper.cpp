#include "framework/core/data_helper.h"

#include <cstdio>
#include <system_error>

namespace KestFramework {

namespace fs = std::filesystem;

namespace {

std::function<void(const std::string&)>& Reporter() {
  static std::function<void(const std::string&)> reporter;
  return reporter;
}

bool Taken(const fs::path& path) {
  std::error_code error;
  return fs::exists(fs::symlink_status(path, error));
}

// "<name>.damaged", or the first free "<name>.damaged.N": an older damaged file is kept too.
std::optional<fs::path> FreeAsideName(const fs::path& path) {
  constexpr int MaxNumber = 999;
  fs::path aside = path;
  aside += ".damaged";
  for (int number = 1; Taken(aside); ++number) {
    if (number > MaxNumber) return std::nullopt;
    aside = path;
    aside += ".damaged." + std::to_string(number);
  }
  return aside;
}

}  // namespace

fs::path DataHelper::FullPath(const std::string& filePath) { return Engine::Files::PersistentDataPath() / filePath; }

void DataHelper::Delete(const std::string& filePath) { Engine::Files::Delete(FullPath(filePath)); }

void DataHelper::SetReporter(std::function<void(const std::string& message)> reporter) {
  Reporter() = std::move(reporter);
}

void DataHelper::Report(const std::string& message) {
  if (Reporter()) Reporter()(message);
  else std::fprintf(stderr, "skerrow: %s\n", message.c_str());
}

std::optional<nlohmann::json> DataHelper::ReadRecord(const fs::path& path, LoadState& state) {
  Engine::FileRead read = Engine::Files::ReadAtMost(path, SaveCodec::MaxBytes);
  switch (read.status) {
    case Engine::FileRead::Status::Missing:
      state = LoadState::Missing;
      return std::nullopt;
    case Engine::FileRead::Status::Failed:
      state = LoadState::Kept;
      Report("cannot read the save file " + path.string() + " (" + read.reason +
             "); playing from the defaults, and the file is left as it is");
      return std::nullopt;
    case Engine::FileRead::Status::TooLarge:
      state = SetAsideDamaged(path,
                              "it is larger than a save can be (" + std::to_string(SaveCodec::MaxBytes) + " bytes)");
      return std::nullopt;
    case Engine::FileRead::Status::Read:
      break;
  }
  try {
    return SaveCodec::Decode(read.bytes);
  } catch (const DamagedSave& error) {
    state = SetAsideDamaged(path, error.what());
    return std::nullopt;
  }
}

LoadState DataHelper::SetAsideDamaged(const fs::path& path, const std::string& reason) {
  std::error_code error;
  std::optional<fs::path> aside = FreeAsideName(path);
  if (aside) fs::rename(path, *aside, error);
  if (!aside || error) {
    const std::string why = aside ? error.message() : "every .damaged name is taken";
    Report("the save file " + path.string() + " is damaged (" + reason + ") and cannot be set aside (" + why +
           "); playing from the defaults, and the file is left as it is");
    return LoadState::Kept;
  }
  Report("the save file " + path.string() + " is damaged (" + reason + "); it is kept as " + aside->string() +
         " and the game starts from the defaults");
  return LoadState::SetAside;
}

}  // namespace KestFramework
