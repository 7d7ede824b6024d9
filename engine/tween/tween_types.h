#pragma once
// Small enumerations shared by tweens, sequences and the node helpers.
#include <cstdint>

namespace Engine {

/// What a tween with more than one loop does at the end of each loop.
enum class LoopType : uint8_t {
  Restart,  // jump back to the start and play forward again
  Yoyo,     // play back to the start: every other loop runs in reverse, ease mirrored
};

/// When in the frame step a tween advances.
enum class UpdateType : uint8_t {
  Normal,  // after every component's Update
  Late,    // after every component's LateUpdate
};

/// How a rotation tween to Euler angles turns.
enum class RotateMode : uint8_t {
  ShortestWay,  // the smallest turn that reaches the target orientation
  FullAngle,    // every degree of the difference, so +360 about y is one whole turn
};

namespace detail {
/// No record: an empty handle, a tween not nested in a sequence, a part that is a callback.
inline constexpr uint32_t NoSlot = 0xFFFFFFFFu;
}  // namespace detail

}  // namespace Engine
