#pragma once
// Spawns a full-screen background directly behind the popup, fades it in to its colour, and
// closes the popup when it is tapped (if the popup allows closing).
#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "engine/math/color.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "framework/popups/popup_transition.h"

namespace KestFramework {

class PopupTransitionBackground : public PopupTransition {
 public:
  /// Whether a tap on the background closes the popup.
  bool CloseOnClick() const { return _closeOnClick; }
  void SetCloseOnClick(bool closeOnClick) { _closeOnClick = closeOnClick; }
  /// The background's colour once faded in (its alpha is the dim).
  const Engine::Color& GetColor() const { return _color; }
  void SetColor(const Engine::Color& color) { _color = color; }
  /// Share of the opening the fade takes, 0 to 1; 0 leaves the background transparent.
  float FadeDurationRatio() const { return _fadeDurationRatio; }
  void SetFadeDurationRatio(float ratio);
  /// The spawned background ("BG"), none before the popup is built.
  Engine::SceneObject* Background() const { return _objBG.Get(); }

  Engine::Tween ConstructTransition(PopupBehaviour& popup) override;
  void OnDestroy() override;

 private:
  void SpawnBackground();
  void Background_OnClick();
  void Popup_OnShow();
  void Popup_OnClose();
  void SetBackgroundInteractable(bool interactable);

  bool _closeOnClick = true;
  Engine::Color _color = Engine::Color::Black();
  float _fadeDurationRatio = 0.5f;
  Engine::Ref<PopupBehaviour> _popup;
  Engine::Ref<Engine::SceneObject> _objBG;
  Engine::Ref<Engine::Image> _image;
  Engine::Ref<Engine::Button> _button;
};

}  // namespace KestFramework
