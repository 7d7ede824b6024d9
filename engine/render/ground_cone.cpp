#include "engine/render/ground_cone.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/mesh_builder.h"

namespace Engine {

namespace {
// Lifted a hair above the ground so it never fights the surface it lies on.
constexpr float GroundLift = 0.02f;

// Unit fan on the ground around +z covering `share` of a circle, a little wider than the
// sector so the shader's soft edges fit; its uvs are its own x and z.
MeshPtr SectorFan(float share) {
  constexpr float Margin = 0.06f;  // radians beyond each straight side
  constexpr float Reach = 1.01f;   // the polygon's edges lie outside the unit circle
  const bool full = share >= 1.0f;
  float half = full ? 3.14159265f : share * 3.14159265f + Margin;
  int segments = std::max(2, static_cast<int>(std::ceil(half / 3.14159265f * 24.0f)));
  MeshBuilder builder;
  for (int i = 0; i < segments; ++i) {
    float a0 = -half + 2.0f * half * static_cast<float>(i) / static_cast<float>(segments);
    float a1 = -half + 2.0f * half * static_cast<float>(i + 1) / static_cast<float>(segments);
    Vector3 p0 = MeshBuilder::AroundY(a0) * Reach, p1 = MeshBuilder::AroundY(a1) * Reach;
    builder.AddTriangle(Vector3(0.0f), p0, p1, Vector2(0.0f), Vector2(p0.x, p0.z), Vector2(p1.x, p1.z));
  }
  return builder.Build();
}
}  // namespace

const MaterialPtr& GroundCone::DefaultMaterial() {
  static const MaterialPtr material = [] {
    auto m = std::make_shared<Material>(ShaderKind::GroundCone, "GroundCone");
    m->SetBlend(BlendMode::AlphaBlend);
    m->SetDoubleSided(true);
    m->SetColor(Color::White().WithAlpha(0.55f));
    m->SetFloat("_Expand", 60.0f / 360.0f);
    return m;
  }();
  return material;
}

float GroundCone::Angle() const { return GetSharedMaterial()->GetFloat("_Expand") * 360.0f; }

void GroundCone::SetAngle(float degrees) { GetMaterial()->SetFloat("_Expand", degrees / 360.0f); }

void GroundCone::Collect(const RenderView&, DrawList& out) {
  const MaterialPtr& material = GetSharedMaterial();
  float share = std::min(1.0f, material->GetFloat("_Expand"));
  if (_radius <= 0.0f || share <= 0.0f) return;
  if (share != _fanShare) {
    _fan = SectorFan(share);
    _fanShare = share;
  }
  DrawItem item = MakeItem(_fan, material);
  item.model = item.model * glm::translate(Matrix4(1.0f), Vector3(0.0f, GroundLift, 0.0f)) *
               glm::scale(Matrix4(1.0f), Vector3(_radius, 1.0f, _radius));
  out.push_back(std::move(item));
}

}  // namespace Engine
