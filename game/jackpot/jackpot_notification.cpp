#include "game/jackpot/jackpot_notification.h"

#include <vector>

#include "engine/core/scene_object.h"
#include "engine/ui/text.h"
#include "framework/utils/composite_format.h"
#include "framework/utils/scene_object_extensions.h"

namespace Skerrow {

using KestFramework::GameEvent;

void JackpotNotification::SetTemplates(const Engine::Template& coinMark, const Engine::Template& missMark) {
  _coinMark = coinMark;
  _missMark = missMark;
}

void JackpotNotification::Start() { Listen(); }

void JackpotNotification::Listen() {
  _bus.Add(GameEvent::Jackpot_Hit, this, &JackpotNotification::GameEvent_OnJackpotHit);
}

void JackpotNotification::GameEvent_OnJackpotHit(const JackpotBoard::Piece* piece) {
  const Engine::Template& mark = piece ? _coinMark : _missMark;
  if (!mark) return;
  Engine::SceneObject* shown = KestFramework::SceneObjectExtensions::Create(mark, &GetNode(), false);
  if (!piece) return;
  // A mark may draw a shadow under its text: every copy shows the coins, the topmost (the
  // last one drawn) takes the piece's colour.
  std::vector<Engine::Text*> texts = shown->GetComponentsInChildren<Engine::Text>(true);
  for (Engine::Text* text : texts) text->SetText(KestFramework::CompositeFormat::Format(CoinFormat, piece->Coin()));
  if (!texts.empty()) texts.back()->SetColor(piece->Color());
}

}  // namespace Skerrow
