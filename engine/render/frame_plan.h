#pragma once
// One frame as the renderer will draw it, worked out on the CPU: per camera its matrices,
// sky, fog and sorted draw items, the canvases as textured triangle batches, and the light.
// The GL backend executes a plan; the null backend only counts it.
#include <vector>

#include "engine/render/camera.h"
#include "engine/render/draw_item.h"
#include "engine/render/renderer.h"
#include "engine/render/veil_fold.h"

namespace Engine {

struct UiVertex {
  Vector3 position{0.0f};
  Vector2 uv{0.0f};
  Color color = Color::White();
  /// Glyphs only: how far beyond the letter's edge this quad fills, in distance-field units
  /// (0.5 is the field's whole reach): 0 draws the letter, more draws its outline's shape.
  float outline = 0.0f;
};

/// Triangles drawn in one call: one texture (none: plain colour), glyphs or pictures.
struct UiBatch {
  TexturePtr texture;
  /// The texture is the font's distance field.
  bool distanceField = false;
  std::vector<UiVertex> vertices;
  /// On screen: the pixels its triangles may touch (min x, min y, max x, max y).
  Vector4 bounds{0.0f};
  /// Added after the texture (UiQuad::addedColor).
  Vector3 addedColor{0.0f};
};

struct LightSetup {
  Vector3 direction = glm::normalize(Vector3(0.35f, -0.8f, 0.45f));
  /// Colour times intensity.
  Color color = Color(0.6f, 0.6f, 0.6f);
  Color ambientSky = Color(0.55f, 0.55f, 0.55f);
  Color ambientGround = Color(0.45f, 0.45f, 0.45f);
};

struct CameraPass {
  const Camera* camera = nullptr;
  Matrix4 view{1.0f}, projection{1.0f}, viewProjection{1.0f};
  Vector3 position{0.0f};
  CameraClear clear = CameraClear::Sky;
  Color background, skyHorizon, skyTop;
  bool fog = false;
  Color fogColor;
  float fogStart = 0.0f, fogEnd = 1.0f;
  /// The lowest screen height (-1 to 1) where a view ray points up: the sky is drawn from
  /// there; below, the clear colour is already the horizon's. 1 or more: no sky in view.
  float skyBottom = -1.0f;
  /// Nearest first.
  DrawList opaque;
  /// Queue, sorting order, then farthest first.
  DrawList transparent;
  std::vector<UiBatch> worldUi;
};

struct FramePlan {
  int width = 1, height = 1;
  float time = 0.0f;
  LightSetup light;
  std::vector<CameraPass> passes;
  std::vector<UiBatch> screenUi;
  /// What the screen's veils, folded out of the UI, leave of the scene (VeilFold): the
  /// scaled scene's stretch shades by it; a veil that hides all leaves no scene to draw.
  Veil sceneVeil;
  /// Target pixels an opaque screen UI quad covers (OpaqueCover; all zero: none), where a
  /// scaled scene is not stretched. Found only when the target scales its scene.
  Vector4 coveredRect{0.0f};
  /// Target pixels, origin bottom left.
  Matrix4 screenProjection{1.0f};
};

class FrameBuilder {
 public:
  /// Collects every active camera's view and lays the canvases out for `target`.
  static FramePlan Build(Runtime& runtime, const RenderTarget& target, const std::vector<UiDrawList>& canvases);
};

class UiBatcher {
 public:
  /// Appends a canvas's quads and text runs as batches. A world-space canvas starts a new batch
  /// whenever the texture changes. On screen an item joins the latest batch of its texture when
  /// nothing drawn since overlaps it (the picture is the same, the draws far fewer), looking
  /// back at most LookBack batches.
  static void Append(const UiDrawList& list, std::vector<UiBatch>& batches);
  static constexpr size_t LookBack = 24;
};

}  // namespace Engine
