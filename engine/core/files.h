#pragma once
// The persistent data folder and whole-file operations on it.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Engine {

class Files {
 public:
  /// The folder saves live in: SetPersistentDataPath, else $SKERROW_DATA_DIR, else
  /// $XDG_DATA_HOME/skerrow, else ~/.local/share/skerrow. Created on first use.
  static std::filesystem::path PersistentDataPath();
  static void SetPersistentDataPath(std::optional<std::filesystem::path> path);
  /// Called with each file once WriteAllBytesAtomic or Delete has changed it (a browser then
  /// copies the data folder to its persistent storage). None: no calls.
  static void SetChangeListener(std::function<void(const std::filesystem::path&)> listener);

  /// The whole file, or nothing when it does not exist or cannot be read.
  static std::optional<std::vector<uint8_t>> ReadAllBytes(const std::filesystem::path& path);
  /// Writes a temporary file beside `path` and renames it over: a crash mid-save leaves the
  /// old file or the new one, never a torn one. Throws std::runtime_error naming the file.
  static void WriteAllBytesAtomic(const std::filesystem::path& path, const std::vector<uint8_t>& bytes);
  static bool Exists(const std::filesystem::path& path);
  /// Removes the file if it exists.
  static void Delete(const std::filesystem::path& path);
};

}  // namespace Engine
