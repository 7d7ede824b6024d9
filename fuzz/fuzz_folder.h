#pragma once
// A scratch folder for one fuzzing process, emptied before each input: the loaders under test
// read real files, as they do in the game.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace SkerrowFuzz {

// In memory when the machine has /dev/shm: a disk's journal would slow each run tenfold.
inline std::filesystem::path ScratchRoot() {
  std::error_code error;
  if (!std::getenv("TMPDIR") && std::filesystem::is_directory("/dev/shm", error)) return "/dev/shm";
  return std::filesystem::temp_directory_path();
}

inline const std::filesystem::path& Folder() {
  static const std::filesystem::path folder = [] {
    std::string pattern = (ScratchRoot() / "skerrow-fuzz-XXXXXX").string();
    if (!mkdtemp(pattern.data())) std::abort();
    std::atexit([] { std::filesystem::remove_all(Folder()); });
    return std::filesystem::path(pattern);
  }();
  return folder;
}

/// Empties `folder` (made inside the scratch folder) and returns it.
inline std::filesystem::path Fresh(const std::string& name) {
  const std::filesystem::path folder = Folder() / name;
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  return folder;
}

inline void Write(const std::filesystem::path& path, const uint8_t* data, size_t size) {
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

inline std::vector<uint8_t> Read(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

/// A broken promise: libFuzzer keeps the input that caused it.
inline void Require(bool holds) {
  if (!holds) std::abort();
}

}  // namespace SkerrowFuzz
