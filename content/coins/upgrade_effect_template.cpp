#include "content/coins/upgrade_effect_template.h"

#include "content/ui/ui_builder.h"
#include "engine/ui/canvas_group.h"
#include "game/ui/upgrade_effect.h"

namespace Content {

Engine::SceneObject* UpgradeEffectTemplate::Build() {
  Engine::RectTransform* root = UiBuilder::Element(Name, nullptr, Engine::Vector2(360.0f, 120.0f));
  Engine::SceneObject& object = root->GetSceneObject();
  auto* group = object.AddComponent<Engine::CanvasGroup>();
  group->SetAlpha(0.0f);
  // Only the number shows; a float over the buttons must never take their taps.
  group->SetInteractable(false);
  group->SetBlocksRaycasts(false);
  // Deep green reads both over the button's face and over the light card above it.
  UiBuilder::AddText(&root->GetNode(), "Text", "+0", FontSize, Engine::Color::FromHex(0x2F8F3A));
  auto* effect = object.AddComponent<Skerrow::UpgradeEffect>();
  effect->SetHeight(170.0f);
  effect->SetFloatDuration(0.8f);
  effect->SetStopDuration(0.35f);
  effect->SetFadeInDuration(0.2f);
  effect->SetFadeOutDuration(0.35f);
  effect->SetFloatEase(Engine::Ease::OutSine);
  return &object;
}

}  // namespace Content
