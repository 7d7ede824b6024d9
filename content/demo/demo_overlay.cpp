#include "content/demo/demo_overlay.h"

#include "content/ui/ui_builder.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace Content {

namespace {
using Engine::Color;
using Engine::Vector2;

constexpr Color Ink = Color::FromHex(0x3A3A48);
constexpr Color Card = Color::FromHex(0xFFF8EC);
constexpr Color Bar = Color::FromHex(0x2B2B33, 0.85f);
constexpr Color Perfect = Color::FromHex(0xE9503F);
constexpr Color Button = Color::FromHex(0xF29A38);

// Places `rect` at `position` from the point of its parent given by `anchor`, pivoted there.
void Pin(Engine::RectTransform& rect, Vector2 anchor, Vector2 position) {
  rect.SetAnchors(anchor, anchor);
  rect.SetPivot(anchor);
  rect.SetAnchoredPosition(position);
}
}  // namespace

void DemoOverlay::Build() {
  Engine::Canvas* canvas = UiBuilder::ScreenCanvas("Demo UI", 0);
  Engine::Node* root = &canvas->GetNode();

  Engine::RectTransform* caption = UiBuilder::Element("Caption", root, Vector2(620, 120));
  Pin(*caption, Vector2(0.5f, 1.0f), Vector2(0, -60));
  UiBuilder::AddRoundedImage(*caption, Color::FromHex(0xFFFFFF, 0.85f));
  UiBuilder::AddText(&caption->GetNode(), "Text", "LEVEL 1", 64, Ink);

  // The power bar: a dark track and its fill, three quarters up.
  Engine::RectTransform* track = UiBuilder::Element("Power Bar", root, Vector2(96, 760));
  Pin(*track, Vector2(1.0f, 0.5f), Vector2(-48, 0));
  UiBuilder::AddRoundedImage(*track, Bar);
  Engine::RectTransform* fillRect = UiBuilder::Filling("Fill", &track->GetNode());
  fillRect->SetOffsetMin(Vector2(16, 16));
  fillRect->SetOffsetMax(Vector2(-16, -16));
  Engine::Image* fill = UiBuilder::AddImage(*fillRect, Perfect);
  fill->SetType(Engine::ImageType::Filled);
  fill->SetFillMethod(Engine::FillMethod::Vertical);
  fill->SetFillAmount(0.75f);

  Engine::RectTransform* card = UiBuilder::Element("Popup", root, Vector2(760, 460));
  Pin(*card, Vector2(0.5f, 0.0f), Vector2(0, 140));
  UiBuilder::AddRoundedImage(*card, Card);
  Engine::RectTransform* message = UiBuilder::Element("Message", &card->GetNode(), Vector2(680, 200));
  Pin(*message, Vector2(0.5f, 1.0f), Vector2(0, -30));
  UiBuilder::AddText(&message->GetNode(), "Text", "Hold to aim,\nlet go on red!", 52, Ink);
  Engine::Button* play = UiBuilder::AddButton(&card->GetNode(), "Play", "PLAY", Vector2(420, 140), Button);
  Pin(*play->GetComponent<Engine::RectTransform>(), Vector2(0.5f, 0.0f), Vector2(0, 40));
}

}  // namespace Content
