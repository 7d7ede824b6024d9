#include "framework/popups/popup_root_setter.h"

#include "framework/popups/popup_helper.h"

namespace KestFramework {

void PopupRootSetter::Awake() { PopupHelper::SetPopupRoot(&GetNode()); }

}  // namespace KestFramework
