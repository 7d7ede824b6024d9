#include <algorithm>

#include "engine/render/frame_plan.h"
#include "engine/render/text_layout.h"

namespace Engine {

namespace {

// One item's triangles before they find their batch.
struct Piece {
  TexturePtr texture;
  bool distanceField = false;
  Vector3 addedColor{0.0f};
  std::vector<UiVertex> vertices;
};

void AddQuad(std::vector<UiVertex>& vertices, const Vector3 (&corners)[4], const Vector2 (&uvs)[4], const Color& color,
             float outline = 0.0f) {
  const int order[] = {0, 1, 2, 0, 2, 3};
  for (int i : order) vertices.push_back(UiVertex{corners[i], uvs[i], color, outline});
}

// The ring's reach in distance-field units: the field spans DistanceSpread ems beyond an edge
// in 0.5 of its range. Kept a little inside that reach, where the field still has a slope.
float OutlineInField(const Font& font, const UiText& text, float fontSize) {
  if (text.outlineWidth <= 0.0f || text.outlineColor.a <= 0.0f || fontSize <= 0.0f) return 0.0f;
  return std::min(0.45f, text.outlineWidth / (font.DistanceSpread() * fontSize) * 0.5f);
}

void AddText(const UiText& text, Piece& piece) {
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
  if (text.shrinkToFit && !text.wrap && block.size.x > width) {
    style.fontSize *= width / block.size.x;
    block = TextLayout::Layout(font, text.text, Vector2(width, height), style);
  }
  piece.texture = font.Atlas();
  piece.distanceField = true;
  auto addGlyphs = [&](const Color& color, float outline) {
    for (const PlacedGlyph& glyph : block.glyphs) {
      auto at = [&](float x, float y) { return origin + ex * x + ey * y; };
      const Vector3 corners[4] = {at(glyph.min.x, glyph.min.y), at(glyph.min.x, glyph.max.y),
                                  at(glyph.max.x, glyph.max.y), at(glyph.max.x, glyph.min.y)};
      const Vector2 uvs[4] = {glyph.uvMin, {glyph.uvMin.x, glyph.uvMax.y}, glyph.uvMax, {glyph.uvMax.x, glyph.uvMin.y}};
      AddQuad(piece.vertices, corners, uvs, color, outline);
    }
  };
  // Every letter's outline first, then every letter: an outline never cuts into the letter
  // beside it, and the two layers cost two quads a glyph.
  if (const float outline = OutlineInField(font, text, style.fontSize); outline > 0.0f)
    addGlyphs(Color(text.outlineColor.r, text.outlineColor.g, text.outlineColor.b, text.outlineColor.a * text.color.a),
              outline);
  addGlyphs(text.color, 0.0f);
}

Vector4 BoundsOf(const std::vector<UiVertex>& vertices) {
  Vector4 bounds(vertices.front().position.x, vertices.front().position.y, vertices.front().position.x,
                 vertices.front().position.y);
  for (const UiVertex& vertex : vertices) {
    bounds.x = std::min(bounds.x, vertex.position.x);
    bounds.y = std::min(bounds.y, vertex.position.y);
    bounds.z = std::max(bounds.z, vertex.position.x);
    bounds.w = std::max(bounds.w, vertex.position.y);
  }
  return bounds;
}

// Rectangles that share any area (touching edges do not: their pixels differ).
bool Overlap(const Vector4& a, const Vector4& b) { return a.x < b.z && b.x < a.z && a.y < b.w && b.y < a.w; }

bool SameKind(const UiBatch& batch, const Piece& piece) {
  return batch.texture == piece.texture && batch.distanceField == piece.distanceField &&
         batch.addedColor == piece.addedColor;
}

void Place(Piece& piece, bool onScreen, std::vector<UiBatch>& batches) {
  if (piece.vertices.empty()) return;
  const Vector4 bounds = BoundsOf(piece.vertices);
  UiBatch* into = nullptr;
  if (!batches.empty() && SameKind(batches.back(), piece)) {
    into = &batches.back();
  } else if (onScreen) {
    // Back through the batches drawn since, as long as none of them covers this item.
    const size_t oldest = batches.size() > UiBatcher::LookBack ? batches.size() - UiBatcher::LookBack : 0;
    for (size_t i = batches.size(); i-- > oldest;) {
      if (SameKind(batches[i], piece)) {
        into = &batches[i];
        break;
      }
      if (Overlap(batches[i].bounds, bounds)) break;
    }
  }
  if (!into) {
    batches.push_back(UiBatch{piece.texture, piece.distanceField, {}, bounds, piece.addedColor});
    into = &batches.back();
  }
  into->vertices.insert(into->vertices.end(), piece.vertices.begin(), piece.vertices.end());
  into->bounds = Vector4(std::min(into->bounds.x, bounds.x), std::min(into->bounds.y, bounds.y),
                         std::max(into->bounds.z, bounds.z), std::max(into->bounds.w, bounds.w));
}

}  // namespace

void UiBatcher::Append(const UiDrawList& list, std::vector<UiBatch>& batches) {
  Piece piece;
  for (const UiDrawItem& item : list.items) {
    piece.vertices.clear();
    piece.distanceField = false;
    piece.addedColor = Vector3(0.0f);
    if (const UiQuad* quad = std::get_if<UiQuad>(&item)) {
      if (quad->color.a <= 0.0f) continue;
      piece.texture = quad->texture;
      piece.addedColor = quad->addedColor;
      AddQuad(piece.vertices, quad->corners, quad->uvs, quad->color);
    } else if (const UiText* text = std::get_if<UiText>(&item)) {
      AddText(*text, piece);
    }
    Place(piece, !list.worldSpace, batches);
  }
}

}  // namespace Engine
