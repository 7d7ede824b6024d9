/*
 * Clips are added to a player on a small test model, started by name and stepped frame by frame,
 * and the tests then read the pose back from the scene nodes and components. A frame lasts 0.01 s,
 * so a clip's time is the frame count times 0.01 times its speed. The arm clips rise in a straight
 * line to their peak at half their length and fall back to 0, and the expected angles rest on that
 * shape.
 */
#include <gtest/gtest.h>

#include "anim_fixture.h"
#include "engine/anim/animation_player.h"
#include "engine/core/time.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace AnimTest {
namespace {

class Player : public Character {
 protected:
  // The Character base is built first, so its model is ready to take the component here.
  Player() { player = model->AddComponent<AnimationPlayer>(); }
  AnimationPlayer* player = nullptr;
};

TEST_F(Player, AClipOfLengthOneAtSpeedTwoEndsAfterHalfASecond) {
  player->AddClip(Swing("Wave", 1.0f, 90.0f, WrapMode::Once));
  player->SetSpeed("Wave", 2.0f);
  ASSERT_TRUE(player->Play("Wave"));
  Frames(25);  // 0.25 s: halfway through the clip, at the top of the swing
  EXPECT_NEAR(ArmAngle(), 90.0f, 1e-3);
  // Frame 49 puts the clip at 0.98 s, still short of its end; the 50th brings it to 1.0 s.
  Frames(24);
  EXPECT_TRUE(player->IsPlaying("Wave"));
  Frames(1);
  EXPECT_FALSE(player->IsPlaying("Wave"));
  EXPECT_FALSE(player->IsPlaying());
  EXPECT_NEAR(ArmAngle(), 0.0f, 1e-3) << "it ends on its last pose";
  EXPECT_EQ(player->Speed("Wave"), 2.0f) << "the speed stays for the next play";
}

TEST_F(Player, PlayingOneClipStopsTheOthersAndClipsAreFoundByName) {
  player->AddClip(Swing("Plus", 0.5f, 20.0f, WrapMode::Loop));
  player->AddClip(Swing("Minus", 0.5f, -20.0f, WrapMode::Loop));
  EXPECT_EQ(player->ClipLength("Plus"), 0.5f);
  EXPECT_EQ(player->ClipLength("Jump"), 0.0f);
  EXPECT_NE(player->GetClip("Minus"), nullptr);
  EXPECT_FALSE(player->Play("Jump"));

  player->Play("Plus");
  // 0.6 s is longer than the 0.5 s clip, so it has wrapped once.
  Frames(60);
  EXPECT_TRUE(player->IsPlaying("Plus")) << "a looping clip goes on";
  player->Play("Minus");
  EXPECT_FALSE(player->IsPlaying("Plus"));
  EXPECT_TRUE(player->IsPlaying("Minus"));
  Frames(10);
  // The time is 0.1 s by now, so a rewind to 0 would show.
  float time = player->Time("Minus");
  player->Play("Minus");  // asked again while playing, as a counting number does every step
  EXPECT_EQ(player->Time("Minus"), time) << "a clip still playing is not rewound";
  player->Stop();
  EXPECT_FALSE(player->IsPlaying());
}

TEST_F(Player, FadesACanvasGroupAndMovesARectangleOnRealTimeWhenAskedTo) {
  // Cover hangs directly under the model that holds the player, so the curve path "Cover" finds
  // it.
  SceneObject* cover = SceneObject::Create("Cover", &model->GetNode());
  CanvasGroup* group = cover->AddComponent<CanvasGroup>();
  cover->AddComponent<Image>();
  RectTransform* rect = RectTransform::Of(*cover);
  auto fadeIn = std::make_shared<AnimationClip>("FadeIn", 1.0f);
  fadeIn->SetCurve("Cover", AnimatedProperty::GroupAlpha, AnimationCurve::Linear(0, 0, 1, 1));
  fadeIn->SetCurve("Cover", AnimatedProperty::AnchoredY, AnimationCurve::Linear(0, -100, 1, 0));
  fadeIn->SetCurve("Cover", AnimatedProperty::ScaleX, AnimationCurve::Linear(0, 0.5f, 1, 1));
  fadeIn->SetCurve("Cover", AnimatedProperty::GraphicAlpha, AnimationCurve::Linear(0, 0, 1, 1));
  player->AddClip(fadeIn);
  player->SetUpdateMode(AnimationUpdateMode::UnscaledTime);
  player->SetSpeed("FadeIn", player->ClipLength("FadeIn") / 0.2f);  // in exactly 0.2 s
  Time::SetTimeScale(0.0f);  // the game is stopped; a scene transition still plays

  player->Play("FadeIn");
  EXPECT_EQ(group->Alpha(), 0.0f) << "the first pose shows at once";
  // Ten frames at speed 5 reach clip time 0.5, the middle of the four straight curves: y is
  // halfway from -100 to 0 and the scale halfway from 0.5 to 1.
  Frames(10);
  EXPECT_NEAR(group->Alpha(), 0.5f, 1e-4);
  EXPECT_NEAR(rect->AnchoredPosition().y, -50.0f, 1e-3);
  EXPECT_NEAR(cover->GetNode().LocalScale().x, 0.75f, 1e-4);
  EXPECT_NEAR(cover->GetComponent<Image>()->Alpha(), 0.5f, 1e-4);
  Frames(10);
  EXPECT_EQ(group->Alpha(), 1.0f);
  EXPECT_FALSE(player->IsPlaying("FadeIn"));

  player->SetUpdateMode(AnimationUpdateMode::Normal);
  player->Play("FadeIn");
  Frames(10);
  // Alpha stood at 1 after the first run. Play puts it back to 0 at once, and with a time scale of
  // 0 the ten frames add nothing.
  EXPECT_EQ(group->Alpha(), 0.0f) << "on game time a stopped game holds the clip";
  // The scale is set by a static call and not on this test's player, so it is put back to 1.
  Time::SetTimeScale(1.0f);
}

TEST_F(Player, ANegativeSpeedPlaysFromTheEndBackToTheStart) {
  player->AddClip(Swing("Wave", 1.0f, 90.0f, WrapMode::Once));
  player->SetSpeed("Wave", -1.0f);
  player->Play("Wave");
  // Time runs from 1.0 down to 0.25, halfway up the rising side of the swing, so the arm is at 45.
  Frames(75);
  EXPECT_NEAR(ArmAngle(), 45.0f, 1e-3);
  // Together 101 frames, one more than the clip needs, so a rounding remainder cannot keep it
  // playing.
  Frames(26);
  EXPECT_FALSE(player->IsPlaying());
}

TEST_F(Player, CurvesOnMissingObjectsAnimateNothingAndAnInactivePlayerWaits) {
  auto clip = Swing("Wave", 1.0f, 90.0f, WrapMode::Loop);
  clip->SetCurve("Body/Tail", AnimatedProperty::PositionY, AnimationCurve::Constant(5));
  clip->SetCurve("Body", AnimatedProperty::GroupAlpha, AnimationCurve::Constant(0));  // no group there
  player->AddClip(clip);
  player->Play("Wave");
  Frames(25);
  EXPECT_NEAR(ArmAngle(), 45.0f, 1e-3);
  root->SetActive(false);
  // These 25 frames pass while the root is inactive and must not count: the time below is still
  // 0.25, not 0.5.
  Frames(25);
  root->SetActive(true);
  EXPECT_NEAR(player->Time("Wave"), 0.25f, 1e-4);
}

}  // namespace
}  // namespace AnimTest
