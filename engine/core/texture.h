#pragma once
// CPU-side pictures. Procedural art fills a Texture's pixels; the renderer uploads a texture
// when its Version changes. A Sprite is a rectangle of a texture with a pivot.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/math/color.h"

namespace Engine {

class Texture {
 public:
  /// Rgba8: four bytes a pixel. Alpha8: one, read as white with that alpha (a quarter of the
  /// memory, for masks and distance fields).
  enum class Format { Rgba8, Alpha8 };
  /// Pixels row 0 at the bottom (GL's order), all transparent black.
  Texture(int width, int height, Format format = Format::Rgba8);
  Format GetFormat() const { return _format; }
  /// Bytes a pixel: 4 or 1.
  int BytesPerPixel() const { return _format == Format::Alpha8 ? 1 : 4; }
  int Width() const { return _width; }
  int Height() const { return _height; }
  std::vector<uint8_t>& Pixels() { return _pixels; }
  const std::vector<uint8_t>& Pixels() const { return _pixels; }
  /// The accessors below throw std::logic_error once the pixels were released.
  void SetPixel(int x, int y, const Color& color);
  Color GetPixel(int x, int y) const;
  void Fill(const Color& color);
  /// Frees the pixels once the GPU holds its own copy (Renderer::SetReleasesUploadedPixels);
  /// Pixels() is empty from then on.
  void ReleasePixels();
  /// A texture has at least one pixel until they are released.
  bool PixelsReleased() const { return _pixels.empty(); }
  /// Call after writing Pixels() directly, so the renderer uploads again.
  void MarkDirty() { ++_version; }
  uint64_t Version() const { return _version; }
  bool linearFilter = true;
  bool repeat = false;
  /// Written again after it is first drawn (the glyph atlas): its pixels are never released.
  bool dynamic = false;

 private:
  int _width, _height;
  Format _format;
  std::vector<uint8_t> _pixels;
  uint64_t _version = 1;

  size_t IndexOf(int x, int y) const;
};

using TexturePtr = std::shared_ptr<Texture>;

struct Rect {
  float x = 0, y = 0, width = 0, height = 0;
};

struct Sprite {
  TexturePtr texture;
  /// Pixel rectangle of the texture the sprite shows.
  Rect rect;
  /// Normalised pivot within the rectangle; (0.5, 0.5) is the centre.
  Vector2 pivot{0.5f, 0.5f};
  float pixelsPerUnit = 100.0f;
  /// Borders in pixels (left, bottom, right, top) for nine-slice drawing of UI panels.
  Vector4 border{0.0f};
  /// The middle of a nine-slice when it is all one colour: drawn as a plain quad, which a
  /// software rasteriser fills several times faster than a sampled one (a panel's middle is
  /// most of its pixels). Set by FindFlatCenter.
  std::optional<Color> flatCenter;

  /// Sets flatCenter from the texture's pixels once the border is set: the middle and the
  /// texels next to it (filtering reads them at its edge) must all be the same, else none.
  void FindFlatCenter();

  /// A sprite showing the whole texture.
  static std::shared_ptr<Sprite> FromTexture(TexturePtr texture, float pixelsPerUnit = 100.0f);
  /// Size in world units.
  Vector2 WorldSize() const { return Vector2(rect.width, rect.height) / pixelsPerUnit; }
};

using SpritePtr = std::shared_ptr<Sprite>;

}  // namespace Engine
