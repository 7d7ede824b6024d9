#pragma once
// Pictures on disk: a Texture (bottom row first) written as a PNG (top row first).
#include <filesystem>

#include "engine/core/texture.h"

namespace Engine {

class ImageFile {
 public:
  /// Writes `image` as an RGBA PNG, creating missing folders; throws std::runtime_error
  /// naming the file when it cannot be written.
  static void WritePng(const std::filesystem::path& path, const Texture& image);
};

}  // namespace Engine
