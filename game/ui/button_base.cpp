#include "game/ui/button_base.h"

#include <stdexcept>

#include "engine/core/scene_object.h"

namespace Skerrow {

void ButtonBase::Awake() {
  _button = GetComponent<Engine::Button>();
  if (!_button) throw std::logic_error("'" + GetSceneObject().Name() + "' is a button without a UI button");
  // Through the virtual call, so the actual class's override is the one that runs.
  _clickListener = _button->OnClick().AddListener([this] { Button_OnClick(); });
}

void ButtonBase::OnDestroy() {
  if (Engine::Button* button = _button.Get()) button->OnClick().RemoveListener(_clickListener);
}

void ButtonBase::Button_OnClick() { OnButtonClick.Invoke(); }

}  // namespace Skerrow
