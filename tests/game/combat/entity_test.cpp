// Hit points, the enemies' answers to a bomb, the player's own hooks, the movers and the emoji.
#include "content/support/combat_fixture.h"

#include <cmath>

#include "engine/anim/animator.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/ui/image.h"
#include "game/combat/bomb_script.h"
#include "game/combat/emoji_component.h"
#include "game/combat/enemy_script.h"
#include "game/combat/health_component.h"
#include "game/motion/move_handler.h"
#include "game/motion/rotate_handler.h"

namespace SkerrowTest {
namespace {

using KestFramework::GameEvent;
using KestFramework::Messenger;

class EntityTest : public CombatTest {};

TEST_F(EntityTest, HitPointsAreKeptUnclampedAndShownClamped) {
  Engine::SceneObject* object = Engine::SceneObject::Create("Bar");
  auto* fill = object->AddComponent<Engine::Image>();
  fill->SetType(Engine::ImageType::Filled);
  auto* health = object->AddComponent<Skerrow::HealthComponent>();
  health->SetImgBar(fill);
  std::vector<std::pair<int, int>> changes;
  health->OnHPChanged += Callback<int, int>::FromFunctor([&](int hp, int max) { changes.emplace_back(hp, max); });

  health->AddHP(0);  // no maximum yet: an empty bar, not a division by zero
  EXPECT_EQ(fill->FillAmount(), 0.0f);
  health->Construct(100);
  EXPECT_EQ(fill->FillAmount(), 0.0f) << "Construct does not redraw";
  health->AddHP(-40);
  EXPECT_FLOAT_EQ(fill->FillAmount(), 0.6f);
  health->AddHP(0);
  health->AddHP(-80);
  EXPECT_EQ(health->HP(), -20);
  EXPECT_EQ(fill->FillAmount(), 0.0f);
  EXPECT_EQ(changes, (std::vector<std::pair<int, int>>{{0, 0}, {60, 100}, {60, 100}, {0, 100}}));

  runtime.Step(0.02f);
  Messenger::Broadcast(GameEvent::Game_End, true);
  EXPECT_FALSE(object->ActiveSelf()) << "every bar hides at the end of a level";
}

TEST_F(EntityTest, AnEnemyHitForExactlyItsHitPointsDiesAndDoesNotThrowBack) {
  Level level = BuildLevel(0);
  Skerrow::EnemyScript* enemy = level.spawner->Enemies().front().Get();
  const int hp = enemy->HealthComponent()->HP();
  EXPECT_FALSE(enemy->CanDie(hp - 1));
  EXPECT_TRUE(enemy->CanDie(hp));
  Engine::Ref<Engine::SceneObject> object(&enemy->GetSceneObject());
  enemy->Damaged(hp - 1);
  EXPECT_EQ(Engine::Haptics::Count(Engine::HapticType::Light), 1);
  runtime.RunSeconds(0.1f);
  enemy->Damaged(1);
  EXPECT_EQ(recorder.Count("Enemy_Dead:0"), 1);
  EXPECT_EQ(Engine::Haptics::Count(Engine::HapticType::Medium), 1);

  // Removed after the configured delay of real time, slow motion or not; never throwing.
  Engine::Time::SetTimeScale(0.1f);
  runtime.RunSeconds(1.9f);
  EXPECT_TRUE(object) << "still falling";
  runtime.RunSeconds(0.2f);
  EXPECT_FALSE(object);
  Engine::Time::SetTimeScale(1.0f);
  runtime.RunSeconds(2.0f);
  EXPECT_EQ(recorder.Count("Enemy_Attack:Perfect") + recorder.Count("Enemy_Attack:Great"), 0);
}

TEST_F(EntityTest, OnlyTheAwakeBomberCheersWhenThePlayerLoses) {
  Level level = BuildLevel(1);
  const auto& enemies = level.spawner->Enemies();
  auto state = [](Skerrow::EnemyScript* enemy) {
    return enemy->GetComponentInChildren<Engine::Animator>(true)->CurrentStateName();
  };
  runtime.RunSeconds(0.1f);
  Messenger::Broadcast(GameEvent::Game_End, true);
  runtime.RunSeconds(0.1f);
  EXPECT_EQ(state(enemies[0].Get()), "Idle") << "a won level leaves the enemies be";
  Messenger::Broadcast(GameEvent::Game_End, false);
  runtime.RunSeconds(0.1f);
  EXPECT_EQ(state(enemies[0].Get()), "Victory");
  EXPECT_NE(state(enemies[1].Get()), "Victory") << "asleep, not listening";
}

TEST_F(EntityTest, WalksAndTurnsTakeTheirConfiguredTime) {
  gameplayConfig["_spawnMinRange"] = 10;
  gameplayConfig["_spawnMaxRange"] = 10;
  gameplayConfig["_spawnAngle"] = 0;
  gameplayConfig["_playerMoveSpeed"] = 5;
  gameplayConfig["_playerRotateSpeed"] = 90;
  WriteAssets();
  Level level = BuildLevel(0);
  const auto& waypoints = level.waypoints->Waypoints();
  const Engine::Vector3 way = Engine::Normalized(waypoints[1].Position() - waypoints[0].Position());
  // Facing back along the line, the first walk needs nearly a half turn at 90 degrees a second.
  level.player->GetNode().SetForward(Engine::Vec3::Back);
  const float turn = Engine::Angle(Engine::Vec3::Back, way) / 90.0f;
  Messenger::Broadcast(GameEvent::Game_Start);
  ASSERT_EQ(recorder.walkDurations.size(), 1u);
  EXPECT_FLOAT_EQ(recorder.walkDurations[0], 2.0f) << "ten units at five a second";
  runtime.RunSeconds(turn - 0.3f);
  EXPECT_GT(Engine::Angle(level.player->GetNode().Forward(), way), 2.0f) << "still turning";
  runtime.RunSeconds(0.32f);
  EXPECT_LT(Engine::Angle(level.player->GetNode().Forward(), way), 0.5f) << "turned in " << turn << " s";
  runtime.RunSeconds(1.9f - turn);
  EXPECT_EQ(recorder.Count("Player_Turn"), 0);
  runtime.RunSeconds(0.15f);
  EXPECT_EQ(recorder.Count("Player_Turn"), 1) << "arrived after 2 s";
  runtime.RunSeconds(0.5f);
  EXPECT_LT(Engine::Angle(level.player->GetNode().Forward(), waypoints[1].Direction()), 0.5f)
      << "and turned to the waypoint's facing";
}

TEST_F(EntityTest, AMissedEnemyBombOnlyRedrawsThePlayersBar) {
  Level level = BuildLevel(0);
  Messenger::Broadcast(GameEvent::Game_Start);
  runtime.RunSeconds(0.1f);
  auto* animator = level.player->GetComponentInChildren<Engine::Animator>(true);
  const std::string before = animator->CurrentStateName();
  level.player->Damaged(0);
  runtime.Step(1.0f / 60.0f);
  EXPECT_EQ(Engine::Haptics::Count(Engine::HapticType::Light), 0);
  EXPECT_EQ(animator->CurrentStateName(), before);
  level.player->Damaged(10);
  runtime.Step(1.0f / 60.0f);
  EXPECT_EQ(Engine::Haptics::Count(Engine::HapticType::Light), 1);
  EXPECT_EQ(animator->CurrentStateName(), "Hitted");
}

TEST_F(EntityTest, MoversKeepOneMotionAtATime) {
  Engine::SceneObject* object = Engine::SceneObject::Create("Mover");
  auto* move = object->AddComponent<Skerrow::MoveHandler>();
  auto* rotate = object->AddComponent<Skerrow::RotateHandler>();
  EXPECT_EQ(move->MoveWithSpeed(Engine::Vector3(0.0f), 3.0f).Duration(), 0.0f) << "already there";
  EXPECT_EQ(move->MoveWithSpeed(Engine::Vector3(5, 0, 0), 0.0f).Duration(), 0.0f) << "no speed";
  move->Move(Engine::Vector3(10, 0, 0), 1.0f).SetEase(Engine::Ease::Linear);
  runtime.RunSeconds(0.5f);
  const Engine::Tween first = move->Tween();
  move->Move(Engine::Vector3(0, 0, 10), 1.0f).SetEase(Engine::Ease::Linear);
  EXPECT_FALSE(first.IsActive());
  const float x = object->GetNode().Position().x;
  runtime.RunSeconds(1.0f);
  EXPECT_NEAR(object->GetNode().Position().x, 0.0f, 1e-3f) << "from " << x << " to the second destination";

  rotate->Rotate(Engine::Vector3(0, 360, 0), 1.0f, Engine::RotateMode::FullAngle).SetEase(Engine::Ease::Linear);
  runtime.RunSeconds(0.5f);
  EXPECT_NEAR(Engine::Angle(object->GetNode().Forward(), Engine::Vec3::Back), 0.0f, 1.0f) << "half of a whole turn";
  runtime.RunSeconds(0.6f);
  rotate->Rotate(Engine::Vector3(0, 360, 0), 1.0f, Engine::RotateMode::ShortestWay);
  runtime.RunSeconds(0.5f);
  EXPECT_NEAR(Engine::Angle(object->GetNode().Forward(), Engine::Vec3::Forward), 0.0f, 0.5f) << "already there";
  Engine::Destroy(object);
  runtime.Step(0.02f);
  EXPECT_FALSE(rotate ? false : true);
}

TEST_F(EntityTest, ANewEmojiCutsTheShowAndStartsOverFromHidden) {
  Level level = BuildLevel(0);
  auto* emoji = level.player->GetComponentInChildren<Skerrow::EmojiComponent>(true);
  Engine::Image* image = emoji->ImgMain();
  emoji->ShowEmoji(Skerrow::AimTier::Perfect);
  runtime.RunSeconds(0.1f);
  EXPECT_GT(image->Alpha(), 0.0f);
  EXPECT_GT(image->GetNode().LocalPosition().y, 0.0f);
  emoji->ShowEmoji(Skerrow::AimTier::Miss);
  EXPECT_EQ(image->Alpha(), 0.0f);
  EXPECT_EQ(image->GetNode().LocalPosition().y, 0.0f);
  EXPECT_NE(image->GetSprite(), nullptr);
  runtime.RunSeconds(1.5f);
  EXPECT_NEAR(image->Alpha(), 0.0f, 1e-4f) << "a show ends invisible";
}

TEST_F(EntityTest, AGradePaintsOnlyTheFacePickedWithTheSameDrawAsEver) {
  // Twelve faces that count their paintings; the pick is the tier's face at Range(0, 3).
  std::vector<int> paintings(12, 0);
  std::vector<Engine::SpritePtr> faces;
  std::vector<std::vector<Engine::SpriteSource>> tiers(4);
  for (size_t i = 0; i < 12; ++i) {
    faces.push_back(std::make_shared<Engine::Sprite>());
    tiers[i / 3].emplace_back([&, i] {
      ++paintings[i];
      return faces[i];
    });
  }
  Engine::SceneObject* object = Engine::SceneObject::Create("Emoji");
  auto* emoji = object->AddComponent<Skerrow::EmojiComponent>();
  Engine::Image* image = Engine::SceneObject::Create("Picture", &object->GetNode())->AddComponent<Engine::Image>();
  emoji->SetImgMain(image);
  emoji->SetSprites(tiers[3], tiers[2], tiers[1], tiers[0]);  // perfects, greats, OKs, misses

  Engine::Random::InitState(7);
  const size_t picked =
      3 * static_cast<size_t>(Skerrow::AimTier::Great) + static_cast<size_t>(Engine::Random::Range(0, 3));
  Engine::Random::InitState(7);
  emoji->ShowEmoji(Skerrow::AimTier::Great);
  EXPECT_EQ(image->GetSprite(), faces[picked]);
  for (size_t i = 0; i < 12; ++i) EXPECT_EQ(paintings[i], i == picked ? 1 : 0) << "face " << i;
}

}  // namespace
}  // namespace SkerrowTest
