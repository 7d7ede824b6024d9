#pragma once
// Records saved as CBOR (a self-describing binary form) in the persistent data folder. A
// record type T has a parameterless constructor and nlohmann to_json/from_json.
#include <filesystem>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/files.h"

namespace KestFramework {

class DataHelper {
 public:
  /// Writes the record, replacing the file atomically. Failures reach the caller.
  template <class T>
  static void Save(const T& data, const std::string& filePath) {
    nlohmann::json json = data;
    Engine::Files::WriteAllBytesAtomic(FullPath(filePath), nlohmann::json::to_cbor(json));
  }

  /// The record in the file, or none. A file that exists but cannot be decoded is moved aside
  /// to "<name>.damaged" so that the next save cannot destroy it; Load itself never fails.
  template <class T>
  static std::unique_ptr<T> Load(const std::string& filePath) {
    std::filesystem::path path = FullPath(filePath);
    auto bytes = Engine::Files::ReadAllBytes(path);
    if (!bytes) return nullptr;
    try {
      auto record = std::make_unique<T>();
      nlohmann::json::from_cbor(*bytes).get_to(*record);
      return record;
    } catch (const std::exception&) {
      SetAside(path);
      return nullptr;
    }
  }

  /// `data` if already set; else the loaded record, or a fresh T with its defaults.
  template <class T>
  static T& SafeLoad(std::unique_ptr<T>& data, const std::string& path) {
    if (!data) data = Load<T>(path);
    if (!data) data = std::make_unique<T>();
    return *data;
  }

  /// Removes the file if it exists.
  static void Delete(const std::string& filePath);
  static std::filesystem::path FullPath(const std::string& filePath);

 private:
  static void SetAside(const std::filesystem::path& path);
};

}  // namespace KestFramework
