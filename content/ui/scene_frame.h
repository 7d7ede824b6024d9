#pragma once
// What the main and the jackpot scene share: a camera, the light, the HUD canvas whose first
// element is the touch panel (everything added to the canvas later is drawn above it and takes
// its own touches), the popup canvas above it, and the InputManager listening to the panel.
#include <string>

#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "game/flow/input_manager.h"
#include "game/flow/touch_panel.h"

namespace Content {

struct SceneFrame {
  Engine::Camera* camera = nullptr;
  Engine::Canvas* canvas = nullptr;       // the HUD
  Engine::Canvas* popupCanvas = nullptr;  // holds the PopupRootSetter
  Skerrow::TouchPanel* touchPanel = nullptr;
  Skerrow::InputManager* inputManager = nullptr;
};

class SceneFrameBuilder {
 public:
  static constexpr int CanvasSortOrder = 0;
  static constexpr int PopupCanvasSortOrder = 100;

  /// Builds the frame of a play scene; the scene's builder adds its game content after it.
  static SceneFrame Build();
};

}  // namespace Content
