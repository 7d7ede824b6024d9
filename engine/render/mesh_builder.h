#pragma once
// Builds meshes from triangles and quads with a current colour and placement, the way the
// procedural art is written: "a brown box here, a green cone there".
#include "engine/render/mesh.h"

namespace Engine {

class MeshBuilder {
 public:
  MeshBuilder() = default;

  /// Vertex colour of everything added from now on.
  void SetColor(const Color& color) { _color = color; }
  const Color& GetColor() const { return _color; }
  /// Placement applied to everything added from now on (positions and normals).
  void SetTransform(const Matrix4& transform);
  const Matrix4& GetTransform() const { return _transform; }
  void ResetTransform() { SetTransform(Matrix4(1.0f)); }

  /// A flat triangle, clockwise seen from its front.
  void AddTriangle(const Vector3& a, const Vector3& b, const Vector3& c);
  void AddTriangle(const Vector3& a, const Vector3& b, const Vector3& c, const Vector2& uvA, const Vector2& uvB,
                   const Vector2& uvC);
  /// A flat quad a, b, c, d, clockwise seen from its front.
  void AddQuad(const Vector3& a, const Vector3& b, const Vector3& c, const Vector3& d);
  void AddQuad(const Vector3& a, const Vector3& b, const Vector3& c, const Vector3& d, const Vector2& uvA,
               const Vector2& uvB, const Vector2& uvC, const Vector2& uvD);
  /// A shared vertex (smooth shading): its position and normal are placed, its colour tinted.
  uint32_t AddVertex(const MeshVertex& vertex);
  /// A triangle of shared vertices, clockwise seen from its front.
  void AddIndexedTriangle(uint32_t a, uint32_t b, uint32_t c);
  /// Copies `mesh`, placed by the current transform and tinted by the current colour.
  void Append(const Mesh& mesh);

  int VertexCount() const { return _mesh ? _mesh->VertexCount() : 0; }
  /// The horizontal unit direction at a yaw of `radians`: 0 is +z, growing toward +x.
  static Vector3 AroundY(float radians);
  /// The mesh built so far; the builder starts empty again.
  MeshPtr Build();

 private:
  Mesh& Target();
  Vector3 Place(const Vector3& point) const { return Vector3(_transform * Vector4(point, 1.0f)); }
  Vector3 PlaceNormal(const Vector3& normal) const;

  MeshPtr _mesh;
  Color _color = Color::White();
  Matrix4 _transform{1.0f};
  glm::mat3 _normalMatrix{1.0f};
  bool _mirrored = false;
};

}  // namespace Engine
