#pragma once
// A yes/no question. OnConfirm hears true for Yes and false for No, the back key, a tap on
// the background, Close and ForceClose. The two buttons close it even when AllowClose is false.
#include <string>

#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "framework/popups/popup_behaviour.h"

namespace KestFramework {

class PopupConfirm : public PopupBehaviour {
 public:
  /// Shows `msg` and adds `onComfirm` to OnConfirm.
  void Construct(const std::string& msg, const Callback<bool>& onComfirm);

  /// The answer: true for Yes.
  Callback<bool> OnConfirm;

  // The template's parts.
  void SetTxtMsg(Engine::Text* text) { _txtMsg = text; }
  void SetBtnYes(Engine::Button* button) { _btnYes = button; }
  void SetBtnNo(Engine::Button* button) { _btnNo = button; }
  Engine::Text* TxtMsg() const { return _txtMsg.Get(); }
  Engine::Button* BtnYes() const { return _btnYes.Get(); }
  Engine::Button* BtnNo() const { return _btnNo.Get(); }

  void Awake() override;

 protected:
  void HandleClose() override;

 private:
  void ButtonClickYesCallback();
  void ButtonClickNoCallback();

  Engine::Ref<Engine::Text> _txtMsg;
  Engine::Ref<Engine::Button> _btnYes;
  Engine::Ref<Engine::Button> _btnNo;
};

}  // namespace KestFramework
