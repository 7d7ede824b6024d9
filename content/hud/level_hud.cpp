#include "content/hud/level_hud.h"

#include <vector>

#include "content/combat/power_bar_template.h"
#include "content/hud/hud_art.h"
#include "content/hud/hud_pieces.h"
#include "content/hud/hud_templates.h"
#include "content/ui/ui_builder.h"
#include "engine/core/runtime.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/ui_tweens.h"
#include "game/config/game_config.h"
#include "game/flow/tutorial_script.h"
#include "game/ui/bonus_bomb_ui.h"
#include "game/ui/current_level_text.h"
#include "game/ui/game_progress_ui.h"
#include "game/ui/level_progress_ui.h"
#include "game/ui/notification_text.h"

namespace Content {

using Engine::Color;
using Engine::Vector2;

namespace {

const Vector2 Top{0.5f, 1.0f};
const Vector2 Centre{0.5f, 0.5f};

constexpr float BandWidth = 560.0f;
constexpr float CaptionHeight = 96.0f;
constexpr float DotSize = 40.0f;
constexpr float DotPitch = 64.0f;
constexpr float IconSize = 76.0f;
// Where PowerBarTemplate places the bar: from the right edge's middle.
const Vector2 BarPosition{-72.0f, -120.0f};

Skerrow::GameProgressUI* BuildWorldProgress(Engine::Node* band) {
  Engine::RectTransform* row = HudPieces::Place("WorldProgress", band, Vector2(BandWidth - 40.0f, 84.0f), Top,
                                                Vector2(0.0f, -CaptionHeight - 14.0f));
  auto* progress = row->GetSceneObject().AddComponent<Skerrow::GameProgressUI>();
  const int levels = std::max(1, Skerrow::GameConfig::TotalLevelInWorld());
  const float first = -DotPitch * static_cast<float>(levels - 1) * 0.5f;
  std::vector<Engine::Ref<Engine::Image>> dots;
  for (int i = 0; i < levels; ++i) {
    const Vector2 at(first + DotPitch * static_cast<float>(i), 0.0f);
    // A dark ring keeps the white dots of the levels ahead visible over a pale sky.
    HudPieces::Picture("Ring" + std::to_string(i), &row->GetNode(), Vector2(DotSize + 12.0f), at, HudArt::Dot(),
                       Color(0.1f, 0.12f, 0.2f, 0.7f));
    dots.emplace_back(
        HudPieces::Picture("Dot" + std::to_string(i), &row->GetNode(), Vector2(DotSize), at, HudArt::Dot()));
  }
  progress->SetLevelNodes(std::move(dots));
  const float iconX = -first + DotPitch * 0.5f + IconSize * 0.5f;
  progress->SetCurrentWorldIcon(
      HudPieces::Picture("CurrentWorldIcon", &row->GetNode(), Vector2(IconSize), Vector2(-iconX, 0.0f), nullptr));
  progress->SetNextWorldIcon(
      HudPieces::Picture("NextWorldIcon", &row->GetNode(), Vector2(IconSize), Vector2(iconX, 0.0f), nullptr));
  return progress;
}

Skerrow::LevelProgressUI* BuildStrip(Engine::Node* canvas, Engine::Text* caption, Skerrow::WaypointManager& waypoints) {
  Engine::RectTransform* strip =
      HudPieces::Place("LevelProgress", canvas, Vector2(900.0f, 132.0f), Top, Vector2(0.0f, -276.0f));
  Engine::RectTransform* nodes = UiBuilder::Filling("Nodes", &strip->GetNode());
  auto* layout = nodes->GetSceneObject().AddComponent<Engine::LayoutGroup>();
  layout->SetSpacing(28.0f);
  auto* progress = strip->GetSceneObject().AddComponent<Skerrow::LevelProgressUI>();
  progress->SetNormalNodeTemplate(Engine::Template(HudTemplates::LevelNode));
  progress->SetBossNodeTemplate(Engine::Template(HudTemplates::BossNode));
  progress->SetNodeRoot(&nodes->GetNode());
  // The strip writes the same "LEVEL n" as the caption: one text serves both.
  progress->SetTxtLevel(caption);
  progress->SetWaypointManager(&waypoints);
  return progress;
}

Skerrow::BonusBombUI* BuildTowerBombCounter(Engine::Node* canvas) {
  BombCounterParts counter = LevelHud::BuildBombCounter(canvas);
  auto* bombs = counter.root->GetSceneObject().AddComponent<Skerrow::BonusBombUI>();
  bombs->SetTxtMain(counter.count);
  return bombs;
}

Skerrow::NotificationText* BuildNotification(Engine::Node* canvas) {
  Engine::RectTransform* anchor =
      HudPieces::Place("NotificationText", canvas, Vector2(10.0f), Centre, Vector2(0.0f, 290.0f));
  auto* notification = anchor->GetSceneObject().AddComponent<Skerrow::NotificationText>();
  notification->SetTemplates(Engine::Template(HudTemplates::MarkMiss), Engine::Template(HudTemplates::MarkOK),
                             Engine::Template(HudTemplates::MarkGreat), Engine::Template(HudTemplates::MarkPerfect));
  return notification;
}

}  // namespace

BombCounterParts LevelHud::BuildBombCounter(Engine::Node* canvas) {
  Engine::RectTransform* counter =
      HudPieces::Place("BonusBomb", canvas, Vector2(280.0f, 116.0f), Top, Vector2(0.0f, -420.0f));
  HudPieces::Backing(*counter);
  HudPieces::Picture("Bomb", &counter->GetNode(), Vector2(100.0f), Vector2(-76.0f, 2.0f), HudArt::Bomb());
  Engine::RectTransform* count = HudPieces::Place("Count", &counter->GetNode(), Vector2(150.0f, 100.0f),
                                                  Vector2(1.0f, 0.5f), Vector2(-18.0f, 0.0f));
  return {counter, HudPieces::Label(&count->GetNode(), "x0", 76.0f, Color::White())};
}

Skerrow::TutorialScript* LevelHud::BuildTutorialHint(Engine::Canvas& canvas, const std::string& words) {
  // The hint spans the power bar, which stands at the right edge a little below the middle.
  Engine::RectTransform* hint = HudPieces::Place("TutorialHint", &canvas.GetNode(),
                                                 Vector2(PowerBarTemplate::BarWidth, PowerBarTemplate::BarHeight),
                                                 Vector2(1.0f, 0.5f), BarPosition);
  // The hand left of the bar, its fingertip at the bar's edge, pushing toward it and back in
  // real time like the popups.
  Engine::RectTransform* hand = UiBuilder::Element("Hand", &hint->GetNode(), Vector2(256.0f, 192.0f));
  hand->SetAnchors(Vector2(0.0f, 0.5f), Vector2(0.0f, 0.5f));
  hand->SetPivot(Vector2(1.0f, 0.5f));
  hand->SetAnchoredPosition(Vector2(-40.0f, -40.0f));
  UiBuilder::AddImage(*hand, Color::White(), HudArt::PointingHand())->SetRaycastTarget(false);
  Engine::UiTweens::AnchorPosX(hand, -6.0f, 0.55f)
      .SetEase(Engine::Ease::InOutSine)
      .SetLoops(-1, Engine::LoopType::Yoyo)
      .SetUpdate(true);
  // The words above the bar, clear of the characters in the middle of the screen.
  Engine::RectTransform* tip = UiBuilder::Element("Tip", &hint->GetNode(), Vector2(420.0f, 140.0f));
  tip->SetAnchors(Vector2(1.0f, 1.0f), Vector2(1.0f, 1.0f));
  tip->SetPivot(Vector2(1.0f, 0.0f));
  tip->SetAnchoredPosition(Vector2(24.0f, 26.0f));
  HudPieces::Backing(*tip);
  Engine::Text* text = HudPieces::Label(&tip->GetNode(), words, 44.0f, Color::White());
  text->SetWrap(true);
  return hint->GetSceneObject().AddComponent<Skerrow::TutorialScript>();
}

LevelHudParts LevelHud::Build(Engine::Canvas& canvas, Skerrow::WaypointManager& waypoints) {
  LevelHudParts parts;
  // Every part is wired before any creation hook runs, wherever the HUD is built.
  Engine::Runtime::ConstructionScope scope(Engine::Runtime::Current());
  Engine::Node* root = &canvas.GetNode();

  Engine::RectTransform* band =
      HudPieces::Place("TopBand", root, Vector2(BandWidth, 224.0f), Top, Vector2(0.0f, -34.0f));
  HudPieces::Backing(*band);
  Engine::RectTransform* captionRect = HudPieces::Place(
      "LevelCaption", &band->GetNode(), Vector2(BandWidth - 40.0f, CaptionHeight), Top, Vector2(0.0f, -12.0f));
  Engine::Text* caption = UiBuilder::AddText(&captionRect->GetNode(), "Text", "", 68.0f, Color::White());
  parts.caption = caption->GetSceneObject().AddComponent<Skerrow::CurrentLevelText>();
  parts.worldProgress = BuildWorldProgress(&band->GetNode());

  parts.levelProgress = BuildStrip(root, caption, waypoints);
  parts.bombCounter = BuildTowerBombCounter(root);
  parts.notification = BuildNotification(root);
  parts.tutorial = BuildTutorialHint(canvas);
  return parts;
}

}  // namespace Content
