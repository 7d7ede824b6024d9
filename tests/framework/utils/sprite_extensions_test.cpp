/*
 * Checks the sizes, texture coordinates and pivot shifts computed for one sample sprite, a part of
 * a larger texture. The expected numbers follow from its rectangle, texture size and pixels per
 * unit, so changing MakeSprite changes nearly all of them. The remaining cases cover a sprite
 * without a texture, which gives zeros, and a null sprite, which is logged and leaves the outputs
 * untouched.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/utils/kest_debug.h"
#include "framework/utils/sprite_extensions.h"

using namespace Engine;
using KestFramework::SpriteExtensions;

namespace {

// A 64 x 32 pixel rectangle at (16, 32) of a 128 x 128 texture, 32 pixels per unit.
Sprite MakeSprite() {
  Sprite sprite;
  sprite.texture = std::make_shared<Texture>(128, 128);
  sprite.rect = Rect{16, 32, 64, 32};
  sprite.pixelsPerUnit = 32;
  return sprite;
}

TEST(SpriteExtensionsTest, SizesComeFromTheBoundsInWorldUnits) {
  Sprite sprite = MakeSprite();
  EXPECT_FLOAT_EQ(SpriteExtensions::GetWidth(sprite), 2);
  EXPECT_FLOAT_EQ(SpriteExtensions::GetHeight(sprite), 1);
  // The sprite measures 64 / 32 = 2 by 32 / 32 = 1 units, so filling 4 by 3 takes factors of 2 and
  // 3; z comes back as 0.
  EXPECT_EQ(SpriteExtensions::GetFitScale(sprite, 4, 3), Vector3(2, 3, 0));
  // The fixed sizes keep the 2:1 aspect: width 5 goes with height 2.5, and height 5 with width 10.
  EXPECT_FLOAT_EQ(SpriteExtensions::GetFixedHeight(sprite, 5), 2.5f);
  EXPECT_FLOAT_EQ(SpriteExtensions::GetFixedWidth(sprite, 5), 10);
}

TEST(SpriteExtensionsTest, TextureCoordinatesFollowTheRectangleAndTheFlips) {
  Sprite sprite = MakeSprite();
  struct Case {
    bool flipX, flipY;
    float left, top, right, bottom;
  };
  // Unflipped, left is 16 / 128, right 80 / 128, bottom 32 / 128 and top 64 / 128. A flip swaps
  // the two values of its axis.
  for (const Case& c : {Case{false, false, 0.125f, 0.5f, 0.625f, 0.25f}, Case{true, false, 0.625f, 0.5f, 0.125f, 0.25f},
                        Case{false, true, 0.125f, 0.25f, 0.625f, 0.5f}}) {
    float left, top, right, bottom;
    SpriteExtensions::GetUVs(sprite, left, top, right, bottom, c.flipX, c.flipY);
    EXPECT_FLOAT_EQ(left, c.left);
    EXPECT_FLOAT_EQ(top, c.top);
    EXPECT_FLOAT_EQ(right, c.right);
    EXPECT_FLOAT_EQ(bottom, c.bottom);
  }

  Vector2 uv0, uv1, uv2, uv3;
  SpriteExtensions::GetUVs(sprite, uv0, uv1, uv2, uv3);
  // The first corner is the bottom left and the last the top right.
  EXPECT_EQ(uv0, Vector2(0.125f, 0.25f));
  EXPECT_EQ(uv3, Vector2(0.625f, 0.5f));

  Vector2 origin, size;
  SpriteExtensions::GetUVs(&sprite, origin, size);
  EXPECT_EQ(origin, Vector2(0.125f, 0.25f));
  EXPECT_EQ(size, Vector2(0.5f, 0.25f));

  Sprite blank = MakeSprite();
  blank.texture = nullptr;
  // Starting from 1 proves that the zeros are written, and that the flips do not mirror them.
  float left = 1, top = 1, right = 1, bottom = 1;
  SpriteExtensions::GetUVs(blank, left, top, right, bottom, true, true);
  EXPECT_EQ(std::vector<float>({left, top, right, bottom}), std::vector<float>(4, 0.0f)) << "no texture: all zero";
}

TEST(SpriteExtensionsTest, AMissingSpriteLogsAndLeavesTheOutputsAlone) {
  std::vector<std::string> errors;
  KestFramework::KestDebugLog::SetSink([&](KestFramework::LogLevel level, const std::string& line) {
    if (level == KestFramework::LogLevel::Error) errors.push_back(line);
  });
  Vector2 origin(7, 7), size(8, 8);
  SpriteExtensions::GetUVs(nullptr, origin, size);
  // The sink refers to the local list of errors, so it is removed before that list goes out of
  // scope.
  KestFramework::KestDebugLog::SetSink(nullptr);
  EXPECT_EQ(origin, Vector2(7, 7));
  EXPECT_EQ(size, Vector2(8, 8));
#ifndef NDEBUG
  // The message is compared only in builds without NDEBUG; the untouched outputs are checked in
  // both.
  EXPECT_EQ(errors, std::vector<std::string>{"Can't get uvs, sprite is null"});
#endif
}

TEST(SpriteExtensionsTest, FixPosByPivotMovesACentredQuadOntoThePivot) {
  Sprite sprite = MakeSprite();
  sprite.pivot = Vector2(0, 1);  // top left
  EXPECT_EQ(SpriteExtensions::NormalizedPivot(sprite), Vector2(0, 1));
  float left = -1, top = 0.5f, right = 1, bottom = -0.5f;
  // The shift is (0.5 - pivot) times the size: x moves by 0.5 * 2 = 1 and y by -0.5 * 1.
  SpriteExtensions::FixPosByPivot(sprite, left, top, right, bottom, false, false);
  EXPECT_EQ(std::vector<float>({left, top, right, bottom}), std::vector<float>({0, 0, 2, -1}));

  // The call changes the edges in place, so the centred quad is set up again.
  left = -1, top = 0.5f, right = 1, bottom = -0.5f;
  SpriteExtensions::FixPosByPivot(sprite, left, top, right, bottom, true, false);  // pivot mirrored to the right
  EXPECT_EQ(std::vector<float>({left, top, right, bottom}), std::vector<float>({-2, 0, 0, -1}));
}

}  // namespace
