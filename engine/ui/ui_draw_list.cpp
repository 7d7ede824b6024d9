#include "engine/ui/ui_draw_list.h"

#include "engine/core/runtime.h"
#include "engine/ui/canvas.h"

namespace Engine {

std::vector<UiDrawList> CollectUiDrawLists(Runtime& runtime, int targetWidth, int targetHeight) {
  std::vector<UiDrawList> lists;
  if (targetWidth <= 0 || targetHeight <= 0) return lists;
  for (Canvas* canvas : Canvas::RootCanvasesInDrawOrder(runtime))
    lists.push_back(canvas->BuildDrawList(targetWidth, targetHeight));
  return lists;
}

}  // namespace Engine
