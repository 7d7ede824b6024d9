#include "framework/popups/popup_confirm.h"

namespace KestFramework {

void PopupConfirm::Awake() {
  PopupBehaviour::Awake();
  if (_btnNo) _btnNo->OnClick().AddListener([this] { ButtonClickNoCallback(); });
  if (_btnYes) _btnYes->OnClick().AddListener([this] { ButtonClickYesCallback(); });
}

void PopupConfirm::Construct(const std::string& msg, const Callback<bool>& onComfirm) {
  if (_txtMsg) _txtMsg->SetText(msg);
  OnConfirm += onComfirm;
}

void PopupConfirm::ButtonClickYesCallback() {
  OnConfirm.Invoke(true);
  InternalClose();
}

void PopupConfirm::ButtonClickNoCallback() {
  OnConfirm.Invoke(false);
  InternalClose();
}

void PopupConfirm::HandleClose() { OnConfirm.Invoke(false); }

}  // namespace KestFramework
