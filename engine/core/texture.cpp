#include "engine/core/texture.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace Engine {

namespace {
uint8_t ToByte(float value) { return static_cast<uint8_t>(std::clamp(value, 0.0f, 1.0f) * 255.0f + 0.5f); }
}  // namespace

Texture::Texture(int width, int height, Format format)
    : _width(std::max(1, width)),
      _height(std::max(1, height)),
      _format(format),
      _pixels(static_cast<size_t>(_width) * static_cast<size_t>(_height) * static_cast<size_t>(BytesPerPixel()), 0) {}

size_t Texture::IndexOf(int x, int y) const {
  if (PixelsReleased())
    throw std::logic_error("a " + std::to_string(_width) + "x" + std::to_string(_height) +
                           " texture's pixels were read or written after the renderer released them");
  return (static_cast<size_t>(y) * static_cast<size_t>(_width) + static_cast<size_t>(x)) * BytesPerPixel();
}

void Texture::SetPixel(int x, int y, const Color& color) {
  if (x < 0 || y < 0 || x >= _width || y >= _height) return;
  size_t i = IndexOf(x, y);
  if (_format == Format::Alpha8) {
    _pixels[i] = ToByte(color.a);
    return;
  }
  _pixels[i] = ToByte(color.r);
  _pixels[i + 1] = ToByte(color.g);
  _pixels[i + 2] = ToByte(color.b);
  _pixels[i + 3] = ToByte(color.a);
}

Color Texture::GetPixel(int x, int y) const {
  x = std::clamp(x, 0, _width - 1);
  y = std::clamp(y, 0, _height - 1);
  size_t i = IndexOf(x, y);
  if (_format == Format::Alpha8) return Color(1.0f, 1.0f, 1.0f, _pixels[i] / 255.0f);
  return Color(_pixels[i] / 255.0f, _pixels[i + 1] / 255.0f, _pixels[i + 2] / 255.0f, _pixels[i + 3] / 255.0f);
}

void Texture::Fill(const Color& color) {
  for (int y = 0; y < _height; ++y)
    for (int x = 0; x < _width; ++x) SetPixel(x, y, color);
  MarkDirty();
}

void Texture::ReleasePixels() { std::vector<uint8_t>().swap(_pixels); }

void Sprite::FindFlatCenter() {
  flatCenter.reset();
  if (!texture || texture->PixelsReleased() || border == Vector4(0.0f)) return;
  const int x0 = std::max(0, static_cast<int>(rect.x + border.x) - 1);
  const int y0 = std::max(0, static_cast<int>(rect.y + border.y) - 1);
  const int x1 = std::min(texture->Width() - 1, static_cast<int>(rect.x + rect.width - border.z));
  const int y1 = std::min(texture->Height() - 1, static_cast<int>(rect.y + rect.height - border.w));
  if (x1 < x0 || y1 < y0) return;
  const Color first = texture->GetPixel(x0, y0);
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x)
      if (!(texture->GetPixel(x, y) == first)) return;
  flatCenter = first;
}

std::shared_ptr<Sprite> Sprite::FromTexture(TexturePtr texture, float pixelsPerUnit) {
  auto sprite = std::make_shared<Sprite>();
  sprite->rect = Rect{0, 0, static_cast<float>(texture->Width()), static_cast<float>(texture->Height())};
  sprite->texture = std::move(texture);
  sprite->pixelsPerUnit = pixelsPerUnit;
  return sprite;
}

}  // namespace Engine
