#include "engine/ui/text.h"

#include "engine/ui/rect_transform.h"

namespace Engine {

void Text::Populate(const GraphicDrawContext& context, std::vector<UiDrawItem>& out) const {
  Color color = DrawColor();
  color.a *= context.alpha;
  if (color.a <= 0.0f || _text.empty()) return;
  const Engine::Rect& rect = context.rect;
  UiText run;
  MapRect(context, rect.x, rect.y, rect.x + rect.width, rect.y + rect.height, run.corners);
  run.text = _text;
  run.fontSize = _fontSize * context.VerticalScale();
  run.color = color;
  run.alignH = _alignH;
  run.alignV = _alignV;
  run.wrap = _wrap;
  run.bold = _bold;
  run.outlineWidth = _outlineWidth * context.VerticalScale();
  run.outlineColor = _outlineColor;
  run.shrinkToFit = _shrinkToFit;
  out.emplace_back(std::move(run));
}

}  // namespace Engine
