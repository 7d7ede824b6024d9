#pragma once
// The UI element the player taps: it republishes the engine's pointer notifications as plain
// events, so nothing in the game depends on where the finger is. Elements drawn above it
// (popups, buttons) take their own touches instead.
#include "engine/core/component.h"
#include "engine/ui/pointer_event_data.h"
#include "framework/events/callback.h"

namespace Skerrow {

class TouchPanel : public Engine::Component,
                   public Engine::IPointerClickHandler,
                   public Engine::IPointerDownHandler,
                   public Engine::IPointerUpHandler {
 public:
  using PointerCallback = Callback<const Engine::PointerEventData&>;

  /// A release over the panel by the pointer that went down on it.
  PointerCallback OnPointerClickEvent;
  /// Each pointer going down on the panel.
  PointerCallback OnPointerDownEvent;
  /// That pointer lifting, wherever it is by then.
  PointerCallback OnPointerUpEvent;

  void OnPointerClick(const Engine::PointerEventData& data) override;
  void OnPointerDown(const Engine::PointerEventData& data) override;
  void OnPointerUp(const Engine::PointerEventData& data) override;

  bool WantsUpdate() const override { return false; }
};

}  // namespace Skerrow
