#pragma once
#include <cstdint>

namespace Skerrow {

/// The quality of a throw, the player's and the enemies' alike. Miss deals no damage.
enum class AimTier : int32_t { Miss = 0, OK = 1, Great = 2, Perfect = 3 };

}  // namespace Skerrow
