#pragma once
// A picture painted the first time it is asked for. Procedural art a player may never see (a
// switch's other face, one emoji of many) costs nothing until then; a source returns the same
// sprite every time, so asking again is cheap.
#include <functional>

#include "engine/core/texture.h"

namespace Engine {

using SpriteSource = std::function<SpritePtr()>;

}  // namespace Engine
