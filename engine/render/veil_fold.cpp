#include "engine/render/veil_fold.h"

#include <algorithm>

namespace Engine {

namespace {

void Darken(Color& color, float shade) {
  color.r *= shade;
  color.g *= shade;
  color.b *= shade;
}

void Darken(UiDrawItem& item, float shade) {
  if (UiQuad* quad = std::get_if<UiQuad>(&item)) {
    Darken(quad->color, shade);
  } else if (UiText* text = std::get_if<UiText>(&item)) {
    Darken(text->color, shade);
    Darken(text->outlineColor, shade);
  }
}

}  // namespace

bool VeilFold::IsVeil(const UiQuad& quad, int width, int height) {
  if (quad.texture || quad.color.r != 0.0f || quad.color.g != 0.0f || quad.color.b != 0.0f || quad.color.a <= 0.0f)
    return false;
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

float VeilFold::Fold(std::vector<UiDrawList>& lists, int width, int height) {
  // From the top down: each veil darkens everything before it by what it lets through.
  float shade = 1.0f;
  for (auto list = lists.rbegin(); list != lists.rend(); ++list) {
    std::vector<UiDrawItem>& items = list->items;
    for (auto item = items.rbegin(); item != items.rend();) {
      const UiQuad* quad = std::get_if<UiQuad>(&*item);
      if (quad && IsVeil(*quad, width, height)) {
        shade *= 1.0f - std::min(quad->color.a, 1.0f);
        item = std::make_reverse_iterator(items.erase(std::next(item).base()));
        continue;
      }
      if (shade < 1.0f) Darken(*item, shade);
      ++item;
    }
  }
  return shade;
}

}  // namespace Engine
