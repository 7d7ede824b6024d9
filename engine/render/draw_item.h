#pragma once
// What a renderable hands the renderer for one camera: a mesh, a material and a placement.
// The GL renderer draws these; the null renderer only counts them.
#include <cstdint>
#include <vector>

#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace Engine {

class Camera;

struct DrawItem {
  MeshPtr mesh;
  MaterialPtr material;
  Matrix4 model{1.0f};
  /// Replaces the material's main texture (a sprite's picture, the font atlas).
  TexturePtr texture;
  /// Multiplies the material colour (a sprite's or a text's colour).
  Color tint = Color::White();
  /// Transparent items: lower orders draw first, then farther before nearer.
  int sortingOrder = 0;
  /// Creation order of the renderable: equal items always draw in the same order.
  uint64_t order = 0;
};

/// The camera a renderable is collected for: billboards and ribbons face its position.
struct RenderView {
  const Camera* camera = nullptr;
  Vector3 position{0.0f};
  Vector3 forward{0.0f, 0.0f, 1.0f};
  Vector3 right{1.0f, 0.0f, 0.0f};
  Vector3 up{0.0f, 1.0f, 0.0f};
  Matrix4 viewProjection{1.0f};
  int targetWidth = 1;
  int targetHeight = 1;
};

using DrawList = std::vector<DrawItem>;

}  // namespace Engine
