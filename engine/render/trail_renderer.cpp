#include "engine/render/trail_renderer.h"

#include "engine/core/node.h"
#include "engine/core/time.h"
#include "engine/render/sprite_renderer.h"

namespace Engine {

TrailRenderer::TrailRenderer() : _material(SpriteRenderer::DefaultMaterial()), _mesh(std::make_shared<Mesh>()) {
  _mesh->dynamic = true;
}

void TrailRenderer::OnEnable() {
  // A trail shown again starts where its object is now, not where it was hidden.
  Clear();
  Renderable::OnEnable();
}

void TrailRenderer::LateUpdate() {
  double now = Time::GameTime();
  std::erase_if(_points, [&](const Point& point) { return now - point.time >= _lifetime; });
  if (!_emitting) return;
  Vector3 position = GetNode().Position();
  if (_points.empty() || glm::distance(_points.back().position, position) >= _minVertexDistance)
    _points.push_back(Point{position, now});
}

void TrailRenderer::Collect(const RenderView& view, DrawList& out) {
  // The head follows the object between added points.
  std::vector<Point> points = _points;
  double now = Time::GameTime();
  if (_emitting) points.push_back(Point{GetNode().Position(), now});
  if (points.size() < 2 || _lifetime <= 0.0f) return;

  _mesh->Clear();
  auto& vertices = _mesh->Vertices();
  auto& indices = _mesh->Indices();
  for (size_t i = 0; i < points.size(); ++i) {
    const Vector3& here = points[i].position;
    Vector3 tangent = points[std::min(i + 1, points.size() - 1)].position - points[i > 0 ? i - 1 : 0].position;
    Vector3 side = glm::cross(tangent, view.position - here);
    float length = glm::length(side);
    side = length > 1e-6f ? side / length : view.right;
    float age = Clamp01(static_cast<float>((now - points[i].time) / _lifetime));
    float half = _width.Evaluate(age) * 0.5f;
    Color color = _colors.Evaluate(age);
    vertices.push_back(MeshVertex{here - side * half, -view.forward, {age, 0.0f}, color});
    vertices.push_back(MeshVertex{here + side * half, -view.forward, {age, 1.0f}, color});
    if (i > 0) {
      uint32_t b = static_cast<uint32_t>(vertices.size()) - 4;
      indices.insert(indices.end(), {b, b + 1, b + 3, b, b + 3, b + 2});
    }
  }
  _mesh->MarkDirty();
  DrawItem item = MakeItem(_mesh, _material ? _material : SpriteRenderer::DefaultMaterial());
  item.model = Matrix4(1.0f);
  out.push_back(std::move(item));
}

}  // namespace Engine
