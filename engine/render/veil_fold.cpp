#include "engine/render/veil_fold.h"

#include <algorithm>

namespace Engine {

namespace {

// Blending keeps the map exact for an item drawn under a veil, as long as its own colour
// takes it: (c * s + t) * alpha + (d * s + t) * (1 - alpha) = (c * alpha + d * (1 - alpha)) * s + t.
void Map(UiDrawItem& item, const Veil& veil) {
  if (UiQuad* quad = std::get_if<UiQuad>(&item)) {
    if (!quad->texture) {
      quad->color = veil.Over(quad->color);
      return;
    }
    // A texel multiplies the colour: the scale goes into the colour, the rest is added after.
    quad->color =
        Color(quad->color.r * veil.scale, quad->color.g * veil.scale, quad->color.b * veil.scale, quad->color.a);
    quad->addedColor = quad->addedColor * veil.scale + veil.added;
  } else if (UiText* text = std::get_if<UiText>(&item)) {
    // Glyphs are drawn in their colour, the texture only gives their coverage.
    text->color = veil.Over(text->color);
    text->outlineColor = veil.Over(text->outlineColor);
  }
}

// Beneath `quad`, a colour goes through it and then through the veils above it (`veil`).
void Under(const UiQuad& quad, Veil& veil) {
  const float alpha = std::min(quad.color.a, 1.0f);
  veil.added += Vector3(quad.color.r, quad.color.g, quad.color.b) * (alpha * veil.scale);
  veil.scale *= 1.0f - alpha;
}

}  // namespace

bool VeilFold::IsVeil(const UiQuad& quad, int width, int height) {
  if (quad.texture || quad.color.a <= 0.0f || quad.addedColor != Vector3(0.0f)) return false;
  if (!quad.Upright()) return false;
  const Vector4 extent = quad.Extent();
  return extent.x <= 0.0f && extent.y <= 0.0f && extent.z >= static_cast<float>(width) &&
         extent.w >= static_cast<float>(height);
}

Veil VeilFold::Combined(const std::vector<const UiDrawList*>& lists, int width, int height) {
  Veil veil;
  for (auto list = lists.rbegin(); list != lists.rend(); ++list)
    for (auto item = (*list)->items.rbegin(); item != (*list)->items.rend(); ++item)
      if (const UiQuad* quad = std::get_if<UiQuad>(&*item); quad && IsVeil(*quad, width, height)) Under(*quad, veil);
  return veil;
}

Veil VeilFold::Fold(std::vector<UiDrawList>& lists, int width, int height) {
  // From the top down, as each item's colour goes through the veils above it.
  Veil veil;
  for (auto list = lists.rbegin(); list != lists.rend(); ++list) {
    std::vector<UiDrawItem>& items = list->items;
    for (auto item = items.rbegin(); item != items.rend();) {
      const UiQuad* quad = std::get_if<UiQuad>(&*item);
      const bool isVeil = quad && IsVeil(*quad, width, height);
      if (isVeil) Under(*quad, veil);
      if (isVeil || veil.Covers()) {
        item = std::make_reverse_iterator(items.erase(std::next(item).base()));
        continue;
      }
      if (veil.scale < 1.0f) Map(*item, veil);
      ++item;
    }
  }
  return veil;
}

}  // namespace Engine
