#pragma once
#include <array>
#include <cstdint>

namespace Skerrow {

/// The kinds of enemy; the value indexes GameConfig's enemy configurations.
enum class EnemyType : int32_t { Easy = 0, Medium = 1, Hard = 2, Boss = 3, Tower = 4 };

/// The names the configuration assets use for each EnemyType, in value order.
inline constexpr std::array<const char*, 5> EnemyTypeNames{"Easy", "Medium", "Hard", "Boss", "Tower"};

}  // namespace Skerrow
