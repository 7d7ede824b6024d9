#include "engine/render/png_writer.h"

#include <cstdio>
#include <utility>

#include "engine/render/image_file.h"

namespace Engine {

namespace {
constexpr size_t MaxQueued = 2;
}  // namespace

#ifdef __EMSCRIPTEN__
// A page runs on one thread: each picture is written as it comes.
PngWriter::PngWriter() = default;
PngWriter::~PngWriter() = default;
void PngWriter::Write(std::filesystem::path path, std::shared_ptr<const Texture> image) {
  ImageFile::WritePng(path, *image);
}
void PngWriter::Finish() {}
#else
PngWriter::PngWriter() = default;

PngWriter::~PngWriter() {
  {
    std::unique_lock lock(_mutex);
    _stopping = true;
  }
  _changed.notify_all();
  if (_thread.joinable()) _thread.join();
  if (_error) {
    try {
      std::rethrow_exception(_error);
    } catch (const std::exception& error) {
      std::fprintf(stderr, "skerrow: %s\n", error.what());
    }
  }
}

void PngWriter::ThrowPending(std::unique_lock<std::mutex>& lock) {
  if (!_error) return;
  std::exception_ptr error = std::exchange(_error, nullptr);
  lock.unlock();
  std::rethrow_exception(error);
}

void PngWriter::Write(std::filesystem::path path, std::shared_ptr<const Texture> image) {
  std::unique_lock lock(_mutex);
  ThrowPending(lock);
  // Started by the first picture: a run that takes none stays on one thread, and so opens its
  // window in a process whose file reading needs no locks (the X libraries read their
  // keyboard tables a character at a time).
  if (!_thread.joinable()) _thread = std::thread([this] { Run(); });
  _changed.wait(lock, [this] { return _queue.size() < MaxQueued; });
  _queue.push_back(Job{std::move(path), std::move(image)});
  _changed.notify_all();
}

void PngWriter::Finish() {
  std::unique_lock lock(_mutex);
  _changed.wait(lock, [this] { return _queue.empty() && !_busy; });
  ThrowPending(lock);
}

void PngWriter::Run() {
  std::unique_lock lock(_mutex);
  for (;;) {
    _changed.wait(lock, [this] { return _stopping || !_queue.empty(); });
    if (_queue.empty()) return;  // stopping, and nothing left to write
    Job job = std::move(_queue.front());
    _queue.pop_front();
    _busy = true;
    lock.unlock();
    std::exception_ptr error;
    try {
      ImageFile::WritePng(job.path, *job.image);
    } catch (...) {
      error = std::current_exception();
    }
    job.image.reset();
    lock.lock();
    if (error && !_error) _error = error;
    _busy = false;
    _changed.notify_all();
  }
}

#endif

}  // namespace Engine
