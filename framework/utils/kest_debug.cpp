#include "framework/utils/kest_debug.h"

#include <cstdio>
#include <utility>

namespace KestFramework {

namespace {
KestDebugLog::Sink& CurrentSink() {
  static KestDebugLog::Sink sink;
  return sink;
}
}  // namespace

void KestDebugLog::SetSink(Sink sink) { CurrentSink() = std::move(sink); }

void KestDebugLog::Write(LogLevel level, const std::string& line) {
  if (const Sink& sink = CurrentSink()) {
    sink(level, line);
    return;
  }
  const char* prefix = level == LogLevel::Error ? "Error: " : level == LogLevel::Warning ? "Warning: " : "";
  std::fprintf(stderr, "%s%s\n", prefix, line.c_str());
}

}  // namespace KestFramework
