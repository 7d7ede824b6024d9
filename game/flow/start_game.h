#pragma once
// On the start popup, after its PopupBehaviour: the popup cannot be closed by the player's back
// key or a plain close request, only by its own content (a forced close), and its closing
// starts play.
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace KestFramework {
class PopupBehaviour;
}

namespace Skerrow {

class StartGame : public Engine::Component {
 public:
  /// Hooks the popup on the same object and forbids its plain close.
  void Awake() override;
  void OnDestroy() override;
  bool WantsUpdate() const override { return false; }

  /// Raises Game_Start, when the popup was closed rather than torn down with its scene.
  void Popup_OnClosed();

 private:
  void Popup_OnClose();

  Engine::Ref<KestFramework::PopupBehaviour> _popup;
  bool _closing = false;
};

}  // namespace Skerrow
