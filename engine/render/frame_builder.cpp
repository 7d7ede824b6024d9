#include "engine/render/frame_plan.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/scene_object.h"
#include "engine/render/light.h"
#include "engine/render/opaque_cover.h"
#include "engine/render/render_world.h"
#include "engine/render/renderable.h"
#include "engine/render/veil_fold.h"

namespace Engine {

namespace {

LightSetup LightOf(const Light* light) {
  LightSetup setup;
  if (!light) return setup;
  setup.direction = glm::normalize(light->Direction());
  Color c = light->GetColor();
  float i = light->Intensity();
  setup.color = Color(c.r * i, c.g * i, c.b * i);
  setup.ambientSky = light->AmbientSky();
  setup.ambientGround = light->AmbientGround();
  return setup;
}

float SkyBottom(const Matrix4& inverseViewProjection) {
  auto rise = [&](float x, float y) {
    Vector4 far = inverseViewProjection * Vector4(x, y, 1.0f, 1.0f);
    Vector4 near = inverseViewProjection * Vector4(x, y, -1.0f, 1.0f);
    return far.y / far.w - near.y / near.w;
  };
  // The rise is affine across the screen: a x + b y + c.
  float v00 = rise(-1, -1), v10 = rise(1, -1), v01 = rise(-1, 1);
  float a = (v10 - v00) * 0.5f, b = (v01 - v00) * 0.5f, c = v00 + a + b;
  if (b <= 1e-6f) return -1.0f;  // looking straight up or down, or upside down: all of it
  float left = -(c - a) / b, right = -(c + a) / b;
  return std::clamp(std::min(left, right) - 0.02f, -1.0f, 1.0f);
}

float DepthAlong(const DrawItem& item, const CameraPass& pass, const Vector3& forward) {
  return glm::dot(Vector3(item.model[3]) - pass.position, forward);
}

CameraPass BuildPass(const Camera& camera, const std::vector<Renderable*>& renderables, int width, int height) {
  CameraPass pass;
  pass.camera = &camera;
  pass.view = camera.ViewMatrix();
  pass.projection = camera.ProjectionMatrix(static_cast<float>(width) / static_cast<float>(height));
  pass.viewProjection = pass.projection * pass.view;
  pass.position = camera.GetNode().Position();
  pass.clear = camera.ClearMode();
  pass.background = camera.BackgroundColor();
  pass.skyHorizon = camera.SkyHorizonColor();
  pass.skyTop = camera.SkyTopColor();
  pass.fog = camera.FogEnabled();
  pass.fogColor = camera.FogColor();
  pass.fogStart = camera.FogStart();
  pass.fogEnd = camera.FogEnd();
  if (pass.clear == CameraClear::Sky) pass.skyBottom = SkyBottom(glm::inverse(pass.viewProjection));

  RenderView view;
  view.camera = &camera;
  view.position = pass.position;
  view.forward = camera.GetNode().Forward();
  view.right = camera.GetNode().Right();
  view.up = camera.GetNode().Up();
  view.viewProjection = pass.viewProjection;
  view.targetWidth = width;
  view.targetHeight = height;

  DrawList items;
  for (Renderable* renderable : renderables) {
    int layer = renderable->GetSceneObject().Layer();
    if (layer >= 0 && layer < 32 && !(camera.CullingMask() & (1 << layer))) continue;
    renderable->Collect(view, items);
  }
  for (DrawItem& item : items) {
    if (!item.mesh || !item.material) continue;
    (item.material->IsTransparent() ? pass.transparent : pass.opaque).push_back(std::move(item));
  }
  // Near to far for opaque surfaces (hidden pixels are rejected before shading); far to near
  // for blended ones, within their queue and sorting order. The sea goes after every other
  // opaque surface whatever its centre's distance: it lies under and behind all of them and
  // fills most of the screen, so drawn last it shades only the pixels left uncovered.
  std::stable_sort(pass.opaque.begin(), pass.opaque.end(), [&](const DrawItem& a, const DrawItem& b) {
    const bool seaA = a.material->Shader() == ShaderKind::Water, seaB = b.material->Shader() == ShaderKind::Water;
    if (seaA != seaB) return seaB;
    float da = DepthAlong(a, pass, view.forward), db = DepthAlong(b, pass, view.forward);
    return da != db ? da < db : a.order < b.order;
  });
  std::stable_sort(pass.transparent.begin(), pass.transparent.end(), [&](const DrawItem& a, const DrawItem& b) {
    if (a.material->RenderQueue() != b.material->RenderQueue())
      return a.material->RenderQueue() < b.material->RenderQueue();
    if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
    float da = DepthAlong(a, pass, view.forward), db = DepthAlong(b, pass, view.forward);
    return da != db ? da > db : a.order < b.order;
  });
  return pass;
}

}  // namespace

FramePlan FrameBuilder::Build(Runtime& runtime, const RenderTarget& target, const std::vector<UiDrawList>& canvases) {
  FramePlan plan;
  plan.width = std::max(1, target.width);
  plan.height = std::max(1, target.height);
  plan.time = static_cast<float>(runtime.GetClock().gameTime);
  plan.screenProjection =
      glm::ortho(0.0f, static_cast<float>(plan.width), 0.0f, static_cast<float>(plan.height), -1.0f, 1.0f);

  std::vector<const UiDrawList*> screen;
  for (const UiDrawList& list : canvases)
    if (!list.worldSpace) screen.push_back(&list);
  std::stable_sort(screen.begin(), screen.end(),
                   [](const UiDrawList* a, const UiDrawList* b) { return a->sortOrder < b->sortOrder; });
  // A veil is folded where the scene is stretched over the target anyway, and where it hides
  // the scene altogether. Elsewhere every program of the scene would shade by it, which costs
  // every pixel of every frame more than the veil's own pixels cost the frames it is up.
  // The canvases are copied only to be folded.
  std::vector<UiDrawList> folded;
  const Veil veil = VeilFold::Combined(screen, plan.width, plan.height);
  if (veil != Veil{} && (target.ScalesScene() || veil.Covers())) {
    folded.reserve(screen.size());
    for (const UiDrawList* list : screen) folded.push_back(*list);
    plan.sceneVeil = VeilFold::Fold(folded, plan.width, plan.height);
    screen.clear();
    for (const UiDrawList& list : folded) screen.push_back(&list);
  }
  for (const UiDrawList* list : screen) UiBatcher::Append(*list, plan.screenUi);
  if (target.ScalesScene()) plan.coveredRect = OpaqueCover::Largest(screen, plan.width, plan.height);

  RenderWorld* world = runtime.FindSystem<RenderWorld>();
  // Under a veil that lets nothing through (a scene change's cover at its height) the scene
  // would be drawn for no pixel.
  if (!world || plan.sceneVeil.Covers()) return plan;
  plan.light = LightOf(world->MainLight());
  // A copy: collecting must not be disturbed by a renderable appearing or going.
  std::vector<Renderable*> renderables = world->Renderables();
  for (Camera* camera : world->CamerasByDepth()) {
    plan.passes.push_back(BuildPass(*camera, renderables, plan.width, plan.height));
    for (const UiDrawList& list : canvases)
      if (list.worldSpace) UiBatcher::Append(list, plan.passes.back().worldUi);
  }
  return plan;
}

}  // namespace Engine
