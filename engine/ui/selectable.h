#pragma once
// Base of the controls a finger presses (buttons, input fields): the interactable switch,
// which canvas groups above can override, and the colour feedback on the target graphic.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/math/color.h"
#include "engine/ui/pointer_event_data.h"

namespace Engine {

class Graphic;

/// Tints laid over the target graphic per state, and how fast they blend (real seconds).
struct ColorBlock {
  Color normal = Color::White();
  Color pressed = Color(0.78f, 0.78f, 0.78f, 1.0f);
  Color disabled = Color(0.78f, 0.78f, 0.78f, 0.5f);
  float fadeDuration = 0.1f;
};

enum class SelectableTransition { None, ColorTint };

class Selectable : public Component, public IPointerDownHandler, public IPointerUpHandler {
 public:
  bool Interactable() const { return _interactable; }
  void SetInteractable(bool interactable) { _interactable = interactable; }
  /// Interactable itself, and allowed by every canvas group above.
  bool IsInteractable() const;
  /// The graphic tinted for feedback; by default a graphic on the same object.
  Graphic* TargetGraphic() const { return _targetGraphic.Get(); }
  void SetTargetGraphic(Graphic* graphic);
  SelectableTransition Transition() const { return _transition; }
  void SetTransition(SelectableTransition transition) { _transition = transition; }
  const ColorBlock& Colors() const { return _colors; }
  void SetColors(const ColorBlock& colors) { _colors = colors; }
  /// Some pointer that went down on it is still held.
  bool IsPressed() const { return !_pressers.empty(); }

  void OnPointerDown(const PointerEventData& data) override;
  void OnPointerUp(const PointerEventData& data) override;

  void Awake() override;
  void Update() override;
  void OnDisable() override;

 protected:
  Selectable() = default;

 private:
  Color StateColor() const;
  void ApplyTint(float unscaledDeltaTime);
  void SnapTint(const Color& tint);

  bool _interactable = true;
  Ref<Graphic> _targetGraphic;
  bool _targetChosen = false;
  SelectableTransition _transition = SelectableTransition::ColorTint;
  ColorBlock _colors;
  std::vector<int> _pressers;
  Color _fadeFrom = Color::White();
  Color _fadeTo = Color::White();
  float _fadeElapsed = 0.0f;
};

}  // namespace Engine
