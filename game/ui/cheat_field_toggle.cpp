#include "game/ui/cheat_field_toggle.h"

#include <stdexcept>

#include "engine/core/scene_object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace Skerrow {

void CheatFieldToggle::Awake() {
  _button = GetComponentInChildren<Engine::Button>(true);
  if (!_button) throw std::logic_error("CheatFieldToggle '" + CacheSceneObject().Name() + "' has no button");
  _clickListener = _button->OnClick().AddListener([this] { Button_OnClicked(); });
  UpdateUI();
}

void CheatFieldToggle::OnDestroy() {
  if (Engine::Button* button = _button.Get()) button->OnClick().RemoveListener(_clickListener);
}

void CheatFieldToggle::UpdateUI() {
  Engine::Button* button = _button.Get();
  if (!button) return;
  const bool on = _value();
  if (auto* image = button->GetComponent<Engine::Image>())
    image->SetColor(on ? Engine::Color(0.0f, 1.0f, 0.0f, 1.0f) : Engine::Color(1.0f, 0.0f, 0.0f, 1.0f));
  if (auto* text = button->GetComponentInChildren<Engine::Text>(true)) text->SetText(on ? TextOn : TextOff);
}

void CheatFieldToggle::Button_OnClicked() {
  _setValue(!_value());
  UpdateUI();
}

}  // namespace Skerrow
