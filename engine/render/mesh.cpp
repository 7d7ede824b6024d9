#include "engine/render/mesh.h"

#include <algorithm>

namespace Engine {

void Mesh::Clear() {
  _released = false;  // an empty mesh to fill again
  _vertices.clear();
  _indices.clear();
  MarkDirty();
}

Bounds Mesh::ComputeBounds() const {
  if (_released) return _releasedBounds;
  if (_vertices.empty()) return Bounds{};
  Bounds bounds{_vertices[0].position, _vertices[0].position};
  for (const MeshVertex& vertex : _vertices) {
    bounds.min = glm::min(bounds.min, vertex.position);
    bounds.max = glm::max(bounds.max, vertex.position);
  }
  return bounds;
}

void Mesh::ReleaseData() {
  if (_released) return;
  _releasedBounds = ComputeBounds();
  _releasedVertexCount = VertexCount();
  _releasedTriangleCount = TriangleCount();
  _released = true;
  std::vector<MeshVertex>().swap(_vertices);
  std::vector<uint32_t>().swap(_indices);
}

void Mesh::MakeFlat() {
  std::vector<MeshVertex> flat;
  flat.reserve(_indices.size());
  for (size_t i = 0; i + 2 < _indices.size(); i += 3) {
    MeshVertex a = _vertices.at(_indices[i]);
    MeshVertex b = _vertices.at(_indices[i + 1]);
    MeshVertex c = _vertices.at(_indices[i + 2]);
    Vector3 normal = glm::cross(b.position - a.position, c.position - a.position);
    float length = glm::length(normal);
    normal = length > 1e-12f ? normal / length : Vector3(0.0f, 1.0f, 0.0f);
    a.normal = b.normal = c.normal = normal;
    flat.push_back(a);
    flat.push_back(b);
    flat.push_back(c);
  }
  _vertices = std::move(flat);
  _indices.resize(_vertices.size());
  for (size_t i = 0; i < _indices.size(); ++i) _indices[i] = static_cast<uint32_t>(i);
  MarkDirty();
}

void Mesh::Tint(const Color& tint) {
  for (MeshVertex& vertex : _vertices) vertex.color = vertex.color * tint;
  MarkDirty();
}

}  // namespace Engine
