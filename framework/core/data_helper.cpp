#include "framework/core/data_helper.h"

namespace KestFramework {

std::filesystem::path DataHelper::FullPath(const std::string& filePath) {
  return Engine::Files::PersistentDataPath() / filePath;
}

void DataHelper::Delete(const std::string& filePath) { Engine::Files::Delete(FullPath(filePath)); }

void DataHelper::SetAside(const std::filesystem::path& path) {
  std::filesystem::path aside = path;
  aside += ".damaged";
  std::error_code error;
  std::filesystem::rename(path, aside, error);
}

}  // namespace KestFramework
