#include "content/ui/popup_templates.h"

#include "content/ui/popup_look.h"
#include "engine/core/runtime.h"
#include "framework/popups/popup_confirm.h"
#include "framework/popups/popup_message.h"

namespace Content {

namespace {
Engine::SceneObject* BuildConfirm() {
  PopupLookParts look = PopupLook::Build(PopupTemplates::Confirm, "", 720.0f);
  auto* popup = look.root->AddComponent<KestFramework::PopupConfirm>();
  popup->SetTxtMsg(PopupLook::AddMessage(*look.body, ""));
  popup->SetBtnNo(PopupLook::AddButton(*look.buttonRow, "NO", 0, 2, true));
  popup->SetBtnYes(PopupLook::AddButton(*look.buttonRow, "YES", 1, 2));
  return look.root;
}

Engine::SceneObject* BuildMessage() {
  PopupLookParts look = PopupLook::Build(PopupTemplates::Message, "", 640.0f);
  auto* popup = look.root->AddComponent<KestFramework::PopupMessage>();
  popup->SetTxtMsg(PopupLook::AddMessage(*look.body, ""));
  popup->SetBtnOK(PopupLook::AddButton(*look.buttonRow, "OK", 0, 1));
  return look.root;
}
}  // namespace

void PopupTemplates::Register() {
  Engine::Registry::RegisterTemplate(Confirm, BuildConfirm);
  Engine::Registry::RegisterTemplate(Message, BuildMessage);
}

}  // namespace Content
