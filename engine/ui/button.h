#pragma once
// A control that answers a tap: a release over the same button it went down on.
#include <functional>

#include "engine/ui/selectable.h"
#include "engine/ui/ui_event.h"

namespace Engine {

class Button : public Selectable, public IPointerClickHandler {
 public:
  /// Raised at each click while the button is interactable.
  UiEvent<>& OnClick() { return _onClick; }

  void OnPointerClick(const PointerEventData& data) override;

  /// Called at every click of any button, before its own listeners (the game's click sound).
  static void SetAnyClickListener(std::function<void()> listener) { _anyClick = std::move(listener); }

 private:
  static inline std::function<void()> _anyClick;
  UiEvent<> _onClick;
};

}  // namespace Engine
