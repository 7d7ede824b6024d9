#pragma once
// A coin of the spray: a gold disc standing on its edge that spins about its up axis, with
// the light physics that throws it, drops it and lets it bounce to rest on the ground.
#include "engine/core/scene_object.h"

namespace Content {

class CoinPieceTemplate {
 public:
  static constexpr const char* Name = "Coin";
  static constexpr float Radius = 0.28f;
  static constexpr float Thickness = 0.07f;

  static Engine::SceneObject* Build();
};

}  // namespace Content
