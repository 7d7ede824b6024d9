#pragma once
// Turns the touch panel's presses and releases into the bus's Input_FireDown and
// Input_FireUp, the only gameplay input there is. Where the finger is does not matter.
#include "engine/core/object.h"
#include "engine/ui/pointer_event_data.h"
#include "framework/core/singleton.h"
#include "game/flow/touch_panel.h"

namespace Skerrow {

class InputManager : public KestFramework::Singleton<InputManager> {
 public:
  static constexpr const char* TypeName = "Skerrow.InputManager";

  /// The panel it listens to (set by the scene).
  TouchPanel* GetTouchPanel() const { return _touchPanel.Get(); }
  void SetTouchPanel(TouchPanel* panel) { _touchPanel = panel; }

  /// Subscribes to the panel for the scene's life; the panel dies with the scene, so there is
  /// nothing to unsubscribe, and the bus's clean-up at scene load does not touch it.
  void Awake() override;
  bool WantsUpdate() const override { return false; }

  void TouchPanel_OnPointerDown(const Engine::PointerEventData& data);
  void TouchPanel_OnPointerUp(const Engine::PointerEventData& data);

 private:
  Engine::Ref<TouchPanel> _touchPanel;
};

}  // namespace Skerrow
