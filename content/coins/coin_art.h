#pragma once
// The procedural pictures of the coin bar and the upgrade buttons, each drawn once per
// process. The coin itself is the HUD's (HudArt::Coin), so every coin on screen looks alike.
#include "engine/core/texture.h"
#include "engine/math/color.h"

namespace Content {

class CoinArt {
 public:
  /// Nine-sliced faces of an upgrade button: a bright green one the player can pay for, and a
  /// grey one he cannot. Each has a darker lip along its bottom, like a key that can be pressed.
  static Engine::SpritePtr ButtonOn();
  static Engine::SpritePtr ButtonOff();
  /// A red heart: the hit-point upgrade.
  static Engine::SpritePtr Heart();

  /// The gold of the coin pieces.
  static constexpr Engine::Color Gold = Engine::Color::FromHex(0xFFD54A);
};

}  // namespace Content
