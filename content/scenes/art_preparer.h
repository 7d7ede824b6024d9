#pragma once
// Paints the game's procedural art (HUD faces and icons, coin and button sprites, the settings
// switches' faces for their saved values, named textures) one piece a frame while the splash
// shows (from its second frame on), so the level's first frame only builds its scene from art
// that is ready. Every piece is painted once a process anyway; this only moves when. Art a
// player may never see is left to be painted when first shown: a switch's other face, and the
// emoji (which face a grade shows is a draw among its tier's, and the tier is the player's).
#include <functional>
#include <vector>

#include "engine/core/component.h"

namespace Content {

class ArtPreparer : public Engine::Component {
 public:
  void Awake() override;
  void Update() override;
  /// Whether every piece is painted.
  bool Done() const { return _next >= _pieces.size(); }

 private:
  std::vector<std::function<void()>> _pieces;
  size_t _next = 0;
  bool _booted = false;
};

}  // namespace Content
