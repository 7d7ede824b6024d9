#include "engine/render/image_file.h"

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
  if (!stbi_write_png(path.string().c_str(), image.Width(), image.Height(), 4, image.Pixels().data(), image.Width() * 4))
    throw std::runtime_error("cannot write the image '" + path.string() + "'" +
                             (error ? " (" + error.message() + ")" : std::string()));
}

}  // namespace Engine
