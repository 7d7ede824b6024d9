#include "engine/render/mesh_builder.h"

#include <cmath>
#include <stdexcept>

namespace Engine {

Mesh& MeshBuilder::Target() {
  if (!_mesh) _mesh = std::make_shared<Mesh>();
  return *_mesh;
}

void MeshBuilder::SetTransform(const Matrix4& transform) {
  _transform = transform;
  glm::mat3 linear(transform);
  _normalMatrix = glm::transpose(glm::inverse(linear));
  // A mirroring placement turns clockwise faces anticlockwise; swapping two corners keeps them front.
  _mirrored = glm::determinant(linear) < 0.0f;
}

Vector3 MeshBuilder::PlaceNormal(const Vector3& normal) const {
  Vector3 placed = _normalMatrix * normal;
  float length = glm::length(placed);
  return length > 1e-12f ? placed / length : Vector3(0.0f, 1.0f, 0.0f);
}

void MeshBuilder::AddTriangle(const Vector3& a, const Vector3& b, const Vector3& c) {
  AddTriangle(a, b, c, Vector2(0.0f), Vector2(0.0f, 1.0f), Vector2(1.0f, 1.0f));
}

void MeshBuilder::AddTriangle(const Vector3& a, const Vector3& b, const Vector3& c, const Vector2& uvA,
                              const Vector2& uvB, const Vector2& uvC) {
  Vector3 pa = Place(a), pb = Place(b), pc = Place(c);
  Vector2 ua = uvA, ub = uvB, uc = uvC;
  if (_mirrored) {
    std::swap(pb, pc);
    std::swap(ub, uc);
  }
  Vector3 normal = glm::cross(pb - pa, pc - pa);
  float length = glm::length(normal);
  if (length < 1e-12f) return;  // degenerate: nothing to see
  normal /= length;
  Mesh& mesh = Target();
  uint32_t base = static_cast<uint32_t>(mesh.Vertices().size());
  mesh.Vertices().push_back(MeshVertex{pa, normal, ua, _color});
  mesh.Vertices().push_back(MeshVertex{pb, normal, ub, _color});
  mesh.Vertices().push_back(MeshVertex{pc, normal, uc, _color});
  mesh.Indices().insert(mesh.Indices().end(), {base, base + 1, base + 2});
}

void MeshBuilder::AddQuad(const Vector3& a, const Vector3& b, const Vector3& c, const Vector3& d) {
  AddQuad(a, b, c, d, Vector2(0.0f, 0.0f), Vector2(0.0f, 1.0f), Vector2(1.0f, 1.0f), Vector2(1.0f, 0.0f));
}

void MeshBuilder::AddQuad(const Vector3& a, const Vector3& b, const Vector3& c, const Vector3& d, const Vector2& uvA,
                          const Vector2& uvB, const Vector2& uvC, const Vector2& uvD) {
  AddTriangle(a, b, c, uvA, uvB, uvC);
  AddTriangle(a, c, d, uvA, uvC, uvD);
}

uint32_t MeshBuilder::AddVertex(const MeshVertex& vertex) {
  Mesh& mesh = Target();
  MeshVertex placed = vertex;
  placed.position = Place(vertex.position);
  placed.normal = PlaceNormal(vertex.normal);
  placed.color = vertex.color * _color;
  mesh.Vertices().push_back(placed);
  return static_cast<uint32_t>(mesh.Vertices().size() - 1);
}

void MeshBuilder::AddIndexedTriangle(uint32_t a, uint32_t b, uint32_t c) {
  if (_mirrored) std::swap(b, c);
  Target().Indices().insert(Target().Indices().end(), {a, b, c});
}

void MeshBuilder::Append(const Mesh& mesh) {
  if (mesh.DataReleased()) throw std::logic_error("a mesh whose data was released after upload cannot be appended");
  uint32_t base = static_cast<uint32_t>(Target().Vertices().size());
  for (const MeshVertex& vertex : mesh.Vertices()) AddVertex(vertex);
  const std::vector<uint32_t>& indices = mesh.Indices();
  for (size_t i = 0; i + 2 < indices.size(); i += 3)
    AddIndexedTriangle(base + indices[i], base + indices[i + 1], base + indices[i + 2]);
}

Vector3 MeshBuilder::AroundY(float radians) { return Vector3(std::sin(radians), 0.0f, std::cos(radians)); }

MeshPtr MeshBuilder::Build() {
  MeshPtr built = _mesh ? std::move(_mesh) : std::make_shared<Mesh>();
  _mesh.reset();
  // Built once and kept for the level: no room for growth.
  built->Vertices().shrink_to_fit();
  built->Indices().shrink_to_fit();
  built->MarkDirty();
  return built;
}

}  // namespace Engine
