#include "engine/render/image_file.h"

#include <cstdlib>

#ifdef SKERROW_HAVE_ZLIB
#include <zlib.h>

namespace {
// zlib at its fastest: a screenshot is flat colour, which the fastest level packs about as
// well as stb's own compressor at its best, in a fifth of the time.
unsigned char* FastDeflate(unsigned char* data, int length, int* outLength, int /*quality*/) {
  uLongf size = compressBound(static_cast<uLong>(length));
  auto* out = static_cast<unsigned char*>(std::malloc(size));
  if (!out || compress2(out, &size, data, static_cast<uLong>(length), Z_BEST_SPEED) != Z_OK) {
    std::free(out);
    return nullptr;
  }
  *outLength = static_cast<int>(size);
  return out;
}
}  // namespace

#define STBIW_ZLIB_COMPRESS FastDeflate
#endif  // without zlib (the browser build, which writes no screenshots) stb's own compressor serves

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#include <stb_image_write.h>

#include <stdexcept>

namespace Engine {

void ImageFile::WritePng(const std::filesystem::path& path, const Texture& image) {
  std::error_code error;
  if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), error);
  // Our rows run bottom up, a PNG's top down (this copy of the writer is ours alone: static).
  stbi_flip_vertically_on_write(1);
  // No row filter: trying all five on every row costs more than the compression itself, and
  // flat colour gains nothing from them.
  stbi_write_force_png_filter = 0;
  // A one-channel texture becomes a grey picture of its alpha.
  const int channels = image.BytesPerPixel();
  if (!stbi_write_png(path.string().c_str(), image.Width(), image.Height(), channels, image.Pixels().data(),
                      image.Width() * channels))
    throw std::runtime_error("cannot write the image '" + path.string() + "'" +
                             (error ? " (" + error.message() + ")" : std::string()));
}

}  // namespace Engine
