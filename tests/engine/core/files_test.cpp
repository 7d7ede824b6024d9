// Whole-file writes on the data folder, and the change calls a browser relies on to copy the
// folder to persistent storage.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/files.h"

using Engine::Files;
namespace fs = std::filesystem;

namespace {

class FilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    _folder = fs::temp_directory_path() / ("skerrow-files-" + std::to_string(::getpid()));
    fs::remove_all(_folder);
    fs::create_directories(_folder);
    Files::SetChangeListener([this](const fs::path& path) { changed.push_back(path); });
  }
  void TearDown() override {
    Files::SetChangeListener(nullptr);
    fs::remove_all(_folder);
  }

  fs::path _folder;
  std::vector<fs::path> changed;
};

TEST_F(FilesTest, WritesAndDeletesAreReportedOnceAndOnlyWhenTheyHappen) {
  const fs::path save = _folder / "GameProgress";
  Files::WriteAllBytesAtomic(save, {1, 2, 3});
  EXPECT_EQ(Files::ReadAllBytes(save), std::vector<uint8_t>({1, 2, 3}));
  EXPECT_FALSE(fs::exists(_folder / "GameProgress.tmp"));
  Files::Delete(save);
  Files::Delete(save);  // nothing left to delete: nothing changed
  EXPECT_EQ(changed, std::vector<fs::path>({save, save}));

  // A write that cannot happen throws, names the file and reports no change.
  const fs::path nowhere = _folder / "missing-folder" / "GameSettings";
  try {
    Files::WriteAllBytesAtomic(nowhere, {4});
    FAIL() << "a write into a missing folder succeeded";
  } catch (const std::runtime_error& error) {
    EXPECT_NE(std::string(error.what()).find("GameSettings"), std::string::npos) << error.what();
  }
  EXPECT_EQ(changed.size(), 2u);
}

}  // namespace
