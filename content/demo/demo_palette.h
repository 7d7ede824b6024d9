#pragma once
// The colours of the demo, from the game's art direction (sRGB as written there).
#include "engine/math/color.h"

namespace Content::DemoPalette {

inline constexpr Engine::Color Sea = Engine::Color::FromHex(0x3DB5E6);
inline constexpr Engine::Color WaveCrest = Engine::Color::FromHex(0x8FDCF5);
inline constexpr Engine::Color SkyHorizon = Engine::Color::FromHex(0xCFF3F7);
inline constexpr Engine::Color SkyTop = Engine::Color::FromHex(0x6FC2EE);
inline constexpr Engine::Color Sand = Engine::Color::FromHex(0xF2D7A0);
inline constexpr Engine::Color Grass = Engine::Color::FromHex(0x7CC04A);
inline constexpr Engine::Color Rock = Engine::Color::FromHex(0x9AA3AD);
inline constexpr Engine::Color Wood = Engine::Color::FromHex(0xB07A4F);
inline constexpr Engine::Color WoodDark = Engine::Color::FromHex(0x7A5235);
inline constexpr Engine::Color Bomb = Engine::Color::FromHex(0x2B2B33);
inline constexpr Engine::Color Spark = Engine::Color::FromHex(0xFFB13B);
inline constexpr Engine::Color FireYellow = Engine::Color::FromHex(0xFFD54A);
inline constexpr Engine::Color FireOrange = Engine::Color::FromHex(0xFF7A2F);
inline constexpr Engine::Color Smoke = Engine::Color::FromHex(0x8E8E96);
inline constexpr Engine::Color Player = Engine::Color::FromHex(0x3F7FE0);
inline constexpr Engine::Color EnemyEasy = Engine::Color::FromHex(0x6CCB5F);
inline constexpr Engine::Color EnemyMedium = Engine::Color::FromHex(0xF2A33A);
inline constexpr Engine::Color EnemyHard = Engine::Color::FromHex(0xE2504C);
inline constexpr Engine::Color TowerStone = Engine::Color::FromHex(0xA7B0C4);
inline constexpr Engine::Color Ok = Engine::Color::FromHex(0xF7D046);

}  // namespace Content::DemoPalette
