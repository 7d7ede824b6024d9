#include "framework/popups/popup_message.h"

namespace KestFramework {

void PopupMessage::Awake() {
  PopupBehaviour::Awake();
  if (_btnOK) _btnOK->OnClick().AddListener([this] { Close(); });
}

void PopupMessage::Construct(const std::string& msg) {
  if (_txtMsg) _txtMsg->SetText(msg);
}

}  // namespace KestFramework
