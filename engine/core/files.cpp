#include "engine/core/files.h"

#include <cstdlib>
#include <fstream>
#include <stdexcept>

namespace Engine {

namespace fs = std::filesystem;

namespace {
std::optional<fs::path>& Override() {
  static std::optional<fs::path> path;
  return path;
}

fs::path DefaultDataPath() {
  if (const char* env = std::getenv("SKERROW_DATA_DIR"); env && *env) return env;
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return fs::path(xdg) / "skerrow";
  if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home) / ".local" / "share" / "skerrow";
  return fs::current_path() / "skerrow-data";
}
}  // namespace

fs::path Files::PersistentDataPath() {
  fs::path path = Override() ? *Override() : DefaultDataPath();
  std::error_code error;
  fs::create_directories(path, error);
  return path;
}

void Files::SetPersistentDataPath(std::optional<fs::path> path) { Override() = std::move(path); }

std::optional<std::vector<uint8_t>> Files::ReadAllBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) return std::nullopt;
  return bytes;
}

void Files::WriteAllBytesAtomic(const fs::path& path, const std::vector<uint8_t>& bytes) {
  fs::path temporary = path;
  temporary += ".tmp";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    if (!out) throw std::runtime_error("cannot write " + temporary.string());
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    out.flush();
    if (!out) throw std::runtime_error("cannot write " + temporary.string() + " (disk full?)");
  }
  std::error_code error;
  fs::rename(temporary, path, error);
  if (error) {
    fs::remove(temporary, error);
    throw std::runtime_error("cannot replace " + path.string() + ": " + error.message());
  }
}

bool Files::Exists(const fs::path& path) {
  std::error_code error;
  return fs::is_regular_file(path, error);
}

void Files::Delete(const fs::path& path) {
  std::error_code error;
  fs::remove(path, error);
}

}  // namespace Engine
