#pragma once
// Writes screenshots as PNGs on a thread of its own (started with the first picture), so
// encoding never holds up a frame: the frame only hands over its pixels. A failure is kept
// and thrown by the next Write or Finish.
#include <condition_variable>
#include <deque>
#include <exception>
#include <filesystem>
#include <memory>
#include <mutex>
#include <thread>

#include "engine/core/texture.h"

namespace Engine {

class PngWriter {
 public:
  PngWriter();
  /// Waits for the pictures still queued; a failure no one collected is printed to stderr.
  ~PngWriter();
  PngWriter(const PngWriter&) = delete;
  PngWriter& operator=(const PngWriter&) = delete;

  /// Queues `image` for `path` (see ImageFile::WritePng). Waits while two pictures are already
  /// queued, so a burst cannot pile up memory. Throws the error of an earlier picture.
  void Write(std::filesystem::path path, std::shared_ptr<const Texture> image);
  /// Returns once every queued picture is on disk; throws the first error among them.
  void Finish();

 private:
  struct Job {
    std::filesystem::path path;
    std::shared_ptr<const Texture> image;
  };
  void Run();
  void ThrowPending(std::unique_lock<std::mutex>& lock);

  std::mutex _mutex;
  std::condition_variable _changed;
  std::deque<Job> _queue;
  bool _busy = false, _stopping = false;
  std::exception_ptr _error;
  std::thread _thread;  // started by the first Write
};

}  // namespace Engine
