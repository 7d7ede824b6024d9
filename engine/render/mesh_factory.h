#pragma once
// The primitive meshes, centred on their origin unless said otherwise, white vertices (the
// material colour tints them). Flat shading gives the faceted low-poly look; smooth is there
// for round things seen up close.
#include "engine/render/mesh.h"

namespace Engine {

enum class Shading { Flat, Smooth };

class MeshFactory {
 public:
  /// A box of `size`.
  static MeshPtr Box(const Vector3& size = Vector3(1.0f));
  /// A sphere of latitude rings and longitude segments.
  static MeshPtr Sphere(float radius = 0.5f, int segments = 12, int rings = 8, Shading shading = Shading::Flat);
  /// An upright cylinder (axis +y).
  static MeshPtr Cylinder(float radius = 0.5f, float height = 1.0f, int segments = 12);
  /// An upright cone, base on y = 0 and apex at y = height.
  static MeshPtr Cone(float radius = 0.5f, float height = 1.0f, int segments = 12);
  /// An upright capsule of total `height` (two hemispheres and a cylinder).
  static MeshPtr Capsule(float radius = 0.5f, float height = 2.0f, int segments = 12, int rings = 8,
                         Shading shading = Shading::Flat);
  /// A horizontal plane facing up, `size` along x and z, split into cells.
  static MeshPtr Plane(const Vector2& size = Vector2(10.0f), int cellsX = 1, int cellsZ = 1);
  /// An upright quad in the xy plane facing -z (toward a camera that looks along +z).
  static MeshPtr Quad(const Vector2& size = Vector2(1.0f));
  /// A horizontal disc facing up.
  static MeshPtr Disc(float radius = 0.5f, int segments = 24);
  /// A horizontal ring facing up, between two radii.
  static MeshPtr Ring(float innerRadius, float outerRadius, int segments = 32);
};

}  // namespace Engine
