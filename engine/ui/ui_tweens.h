#pragma once
// Tweens of UI values, on top of the generic Tween::To. Each tween dies with the widget it
// moves, so a popup destroyed mid-animation is never written to.
//
//   _tween = Engine::UiTweens::AnchorPosY(marker, barHeight, 0.5f).SetEase(Engine::Ease::Linear);
//   Engine::UiTweens::Fade(popupGroup, 1.0f, 0.4f).SetUpdate(true);
#include "engine/math/color.h"
#include "engine/tween/tween.h"

namespace Engine {

class CanvasGroup;
class Graphic;
class Image;
class RectTransform;

class UiTweens {
 public:
  /// The rectangle's anchored position to `end`.
  static Tween AnchorPos(RectTransform* rect, Vector2 end, float duration);
  /// Only the anchored x (the y is read anew each step).
  static Tween AnchorPosX(RectTransform* rect, float endX, float duration);
  /// Only the anchored y (the x is read anew each step).
  static Tween AnchorPosY(RectTransform* rect, float endY, float duration);
  /// The rectangle's size delta to `end`.
  static Tween SizeDelta(RectTransform* rect, Vector2 end, float duration);
  /// A filled image's fill amount to `end` (0 to 1).
  static Tween Fill(Image* image, float end, float duration);
  /// An image's or a text's whole colour to `end`.
  static Tween ToColor(Graphic* graphic, const Color& end, float duration);
  /// Only the alpha of an image's or a text's colour.
  static Tween Fade(Graphic* graphic, float endAlpha, float duration);
  /// A canvas group's alpha (the opacity of everything below it).
  static Tween Fade(CanvasGroup* group, float endAlpha, float duration);
};

}  // namespace Engine
