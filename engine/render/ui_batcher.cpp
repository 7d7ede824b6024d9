#include "engine/render/frame_plan.h"
#include "engine/render/text_layout.h"

namespace Engine {

namespace {

UiBatch& BatchFor(std::vector<UiBatch>& batches, const TexturePtr& texture) {
  if (batches.empty() || batches.back().texture != texture) batches.push_back(UiBatch{texture, {}});
  return batches.back();
}

void AddQuad(UiBatch& batch, const Vector3 (&corners)[4], const Vector2 (&uvs)[4], const Color& color, float field) {
  const int order[] = {0, 1, 2, 0, 2, 3};
  for (int i : order) batch.vertices.push_back(UiVertex{corners[i], uvs[i], color, field});
}

void AddText(const UiText& text, std::vector<UiBatch>& batches) {
  if (text.text.empty() || text.color.a <= 0.0f) return;
  // The run's box is the parallelogram of its corners: lay out in its own frame, then map.
  Vector3 origin = text.corners[0];
  Vector3 xAxis = text.corners[3] - text.corners[0], yAxis = text.corners[1] - text.corners[0];
  float width = glm::length(xAxis), height = glm::length(yAxis);
  if (width <= 0.0f || height <= 0.0f) return;
  Vector3 ex = xAxis / width, ey = yAxis / height;

  Font& font = *Font::Default();
  TextStyle style;
  style.fontSize = text.fontSize;
  style.alignH = text.alignH;
  style.alignV = text.alignV;
  style.wrap = text.wrap;
  TextBlock block = TextLayout::Layout(font, text.text, Vector2(width, height), style);
  UiBatch& batch = BatchFor(batches, font.Atlas());
  for (const PlacedGlyph& glyph : block.glyphs) {
    auto at = [&](float x, float y) { return origin + ex * x + ey * y; };
    const Vector3 corners[4] = {at(glyph.min.x, glyph.min.y), at(glyph.min.x, glyph.max.y), at(glyph.max.x, glyph.max.y),
                                at(glyph.max.x, glyph.min.y)};
    const Vector2 uvs[4] = {glyph.uvMin, {glyph.uvMin.x, glyph.uvMax.y}, glyph.uvMax, {glyph.uvMax.x, glyph.uvMin.y}};
    AddQuad(batch, corners, uvs, text.color, 1.0f);
  }
}

}  // namespace

void UiBatcher::Append(const UiDrawList& list, std::vector<UiBatch>& batches) {
  for (const UiDrawItem& item : list.items) {
    if (const UiQuad* quad = std::get_if<UiQuad>(&item)) {
      if (quad->color.a <= 0.0f) continue;
      AddQuad(BatchFor(batches, quad->texture), quad->corners, quad->uvs, quad->color, 0.0f);
    } else if (const UiText* text = std::get_if<UiText>(&item)) {
      AddText(*text, batches);
    }
  }
}

}  // namespace Engine
