#pragma once
// Writes 16-bit PCM WAVE files, streamed: frames are appended as they are made and the header's
// sizes are filled in on Close, so a long run never holds its whole sound in memory.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace Engine {

class WavWriter {
 public:
  /// Creates (truncates) `path`; AudioError naming the file when it cannot be written.
  WavWriter(const std::filesystem::path& path, int channels, int sampleRate);
  /// Closes the file if Close was not called (errors are then lost: call Close).
  ~WavWriter();
  WavWriter(const WavWriter&) = delete;
  WavWriter& operator=(const WavWriter&) = delete;

  /// Appends interleaved samples in [-1, 1] (clamped; 0 stays exactly 0).
  void Write(const float* samples, size_t count);
  /// Finishes the header and closes the file; AudioError when the disk refused a write.
  void Close();
  /// Frames written so far.
  size_t Frames() const { return _samples / static_cast<size_t>(_channels); }

  /// A whole clip into `path`.
  static void WriteClip(const std::filesystem::path& path, const AudioClip& clip);

 private:
  std::filesystem::path _path;
  std::ofstream _out;
  int _channels;
  int _sampleRate;
  size_t _samples = 0;
  std::vector<int16_t> _buffer;
};

}  // namespace Engine
