#pragma once
// A sprite (or a plain colour) filling its rectangle: stretched whole, nine-sliced by the
// sprite's borders, or filled part way along one axis (bars).
#include "engine/core/texture.h"
#include "engine/ui/graphic.h"

namespace Engine {

enum class ImageType { Simple, Sliced, Filled };
enum class FillMethod { Horizontal, Vertical };
/// Start is the left edge of a horizontal fill and the bottom of a vertical one.
enum class FillOrigin { Start, End };

class Image : public Graphic {
 public:
  Image() : Graphic(true) {}

  const SpritePtr& GetSprite() const { return _sprite; }
  /// No sprite draws the plain colour.
  void SetSprite(SpritePtr sprite) { _sprite = std::move(sprite); }
  ImageType Type() const { return _type; }
  void SetType(ImageType type) { _type = type; }
  FillMethod Method() const { return _fillMethod; }
  void SetFillMethod(FillMethod method) { _fillMethod = method; }
  FillOrigin Origin() const { return _fillOrigin; }
  void SetFillOrigin(FillOrigin origin) { _fillOrigin = origin; }
  /// Share of the rectangle a filled image covers, in [0, 1].
  float FillAmount() const { return _fillAmount; }
  /// Clamped to [0, 1].
  void SetFillAmount(float amount);
  /// Whether a sliced image draws its middle.
  bool FillCenter() const { return _fillCenter; }
  void SetFillCenter(bool fill) { _fillCenter = fill; }
  /// Scales the sprite's pixels per unit, so slice borders shrink (above 1) or grow.
  float PixelsPerUnitMultiplier() const { return _pixelsPerUnitMultiplier; }
  void SetPixelsPerUnitMultiplier(float multiplier);
  /// Sizes the rectangle to the sprite's pixels (100 pixels per unit make one canvas unit each).
  void SetNativeSize();

  void Populate(const GraphicDrawContext& context, std::vector<UiDrawItem>& out) const override;

 private:
  void AddQuad(const GraphicDrawContext& context, const Color& color, float x0, float y0, float x1, float y1, float u0,
               float v0, float u1, float v1, std::vector<UiDrawItem>& out, bool textured = true) const;
  void PopulateSliced(const GraphicDrawContext& context, const Color& color, const Engine::Rect& rect,
                      std::vector<UiDrawItem>& out) const;

  SpritePtr _sprite;
  ImageType _type = ImageType::Simple;
  FillMethod _fillMethod = FillMethod::Horizontal;
  FillOrigin _fillOrigin = FillOrigin::Start;
  float _fillAmount = 1.0f;
  bool _fillCenter = true;
  float _pixelsPerUnitMultiplier = 1.0f;
};

}  // namespace Engine
