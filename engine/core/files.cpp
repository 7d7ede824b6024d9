#include "engine/core/files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <stdexcept>

namespace Engine {

namespace fs = std::filesystem;

namespace {
std::optional<fs::path>& Override() {
  static std::optional<fs::path> path;
  return path;
}

std::function<void(const fs::path&)>& ChangeListener() {
  static std::function<void(const fs::path&)> listener;
  return listener;
}

void NotifyChanged(const fs::path& path) {
  if (ChangeListener()) ChangeListener()(path);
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

void Files::SetChangeListener(std::function<void(const fs::path&)> listener) { ChangeListener() = std::move(listener); }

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
  std::error_code error;
  // The bytes reach the disk before the rename, so a power cut right after it cannot leave
  // an empty or torn file under the real name.
  int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) throw std::runtime_error("cannot write " + temporary.string() + ": " + std::strerror(errno));
  const uint8_t* data = bytes.data();
  size_t left = bytes.size();
  while (left > 0) {
    ssize_t written = ::write(fd, data, left);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) {
      if (written == 0) errno = ENOSPC;
      break;
    }
    data += written;
    left -= static_cast<size_t>(written);
  }
  bool complete = left == 0 && ::fsync(fd) == 0;
  int savedErrno = errno;
  ::close(fd);
  if (!complete) {
    fs::remove(temporary, error);
    throw std::runtime_error("cannot write " + temporary.string() + ": " + std::strerror(savedErrno));
  }
  fs::rename(temporary, path, error);
  if (error) {
    std::string reason = error.message();
    fs::remove(temporary, error);
    throw std::runtime_error("cannot replace " + path.string() + ": " + reason);
  }
  // Make the rename itself durable.
  int dir = ::open(path.has_parent_path() ? path.parent_path().c_str() : ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
  NotifyChanged(path);
}

bool Files::Exists(const fs::path& path) {
  std::error_code error;
  return fs::is_regular_file(path, error);
}

void Files::Delete(const fs::path& path) {
  std::error_code error;
  if (fs::remove(path, error)) NotifyChanged(path);
}

}  // namespace Engine
