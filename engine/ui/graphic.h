#pragma once
// Base of everything a canvas draws (images, texts): a colour, a state tint laid over it by
// widgets such as a pressed button, and whether it catches pointers.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/texture.h"
#include "engine/math/color.h"
#include "engine/ui/ui_draw_list.h"

namespace Engine {

class RectTransform;

/// How a graphic's own space maps to the draw list: pixels on a screen canvas, world
/// positions on a world canvas, with the opacity of the canvas groups above it.
struct GraphicDrawContext {
  Matrix4 toOutput{1.0f};
  /// The graphic's rectangle in its own space, relative to its pivot.
  Rect rect;
  float alpha = 1.0f;
  bool worldSpace = false;

  Vector3 Map(float x, float y) const;
  /// Output units per canvas unit along the graphic's vertical axis (for font sizes).
  float VerticalScale() const;
};

class Graphic : public Component {
 public:
  const Color& GetColor() const { return _color; }
  void SetColor(const Color& color) { _color = color; }
  float Alpha() const { return _color.a; }
  /// Replaces only the alpha of the colour.
  void SetAlpha(float alpha) { _color.a = alpha; }
  /// Pointers stop at raycast targets; other graphics let them through.
  bool RaycastTarget() const { return _raycastTarget; }
  void SetRaycastTarget(bool target) { _raycastTarget = target; }
  /// A multiplier widgets lay over the colour to show their state (pressed, disabled).
  const Color& Tint() const { return _tint; }
  void SetTint(const Color& tint) { _tint = tint; }
  /// The colour drawn: colour times tint.
  Color DrawColor() const { return _color * _tint; }

  RectTransform& GetRectTransform() const;

  /// Appends what the graphic draws, back to front.
  virtual void Populate(const GraphicDrawContext& context, std::vector<UiDrawItem>& out) const = 0;

  void Awake() override;
  bool WantsUpdate() const override { return false; }

 protected:
  explicit Graphic(bool raycastTarget) : _raycastTarget(raycastTarget) {}
  /// The rectangle's corners mapped to the output (bottom-left, top-left, top-right, bottom-right).
  static void MapRect(const GraphicDrawContext& context, float x0, float y0, float x1, float y1, Vector3 out[4]);

 private:
  Color _color = Color::White();
  Color _tint = Color::White();
  bool _raycastTarget;
};

}  // namespace Engine
