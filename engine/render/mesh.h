#pragma once
// CPU-side triangle meshes. Procedural art fills the vertices; the renderer uploads a mesh
// when its Version changes. Front faces wind clockwise seen from outside (the engine's
// left-handed frame), and a face's normal is cross(b - a, c - a).
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/color.h"

namespace Engine {

struct MeshVertex {
  Vector3 position{0.0f};
  Vector3 normal{0.0f, 1.0f, 0.0f};
  Vector2 uv{0.0f};
  Color color = Color::White();
};

/// Axis-aligned box in the mesh's own coordinates.
struct Bounds {
  Vector3 min{0.0f};
  Vector3 max{0.0f};
  Vector3 Center() const { return (min + max) * 0.5f; }
  Vector3 Size() const { return max - min; }
};

class Mesh {
 public:
  Mesh() = default;

  std::vector<MeshVertex>& Vertices() { return _vertices; }
  const std::vector<MeshVertex>& Vertices() const { return _vertices; }
  /// Three indices per triangle.
  std::vector<uint32_t>& Indices() { return _indices; }
  const std::vector<uint32_t>& Indices() const { return _indices; }

  int VertexCount() const { return _released ? _releasedVertexCount : static_cast<int>(_vertices.size()); }
  int TriangleCount() const {
    return _released ? _releasedTriangleCount : static_cast<int>(_indices.size() / 3);
  }
  /// Call after changing vertices or indices, so the renderer uploads again.
  void MarkDirty() { ++_version; }
  uint64_t Version() const { return _version; }
  void Clear();

  /// The box around the vertices; still right after ReleaseData.
  Bounds ComputeBounds() const;
  /// Frees the vertices and indices once the GPU holds its own copy
  /// (Renderer::SetReleasesUploadedMeshes). The counts and the bounds stay; Vertices() and
  /// Indices() are empty from then on, and uploading or appending the mesh is a logic_error.
  void ReleaseData();
  bool DataReleased() const { return _released; }
  /// Gives every triangle its own three vertices with the face normal: the faceted look.
  void MakeFlat();
  /// Multiplies every vertex colour by `tint`.
  void Tint(const Color& tint);

  /// Rebuilt every frame (particles, trails, text): the renderer streams it.
  bool dynamic = false;

 private:
  std::vector<MeshVertex> _vertices;
  std::vector<uint32_t> _indices;
  uint64_t _version = 1;
  bool _released = false;
  Bounds _releasedBounds;
  int _releasedVertexCount = 0, _releasedTriangleCount = 0;
};

using MeshPtr = std::shared_ptr<Mesh>;

}  // namespace Engine
