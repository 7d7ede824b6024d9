#include "engine/core/screen.h"

namespace Engine {

namespace {
int g_width = Screen::ReferenceWidth;
int g_height = Screen::ReferenceHeight;
}  // namespace

int Screen::Width() { return g_width; }
int Screen::Height() { return g_height; }
void Screen::SetSize(int width, int height) {
  g_width = width > 0 ? width : 1;
  g_height = height > 0 ? height : 1;
}

}  // namespace Engine
