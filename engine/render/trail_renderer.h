#pragma once
// A ribbon behind a moving object (a bomb in flight): the node's world positions of the last
// `Lifetime` seconds of game time, facing the camera, thinning and fading toward the tail.
#include <vector>

#include "engine/render/keyed_curve.h"
#include "engine/render/renderable.h"

namespace Engine {

class TrailRenderer : public Renderable {
 public:
  TrailRenderer();

  /// Seconds a point stays in the trail.
  float Lifetime() const { return _lifetime; }
  void SetLifetime(float seconds) { _lifetime = seconds; }
  /// Distance the node must move before a new point is added.
  float MinVertexDistance() const { return _minVertexDistance; }
  void SetMinVertexDistance(float distance) { _minVertexDistance = distance; }
  /// Width in world units from the head (0) to the tail (1).
  const FloatCurve& Width() const { return _width; }
  void SetWidth(FloatCurve width) { _width = std::move(width); }
  /// Colour from the head (0) to the tail (1).
  const ColorGradient& Colors() const { return _colors; }
  void SetColors(ColorGradient colors) { _colors = std::move(colors); }
  /// While false no point is added; the trail shrinks away.
  bool Emitting() const { return _emitting; }
  void SetEmitting(bool emitting) { _emitting = emitting; }

  /// Forgets every point.
  void Clear() { _points.clear(); }
  int PositionCount() const { return static_cast<int>(_points.size()); }

  const MaterialPtr& GetSharedMaterial() const { return _material; }
  void SetSharedMaterial(MaterialPtr material) { _material = std::move(material); }

  void OnEnable() override;
  void LateUpdate() override;
  bool WantsUpdate() const override { return true; }
  void Collect(const RenderView& view, DrawList& out) override;

 private:
  struct Point {
    Vector3 position;
    double time;
  };

  float _lifetime = 0.4f;
  float _minVertexDistance = 0.1f;
  FloatCurve _width{0.3f, 0.0f};
  ColorGradient _colors{Color::White(), Color::White().WithAlpha(0.0f)};
  bool _emitting = true;
  MaterialPtr _material;
  MeshPtr _mesh;
  std::vector<Point> _points;
};

}  // namespace Engine
