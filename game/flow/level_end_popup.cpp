#include "game/flow/level_end_popup.h"

#include <stdexcept>

#include "engine/core/scene_object.h"
#include "engine/ui/button.h"
#include "framework/popups/popup_behaviour.h"

namespace Skerrow {

void LevelEndPopup::Wire(Engine::Component& owner, Engine::Button* button, std::function<void()> onClick) {
  auto* popup = owner.GetComponent<KestFramework::PopupBehaviour>();
  if (!popup) throw std::logic_error("'" + owner.GetSceneObject().Name() + "' has no popup to lock");
  if (!button) throw std::logic_error("'" + owner.GetSceneObject().Name() + "' has no button");
  popup->SetAllowClose(false);
  // The button dies with the popup, so its listener needs no removal.
  button->OnClick().AddListener(std::move(onClick));
}

}  // namespace Skerrow
