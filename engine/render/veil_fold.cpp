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

}  // namespace

bool VeilFold::IsVeil(const UiQuad& quad, int width, int height) {
  if (quad.texture || quad.color.a <= 0.0f || quad.addedColor != Vector3(0.0f)) return false;
  // Corners bottom-left, top-left, top-right, bottom-right of an upright rectangle.
  const Vector3(&c)[4] = quad.corners;
  const bool upright = c[0].x == c[1].x && c[2].x == c[3].x && c[0].y == c[3].y && c[1].y == c[2].y;
  return upright && std::min(c[0].x, c[2].x) <= 0.0f && std::min(c[0].y, c[1].y) <= 0.0f &&
         std::max(c[0].x, c[2].x) >= static_cast<float>(width) &&
         std::max(c[0].y, c[1].y) >= static_cast<float>(height);
}

bool VeilFold::AnyVeil(const std::vector<const UiDrawList*>& lists, int width, int height) {
  for (const UiDrawList* list : lists)
    for (const UiDrawItem& item : list->items)
      if (const UiQuad* quad = std::get_if<UiQuad>(&item); quad && IsVeil(*quad, width, height)) return true;
  return false;
}

Veil VeilFold::Fold(std::vector<UiDrawList>& lists, int width, int height) {
  // From the top down: beneath a veil, a colour goes through that veil and then through
  // every veil above it.
  Veil veil;
  for (auto list = lists.rbegin(); list != lists.rend(); ++list) {
    std::vector<UiDrawItem>& items = list->items;
    for (auto item = items.rbegin(); item != items.rend();) {
      const UiQuad* quad = std::get_if<UiQuad>(&*item);
      const bool isVeil = quad && IsVeil(*quad, width, height);
      if (isVeil) {
        const float alpha = std::min(quad->color.a, 1.0f);
        const Vector3 colour(quad->color.r, quad->color.g, quad->color.b);
        veil.added += colour * (alpha * veil.scale);
        veil.scale *= 1.0f - alpha;
      }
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
