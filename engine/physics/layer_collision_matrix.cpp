#include "engine/physics/layer_collision_matrix.h"

#include <stdexcept>
#include <string>

namespace Engine {

void LayerCollisionMatrix::CheckLayer(int layer, const char* caller) {
  if (layer < 0 || layer >= LayerCount)
    throw std::out_of_range(std::string(caller) + ": layer " + std::to_string(layer) + " is outside 0 to 31");
}

void LayerCollisionMatrix::SetIgnore(int a, int b, bool ignore) {
  CheckLayer(a, "Physics::IgnoreLayerCollision");
  CheckLayer(b, "Physics::IgnoreLayerCollision");
  if (ignore) {
    _collides[a] &= ~(1u << b);
    _collides[b] &= ~(1u << a);
  } else {
    _collides[a] |= 1u << b;
    _collides[b] |= 1u << a;
  }
}

}  // namespace Engine
