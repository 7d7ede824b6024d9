#pragma once
// A small multicast event for widgets (a button's click, an input field's edits). The engine
// cannot use the framework's Callback, so widgets carry this instead: listeners are plain
// std::functions, removed by the id AddListener returned.
#include <functional>
#include <utility>
#include <vector>

namespace Engine {

template <class... Args>
class UiEvent {
 public:
  using Listener = std::function<void(Args...)>;

  /// Appends a listener; the id removes it again.
  int AddListener(Listener listener) {
    _listeners.push_back({++_lastId, std::move(listener)});
    return _lastId;
  }
  void RemoveListener(int id) {
    std::erase_if(_listeners, [id](const Entry& entry) { return entry.id == id; });
  }
  void RemoveAllListeners() { _listeners.clear(); }
  int ListenerCount() const { return static_cast<int>(_listeners.size()); }

  /// Calls every listener in order of subscription. A listener may add or remove listeners
  /// (or destroy the widget's object): the call walks the list as it stood when it began.
  void Invoke(Args... args) const {
    std::vector<Entry> snapshot = _listeners;
    for (const Entry& entry : snapshot) entry.listener(args...);
  }

 private:
  struct Entry {
    int id;
    Listener listener;
  };
  std::vector<Entry> _listeners;
  int _lastId = 0;
};

}  // namespace Engine
