#pragma once
// What the GPU keeps of a MeshVertex: 28 bytes where the CPU's holds 48. Private to the
// renderer, which packs each mesh into these as it uploads it.
#include <cstdint>

#include "engine/render/mesh.h"

namespace Engine {

struct GpuVertex {
  Vector3 position{0.0f};
  /// The unit normal as signed normalized 10-bit x, y, z from the low bits up (GL's
  /// INT_2_10_10_10_REV; the top two bits unused). Signed bytes would take the same 4 bytes
  /// with a pad; 10 bits are four times finer for the per-vertex lighting.
  uint32_t normal = 0;
  Vector2 uv{0.0f};
  /// Red, green, blue, alpha as unsigned normalized bytes: vertex colours lie in [0, 1].
  uint8_t color[4] = {0, 0, 0, 0};

  static GpuVertex Pack(const MeshVertex& vertex);
};

static_assert(sizeof(GpuVertex) == 28, "GpuVertex is uploaded as it lies in memory");

}  // namespace Engine
