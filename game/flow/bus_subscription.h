#pragma once
// One place for a component's listeners: the same list subscribes them when it is first
// started and takes them out again on destruction, so the two can never drift apart.
#include "framework/events/messenger.h"

namespace Skerrow {

class BusSubscription {
 public:
  /// Adds `handler` to `key`'s listeners when `subscribe`, removes it otherwise.
  template <class... Args>
  static void Set(bool subscribe, KestFramework::GameEvent key, const Callback<Args...>& handler) {
    if (subscribe)
      KestFramework::Messenger::AddListener(key, handler);
    else
      KestFramework::Messenger::RemoveListener(key, handler);
  }
};

}  // namespace Skerrow
