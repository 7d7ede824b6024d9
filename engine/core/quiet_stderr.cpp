/*
 * Swaps the process's standard error descriptor for a scope, keeping a duplicate to restore; if
 * opening or duplicating fails, stderr stays as it was.
 */
#include "engine/core/quiet_stderr.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

namespace Engine {

QuietStderr::QuietStderr() {
  std::fflush(stderr);
  const int null = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
  if (null < 0) return;
  _saved = ::dup(STDERR_FILENO);
  if (_saved >= 0) ::dup2(null, STDERR_FILENO);
  ::close(null);
}

QuietStderr::~QuietStderr() {
  if (_saved < 0) return;
  std::fflush(stderr);
  ::dup2(_saved, STDERR_FILENO);
  ::close(_saved);
}

}  // namespace Engine
