#pragma once
// A configuration asset found by type: loaded on first use from
// "SingletonAssets/<namespace-qualified type name>" and kept for the life of the process.
// T provides `static constexpr const char* TypeName` and
// `static std::unique_ptr<T> FromJson(const nlohmann::json&, const std::string& file)`,
// which throws Engine::AssetError naming the file and field when the asset is malformed.
#include <memory>
#include <string>
#include <type_traits>

#include "engine/core/resources.h"
#include "framework/core/lifecycle_asset.h"

namespace KestFramework {

template <class T>
class SingletonAsset {
 public:
  static inline const std::string SOSFolderName = "SingletonAssets";

  /// The asset, or nullptr when none exists at its path (the next call tries again).
  static T* Instance() {
    if (!_instance) {
      std::string path = SOSFolderName + "/" + T::TypeName;
      if (auto json = Engine::Resources::LoadJson(path)) {
        _instance = T::FromJson(*json, Engine::Resources::PathOf(path, ".json").string());
        if constexpr (std::is_base_of_v<LifecycleAsset, T>)
          if (_instance) _instance->OnBegin();
      }
    }
    return _instance.get();
  }

  /// The asset; a missing one is a broken build, reported with the path it was looked for at.
  static T& Required() {
    if (T* asset = Instance()) return *asset;
    throw Engine::AssetError("missing configuration asset " +
                             Engine::Resources::PathOf(SOSFolderName + "/" + T::TypeName, ".json").string());
  }

  /// Replaces the loaded asset (tests and the cheat panel's edits); nullptr forgets it.
  static void SetInstance(std::unique_ptr<T> instance) {
    if constexpr (std::is_base_of_v<LifecycleAsset, T>) {
      if (_instance) _instance->OnEnd();
      if (instance) instance->OnBegin();
    }
    _instance = std::move(instance);
  }

 private:
  static inline std::unique_ptr<T> _instance;
};

}  // namespace KestFramework
