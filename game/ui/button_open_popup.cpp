#include "game/ui/button_open_popup.h"

#include "framework/popups/popup_helper.h"

namespace Skerrow {

void ButtonOpenPopup::Button_OnClick() {
  ButtonBase::Button_OnClick();
  KestFramework::PopupHelper::Create(_popup);
}

}  // namespace Skerrow
