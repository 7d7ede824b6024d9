#include "game/ui/blink_text_script.h"

#include <stdexcept>

#include "engine/tween/tween.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_tweens.h"

namespace Skerrow {

void BlinkTextScript::Start() {
  auto* text = GetComponent<Engine::Text>();
  if (!text) throw std::logic_error("BlinkTextScript on '" + CacheSceneObject().Name() + "' has no text");
  const Engine::Color shown = text->GetColor();
  _sequence.Kill();
  _sequence = Engine::Sequence::Create();
  _sequence.AppendInterval(_delay * 0.5f);
  text->SetColor(shown.WithAlpha(0.0f));
  _sequence.Append(Engine::UiTweens::ToColor(text, shown, _duration).SetEase(_ease));
  _sequence.AppendInterval(_stopDuration * 0.5f);
  _sequence.SetLoops(-1, Engine::LoopType::Yoyo);
}

void BlinkTextScript::OnDestroy() { _sequence.Kill(); }

}  // namespace Skerrow
