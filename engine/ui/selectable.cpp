#include "engine/ui/selectable.h"

#include <algorithm>

#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"

namespace Engine {

bool Selectable::IsInteractable() const { return _interactable && CanvasGroup::AllowsInteraction(GetNode()); }

void Selectable::SetTargetGraphic(Graphic* graphic) {
  _targetGraphic = graphic;
  _targetChosen = true;
}

void Selectable::Awake() {
  if (!_targetChosen) _targetGraphic = GetComponent<Graphic>();
  SnapTint(StateColor());
}

void Selectable::OnPointerDown(const PointerEventData& data) {
  if (std::find(_pressers.begin(), _pressers.end(), data.pointerId) == _pressers.end())
    _pressers.push_back(data.pointerId);
}

void Selectable::OnPointerUp(const PointerEventData& data) { std::erase(_pressers, data.pointerId); }

void Selectable::Update() { ApplyTint(Time::UnscaledDeltaTime()); }

void Selectable::OnDisable() {
  _pressers.clear();
  SnapTint(_colors.normal);
}

void Selectable::SnapTint(const Color& tint) {
  _fadeFrom = _fadeTo = tint;
  _fadeElapsed = _colors.fadeDuration;
  if (Graphic* graphic = _targetGraphic.Get(); graphic && _transition == SelectableTransition::ColorTint)
    graphic->SetTint(tint);
}

Color Selectable::StateColor() const {
  if (!IsInteractable()) return _colors.disabled;
  return IsPressed() ? _colors.pressed : _colors.normal;
}

void Selectable::ApplyTint(float unscaledDeltaTime) {
  Graphic* graphic = _targetGraphic.Get();
  if (!graphic || _transition != SelectableTransition::ColorTint) return;
  Color target = StateColor();
  if (target != _fadeTo) {
    _fadeFrom = graphic->Tint();
    _fadeTo = target;
    _fadeElapsed = 0.0f;
  }
  _fadeElapsed += unscaledDeltaTime;
  float t = _colors.fadeDuration > 0.0f ? _fadeElapsed / _colors.fadeDuration : 1.0f;
  graphic->SetTint(LerpColor(_fadeFrom, _fadeTo, t));
}

}  // namespace Engine
