#pragma once
// A message with an OK button, which closes it (when AllowClose).
#include <string>

#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "framework/popups/popup_behaviour.h"

namespace KestFramework {

class PopupMessage : public PopupBehaviour {
 public:
  /// Shows `msg`.
  void Construct(const std::string& msg);

  // The template's parts.
  void SetTxtMsg(Engine::Text* text) { _txtMsg = text; }
  void SetBtnOK(Engine::Button* button) { _btnOK = button; }
  Engine::Text* TxtMsg() const { return _txtMsg.Get(); }
  Engine::Button* BtnOK() const { return _btnOK.Get(); }

  void Awake() override;

 private:
  Engine::Ref<Engine::Text> _txtMsg;
  Engine::Ref<Engine::Button> _btnOK;
};

}  // namespace KestFramework
