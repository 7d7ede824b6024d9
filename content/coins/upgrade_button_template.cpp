#include "content/coins/upgrade_button_template.h"

#include "content/coins/coin_art.h"
#include "content/hud/hud_art.h"
#include "content/hud/hud_pieces.h"
#include "content/ui/ui_builder.h"
#include "engine/core/runtime.h"
#include "engine/ui/button.h"
#include "game/ui/upgrade_ui_damage.h"
#include "game/ui/upgrade_ui_hp.h"

namespace Content {

using Engine::Vector2;

namespace {

constexpr float TitleFontSize = 44.0f;
constexpr float StatFontSize = 76.0f;
constexpr float PriceFontSize = 56.0f;
constexpr float GainFontSize = 48.0f;
/// Room kept at the stat row's right end for the gain ("+50", "+120").
constexpr float GainWidth = 100.0f;

// An element between the fractions `low` and `high` of its parent's height, inset at the sides.
Engine::RectTransform* Band(const char* name, Engine::Node* parent, float low, float high, float inset) {
  Engine::RectTransform* rect = UiBuilder::Element(name, parent, Vector2(0.0f));
  rect->SetAnchors(Vector2(0.0f, low), Vector2(1.0f, high));
  rect->SetOffsetMin(Vector2(inset, 0.0f));
  rect->SetOffsetMax(Vector2(-inset, 0.0f));
  return rect;
}

template <class Upgrade>
Engine::SceneObject* Build(const char* name, const char* title, Engine::SpritePtr icon) {
  Engine::RectTransform* root =
      UiBuilder::Element(name, nullptr, Vector2(UpgradeButtonTemplate::Width, UpgradeButtonTemplate::Height));
  Engine::SceneObject& object = root->GetSceneObject();
  Engine::Image* face = UiBuilder::AddImage(*root, Engine::Color::White(), CoinArt::ButtonOn());
  face->SetType(Engine::ImageType::Sliced);
  object.AddComponent<Engine::Button>()->SetTargetGraphic(face);

  Engine::RectTransform* top = Band("Title", &root->GetNode(), 0.74f, 0.96f, 16.0f);
  HudPieces::Label(&top->GetNode(), title, TitleFontSize, Engine::Color::White(), 3.0f);

  Engine::RectTransform* statRow = Band("StatRow", &root->GetNode(), 0.42f, 0.76f, 16.0f);
  HudPieces::Picture("Icon", &statRow->GetNode(), Vector2(92.0f), Vector2(-96.0f, 0.0f), std::move(icon));
  Engine::RectTransform* statRect = Band("Stat", &statRow->GetNode(), 0.0f, 1.0f, 0.0f);
  statRect->SetOffsetMin(Vector2(140.0f, 0.0f));
  // The stat keeps clear of its gain at the row's end: a stat grown to three or four digits
  // is drawn smaller rather than run into it.
  statRect->SetOffsetMax(Vector2(-GainWidth, 0.0f));
  Engine::Text* stat = UiBuilder::AddText(&statRect->GetNode(), "Text", "0", StatFontSize, Engine::Color::White());
  stat->SetAlignment(Engine::TextAlignH::Left, Engine::TextAlignV::Middle);
  stat->SetShrinkToFit(true);
  // What the next purchase adds, at the row's right end in the green of a gain.
  Engine::RectTransform* gainRect = Band("Gain", &statRow->GetNode(), 0.0f, 1.0f, 0.0f);
  Engine::Text* gain =
      UiBuilder::AddText(&gainRect->GetNode(), "Text", "+0", GainFontSize, Engine::Color::FromHex(0xD8F5B8));
  gain->SetAlignment(Engine::TextAlignH::Right, Engine::TextAlignV::Middle);

  Engine::RectTransform* pill = Band("PricePill", &root->GetNode(), 0.09f, 0.38f, 30.0f);
  UiBuilder::AddRoundedImage(*pill, UiColors::Card)->SetRaycastTarget(false);
  HudPieces::Picture("Coin", &pill->GetNode(), Vector2(70.0f), Vector2(-90.0f, 0.0f), HudArt::Coin());
  Engine::RectTransform* priceRect = Band("Price", &pill->GetNode(), 0.0f, 1.0f, 0.0f);
  priceRect->SetOffsetMin(Vector2(70.0f, 0.0f));
  Engine::Text* price = UiBuilder::AddText(&priceRect->GetNode(), "Text", "0", PriceFontSize, Engine::Color::Black());

  auto* upgrade = object.AddComponent<Upgrade>();
  upgrade->SetImgButton(face);
  upgrade->SetSprButtonOn(CoinArt::ButtonOn());
  upgrade->SetSprButtonOff(CoinArt::ButtonOff());
  upgrade->SetTxtStat(stat);
  upgrade->SetTxtGain(gain);
  upgrade->SetTxtPrice(price);
  return &object;
}

// One half of the rectangle, the gap split between the two.
template <class Upgrade>
Upgrade* Half(const char* name, Engine::RectTransform& parent, float from, float to) {
  Engine::SceneObject* button = Engine::Template(name).Instantiate(&parent.GetNode(), false);
  auto* rect = button->GetComponent<Engine::RectTransform>();
  rect->SetAnchors(Vector2(from, 0.0f), Vector2(to, 1.0f));
  rect->SetOffsetMin(Vector2(from > 0.0f ? UpgradeButtonTemplate::Gap * 0.5f : 0.0f, 0.0f));
  rect->SetOffsetMax(Vector2(to < 1.0f ? -UpgradeButtonTemplate::Gap * 0.5f : 0.0f, 0.0f));
  return button->GetComponent<Upgrade>();
}

}  // namespace

Engine::SceneObject* UpgradeButtonTemplate::BuildHP() {
  return Build<Skerrow::UpgradeUIHP>(HPName, "HEALTH", CoinArt::Heart());
}

Engine::SceneObject* UpgradeButtonTemplate::BuildDamage() {
  return Build<Skerrow::UpgradeUIDamage>(DamageName, "DAMAGE", HudArt::Bomb());
}

UpgradeButtons AddUpgradeButtons(Engine::RectTransform& parentRect) {
  UpgradeButtons buttons;
  buttons.hp = Half<Skerrow::UpgradeUIHP>(UpgradeButtonTemplate::HPName, parentRect, 0.0f, 0.5f);
  buttons.damage = Half<Skerrow::UpgradeUIDamage>(UpgradeButtonTemplate::DamageName, parentRect, 0.5f, 1.0f);
  return buttons;
}

}  // namespace Content
