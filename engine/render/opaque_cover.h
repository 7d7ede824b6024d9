#pragma once
// Where the screen UI covers part of the target with an opaque plain quad (a popup's card),
// nothing drawn beneath it shows: a scaled scene need not be stretched over those pixels,
// which on a software rasteriser is a share of the frame as large as the card.
#include <vector>

#include "engine/ui/ui_draw_list.h"

namespace Engine {

class OpaqueCover {
 public:
  /// The largest such quad's whole pixels (min x, min y, max x, max y: the pixels from min up
  /// to max), clipped to the target; all zero when none is worth leaving out.
  static Vector4 Largest(const std::vector<const UiDrawList*>& lists, int width, int height);
  /// Smaller quads save less than the extra strips of the stretch cost.
  static constexpr float MinSide = 64.0f;
};

}  // namespace Engine
