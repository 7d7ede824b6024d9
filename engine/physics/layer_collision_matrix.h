#pragma once
// Which of the 32 object layers collide with which. Everything collides until told otherwise.
#include <cstdint>

namespace Engine {

class LayerCollisionMatrix {
 public:
  static constexpr int LayerCount = 32;

  /// Throws std::out_of_range, naming `caller`, for a layer outside 0..31.
  static void CheckLayer(int layer, const char* caller);

  void SetIgnore(int a, int b, bool ignore);
  bool Ignores(int a, int b) const { return (_collides[a] >> b & 1u) == 0; }
  /// The layers that `layer` collides with, one bit each.
  uint32_t Mask(int layer) const { return _collides[layer]; }

 private:
  uint32_t _collides[LayerCount] = {
      ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u,
      ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u,
  };
};

}  // namespace Engine
