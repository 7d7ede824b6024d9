// Stand-in until the UI toolkit lays out canvases: no canvas, nothing to draw.
#include "engine/ui/ui_draw_list.h"

namespace Engine {
std::vector<UiDrawList> CollectUiDrawLists(Runtime&, int, int) { return {}; }
}  // namespace Engine
