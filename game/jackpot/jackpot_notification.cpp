#include "game/jackpot/jackpot_notification.h"

#include "engine/core/scene_object.h"
#include "engine/ui/text.h"
#include "framework/utils/composite_format.h"
#include "framework/utils/scene_object_extensions.h"
#include "game/flow/bus_subscription.h"

namespace Skerrow {

using KestFramework::GameEvent;

void JackpotNotification::SetTemplates(const Engine::Template& coinMark, const Engine::Template& missMark) {
  _coinMark = coinMark;
  _missMark = missMark;
}

void JackpotNotification::Start() { Listen(true); }

void JackpotNotification::OnDestroy() {
  if (_listening) Listen(false);
}

void JackpotNotification::Listen(bool subscribe) {
  _listening = subscribe;
  BusSubscription::Set(subscribe, GameEvent::Jackpot_Hit,
                       Callback<const JackpotBoard::Piece*>(this, &JackpotNotification::GameEvent_OnJackpotHit));
}

void JackpotNotification::GameEvent_OnJackpotHit(const JackpotBoard::Piece* piece) {
  const Engine::Template& mark = piece ? _coinMark : _missMark;
  if (!mark) return;
  Engine::SceneObject* shown = KestFramework::SceneObjectExtensions::Create(mark, &GetNode(), false);
  if (!piece) return;
  if (auto* text = shown->GetComponentInChildren<Engine::Text>(true)) {
    text->SetText(KestFramework::CompositeFormat::Format(CoinFormat, piece->Coin()));
    text->SetColor(piece->Color());
  }
}

}  // namespace Skerrow
