#pragma once
// Procedural sprites shared by the game's UI, made once per process.
#include "engine/core/texture.h"

namespace Content {

class UiSprites {
 public:
  /// A white rounded rectangle for nine-sliced panels and buttons: corners of `Radius` canvas
  /// units (at the reference size) with a soft edge; tint it with the image's colour.
  static Engine::SpritePtr RoundedRect();
  static constexpr int Radius = 48;
};

}  // namespace Content
