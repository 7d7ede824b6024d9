#pragma once
// A font in a signed-distance atlas (a one-channel Texture the renderer uploads once), so text
// stays sharp at any size and can carry an outline. Printable ASCII is baked when the font
// loads; any other character joins the atlas on first use, in a few hundredths of a
// millisecond. Metrics are in ems: multiply by the font size.
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/texture.h"

namespace Engine {

/// A font that cannot be found or read; the message names the files tried.
class FontError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct Glyph {
  /// Atlas rectangle in pixels.
  Vector2 atlasMin{0.0f}, atlasMax{0.0f};
  /// Bottom-left of the glyph's quad from the pen on the baseline, and its size, in ems.
  Vector2 offset{0.0f}, size{0.0f};
  float advance = 0.0f;
  /// False for blanks and for glyphs that no longer fit in the atlas.
  bool visible = false;
};

class Font {
 public:
  ~Font();
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;

  /// Reads a TrueType/OpenType file. Throws FontError naming the file.
  static std::shared_ptr<Font> Load(const std::filesystem::path& path);
  /// The game's font: the first of DefaultCandidates that exists, loaded once.
  /// Throws FontError listing every path tried.
  static std::shared_ptr<Font> Default();
  /// Where the game's bold rounded font is looked for: assets/fonts, then the system's
  /// Comfortaa Bold and DejaVu Sans Bold.
  static std::vector<std::filesystem::path> DefaultCandidates();

  /// The glyph of a code point, rasterised into the atlas on first use unless baked.
  const Glyph& GetGlyph(char32_t codepoint);
  /// Extra advance between two code points, in ems (0 for fonts without kerning).
  float Kerning(char32_t left, char32_t right);
  float Ascender() const;
  /// Below the baseline: negative.
  float Descender() const;
  float LineHeight() const;
  /// The signed-distance atlas (Alpha8: read as white, distance in alpha, 0.5 on the outline edge).
  const TexturePtr& Atlas() const;
  /// How far the distance field reaches beyond an edge, in ems (outlines up to this wide).
  float DistanceSpread() const;
  const std::filesystem::path& Path() const;

 private:
  struct Impl;
  explicit Font(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> _impl;
};

using FontPtr = std::shared_ptr<Font>;

}  // namespace Engine
