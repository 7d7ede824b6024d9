#include "game/flow/start_game.h"

#include "engine/core/scene_object.h"
#include "framework/events/messenger.h"
#include "framework/popups/popup_behaviour.h"

namespace Skerrow {

void StartGame::Awake() {
  KestFramework::PopupBehaviour* popup = GetComponent<KestFramework::PopupBehaviour>();
  _popup = popup;
  popup->OnClose += Callback<>(this, &StartGame::Popup_OnClose);
  popup->OnClosed += Callback<>(this, &StartGame::Popup_OnClosed);
  popup->SetAllowClose(false);
}

void StartGame::OnDestroy() {
  // The popup may outlive this component by a moment within the same frame's destruction.
  if (KestFramework::PopupBehaviour* popup = _popup.Get()) {
    popup->OnClose -= Callback<>(this, &StartGame::Popup_OnClose);
    popup->OnClosed -= Callback<>(this, &StartGame::Popup_OnClosed);
  }
}

void StartGame::Popup_OnClose() { _closing = true; }

void StartGame::Popup_OnClosed() {
  // A popup also reports closed when its scene is unloaded (or the game quits) under it;
  // starting play then would wake a level that is being torn down.
  if (!_closing) return;
  KestFramework::Messenger::Broadcast(KestFramework::GameEvent::Game_Start);
}

}  // namespace Skerrow
