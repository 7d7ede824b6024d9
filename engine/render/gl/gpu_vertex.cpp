#include "engine/render/gl/gpu_vertex.h"

#include <cmath>

namespace Engine {

namespace {

// Clamped into [low, high], and NaN to 0: no float out of range reaches the integer cast.
float Within(float value, float low, float high) {
  if (!(value >= low)) return value < low ? low : 0.0f;  // NaN fails both comparisons
  return value <= high ? value : high;
}

// A signed normalized 10-bit field: v * 511 rounded, in two's complement.
uint32_t Snorm10(float value) {
  const auto level = static_cast<int32_t>(std::lround(Within(value, -1.0f, 1.0f) * 511.0f));
  return static_cast<uint32_t>(level) & 0x3FFu;
}

uint8_t Unorm8(float value) { return static_cast<uint8_t>(std::lround(Within(value, 0.0f, 1.0f) * 255.0f)); }

}  // namespace

GpuVertex GpuVertex::Pack(const MeshVertex& vertex) {
  GpuVertex packed;
  packed.position = vertex.position;
  packed.uv = vertex.uv;
  // Unit length first: the shader normalizes anyway, but a longer normal's components would
  // clamp at 1 and turn it.
  const float length = glm::length(vertex.normal);
  const Vector3 unit = length > 0.0f ? vertex.normal / length : vertex.normal;
  packed.normal = Snorm10(unit.x) | Snorm10(unit.y) << 10 | Snorm10(unit.z) << 20;
  const Color& c = vertex.color;
  packed.color[0] = Unorm8(c.r);
  packed.color[1] = Unorm8(c.g);
  packed.color[2] = Unorm8(c.b);
  packed.color[3] = Unorm8(c.a);
  return packed;
}

}  // namespace Engine
