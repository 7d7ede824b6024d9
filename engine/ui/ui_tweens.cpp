#include "engine/ui/ui_tweens.h"

#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace Engine {

Tween UiTweens::AnchorPos(RectTransform* rect, Vector2 end, float duration) {
  return Tween::To([rect] { return rect->AnchoredPosition(); }, [rect](Vector2 p) { rect->SetAnchoredPosition(p); },
                   end, duration)
      .SetTarget(rect);
}

Tween UiTweens::AnchorPosX(RectTransform* rect, float endX, float duration) {
  return Tween::To([rect] { return rect->AnchoredPosition().x; },
                   [rect](float x) { rect->SetAnchoredPosition(Vector2(x, rect->AnchoredPosition().y)); }, endX,
                   duration)
      .SetTarget(rect);
}

Tween UiTweens::AnchorPosY(RectTransform* rect, float endY, float duration) {
  return Tween::To([rect] { return rect->AnchoredPosition().y; },
                   [rect](float y) { rect->SetAnchoredPosition(Vector2(rect->AnchoredPosition().x, y)); }, endY,
                   duration)
      .SetTarget(rect);
}

Tween UiTweens::SizeDelta(RectTransform* rect, Vector2 end, float duration) {
  return Tween::To([rect] { return rect->SizeDelta(); }, [rect](Vector2 size) { rect->SetSizeDelta(size); }, end,
                   duration)
      .SetTarget(rect);
}

Tween UiTweens::Fill(Image* image, float end, float duration) {
  return Tween::To([image] { return image->FillAmount(); }, [image](float fill) { image->SetFillAmount(fill); }, end,
                   duration)
      .SetTarget(image);
}

Tween UiTweens::ToColor(Graphic* graphic, const Color& end, float duration) {
  return Tween::To([graphic] { return graphic->GetColor(); }, [graphic](Color c) { graphic->SetColor(c); }, end,
                   duration)
      .SetTarget(graphic);
}

Tween UiTweens::Fade(Graphic* graphic, float endAlpha, float duration) {
  return Tween::ToAlpha([graphic] { return graphic->GetColor(); }, [graphic](Color c) { graphic->SetColor(c); },
                        endAlpha, duration)
      .SetTarget(graphic);
}

Tween UiTweens::Fade(CanvasGroup* group, float endAlpha, float duration) {
  return Tween::To([group] { return group->Alpha(); }, [group](float alpha) { group->SetAlpha(alpha); }, endAlpha,
                   duration)
      .SetTarget(group);
}

}  // namespace Engine
