#pragma once
// The size of what the player sees, in pixels. The runner sets it (window or off-screen
// target); headless logic without a target uses the 1080 x 1920 portrait reference.

namespace Engine {

class Screen {
 public:
  static int Width();
  static int Height();
  static void SetSize(int width, int height);
  static constexpr int ReferenceWidth = 1080;
  static constexpr int ReferenceHeight = 1920;
};

}  // namespace Engine
