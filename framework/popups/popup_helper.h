#pragma once
// Creates popups under the scene's popup root (set by its PopupRootSetter), each drawn above
// the popups before it.
#include <stdexcept>
#include <string>

#include "engine/core/node.h"
#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "framework/events/callback.h"
#include "framework/popups/popup_behaviour.h"
#include "framework/utils/scene_object_extensions.h"

namespace KestFramework {

class PopupConfirm;
class PopupMessage;

class PopupHelper {
 public:
  /// The node popups are created under; empty when the scene has no PopupRootSetter.
  static Engine::Node* PopupRoot() { return _popupRoot.Get(); }
  static void SetPopupRoot(Engine::Node* root) { _popupRoot = root; }

  /// Clones `popupTemplate` under the popup root (local placement kept), on top of the others,
  /// and returns its T. Throws std::logic_error when there is no root or the clone has no T.
  template <class T>
  static T* Create(const Engine::Template& popupTemplate) {
    Engine::Node* root = RequireRoot(popupTemplate);
    Engine::SceneObject* clone = SceneObjectExtensions::Create(popupTemplate, root, false);
    T* popup = clone->GetComponent<T>();
    if (!popup) {
      Engine::Destroy(clone);
      throw std::logic_error("popup template '" + popupTemplate.Name() + "' lacks the popup component asked for");
    }
    popup->CacheNode().SetAsLastSibling();
    return popup;
  }
  /// The same for any popup.
  static PopupBehaviour* Create(const Engine::Template& popupTemplate) { return Create<PopupBehaviour>(popupTemplate); }
  /// The confirmation popup of PopupConfig, asking `msg`; `onConfirm` hears the answer.
  static PopupConfirm* CreateConfirm(const std::string& msg, const Callback<bool>& onConfirm);
  /// The message popup of PopupConfig, showing `msg`.
  static PopupMessage* CreateMessage(const std::string& msg);

 private:
  static Engine::Node* RequireRoot(const Engine::Template& popupTemplate);
  static inline Engine::Ref<Engine::Node> _popupRoot;
};

}  // namespace KestFramework
