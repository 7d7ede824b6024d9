#include "content/combat/combat_widgets.h"

#include "content/combat/camera_facing.h"
#include "content/combat/emoji_art.h"
#include "content/ui/hud_layout.h"
#include "content/ui/ui_parts.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/combat/emoji_component.h"
#include "game/combat/health_component.h"
#include "game/combat/screen_clearance.h"

namespace Content {

using Engine::Color;
using Engine::Image;
using Engine::RectTransform;
using Engine::SceneObject;
using Engine::Vector2;

SceneObject* CombatWidgets::WorldCanvas(const std::string& name, Engine::Node* parent, const Engine::Vector3& position,
                                        const Vector2& size) {
  SceneObject* object = SceneObject::Create(name, parent);
  RectTransform* rect = RectTransform::Of(*object);
  rect->SetSizeDelta(size);
  Engine::Canvas* canvas = object->AddComponent<Engine::Canvas>();
  canvas->SetRenderMode(Engine::CanvasRenderMode::WorldSpace);
  object->GetNode().SetLocalPosition(position);
  object->GetNode().SetLocalScale(Engine::Vector3(1.0f / UnitsPerMetre));
  return object;
}

Skerrow::HealthComponent* CombatWidgets::BuildHPBar(Engine::Node& parent, float height, const Color& fillColor) {
  SceneObject* canvas = WorldCanvas("HPBar", &parent, Engine::Vector3(0.0f, height, 0.0f), Vector2(120.0f, 20.0f));
  UiParts::Stretched("Back", canvas->GetNode(), 0.0f, Color::FromHex(0x2B2B33, 0.85f), 5.0f);
  Image* fill = UiParts::Stretched("Fill", canvas->GetNode(), -3.0f, fillColor, 5.0f);
  // A plain filled bar: slicing would squeeze its rounded ends as it empties.
  fill->SetSprite(nullptr);
  fill->SetType(Engine::ImageType::Filled);
  fill->SetFillMethod(Engine::FillMethod::Horizontal);
  fill->SetFillOrigin(Engine::FillOrigin::Start);

  canvas->AddComponent<CameraFacing>();
  // Never a band across the view when the camera swoops past, never over the HUD.
  auto* clearance = canvas->AddComponent<Skerrow::ScreenClearance>();
  clearance->SetWidth(120.0f / UnitsPerMetre);
  clearance->SetHudBand(HudLayout::TopHudBottom);
  auto* health = canvas->AddComponent<Skerrow::HealthComponent>();
  health->SetImgBar(fill);
  return health;
}

Skerrow::EmojiComponent* CombatWidgets::BuildEmoji(Engine::Node& parent, float height) {
  SceneObject* canvas = WorldCanvas("Emoji", &parent, Engine::Vector3(0.0f, height, 0.0f), Vector2(90.0f, 90.0f));
  SceneObject* picture = SceneObject::Create("Picture", &canvas->GetNode());
  RectTransform::Of(*picture)->SetSizeDelta(Vector2(90.0f, 90.0f));
  Image* image = picture->AddComponent<Image>();
  image->SetRaycastTarget(false);
  image->SetAlpha(0.0f);  // nothing shows until the first release

  canvas->AddComponent<CameraFacing>();
  auto* emoji = canvas->AddComponent<Skerrow::EmojiComponent>();
  emoji->SetImgMain(image);
  using Skerrow::AimTier;
  emoji->SetSprites(EmojiArt::Faces(AimTier::Perfect), EmojiArt::Faces(AimTier::Great), EmojiArt::Faces(AimTier::OK),
                    EmojiArt::Faces(AimTier::Miss));
  emoji->SetTiming(70.0f, 0.25f, 0.8f, 0.3f);
  return emoji;
}

}  // namespace Content
