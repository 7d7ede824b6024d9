#include "framework/popups/popup_helper.h"

#include "framework/popups/popup_config.h"
#include "framework/popups/popup_confirm.h"
#include "framework/popups/popup_message.h"

namespace KestFramework {

Engine::Node* PopupHelper::RequireRoot(const Engine::Template& popupTemplate) {
  if (Engine::Node* root = _popupRoot.Get()) return root;
  // A popup outside any canvas would be invisible and still hold the back key.
  throw std::logic_error("cannot open popup '" + popupTemplate.Name() +
                         "': the scene has no popup root (a PopupRootSetter on its popup canvas)");
}

PopupConfirm* PopupHelper::CreateConfirm(const std::string& msg, const Callback<bool>& onConfirm) {
  PopupConfirm* popup = Create<PopupConfirm>(PopupConfig::PopupConfirm());
  popup->Construct(msg, onConfirm);
  return popup;
}

PopupMessage* PopupHelper::CreateMessage(const std::string& msg) {
  PopupMessage* popup = Create<PopupMessage>(PopupConfig::PopupMessage());
  popup->Construct(msg);
  return popup;
}

}  // namespace KestFramework
