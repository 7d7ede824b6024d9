#pragma once
// A fresh folder for one test, made the persistent data folder while the test runs.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/core/files.h"

class TempFolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (std::filesystem::temp_directory_path() / "skerrow-test-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    folder = pattern;
    Engine::Files::SetPersistentDataPath(folder);
  }
  void TearDown() override {
    Engine::Files::SetPersistentDataPath(std::nullopt);
    std::error_code error;
    std::filesystem::remove_all(folder, error);
  }

  std::filesystem::path folder;
};
