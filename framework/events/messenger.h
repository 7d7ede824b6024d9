#pragma once
// The game's one event bus: a static table of listener lists keyed by GameEvent. Listeners
// run synchronously in order of subscription; the table empties itself at every scene load
// (after the new scene's objects exist, before any of them starts).
#include <array>
#include <memory>
#include <stdexcept>
#include <vector>

#include "framework/events/callback.h"
#include "framework/events/game_event.h"

namespace Engine {
class Runtime;
}

namespace KestFramework {

/// A listener or broadcast whose signature differs from the one the key already holds.
class InvalidCastError : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

class Messenger {
 public:
  template <class... Args>
  static void AddListener(GameEvent gameEvent, const Callback<Args...>& handler);
  template <class... Args>
  static void RemoveListener(GameEvent gameEvent, const Callback<Args...>& handler);
  template <class... Args>
  static void Broadcast(GameEvent gameEvent, Args... args);

  /// Keeps the key's listeners through Cleanup.
  static void MarkAsPermanent(GameEvent gameEvent);
  /// Empties every slot that is not marked permanent.
  static void Cleanup();
  /// Registers SceneLoadedCallback with the runtime's scene-loaded notification.
  static void RuntimeInit(Engine::Runtime& runtime);
  static void SceneLoadedCallback(int scene, int mode);

  /// Number of listeners on a key (0 for an empty slot).
  static size_t ListenerCount(GameEvent gameEvent);

  /// Sees every broadcast after its signature check and before its listeners (the event log).
  /// It must not change the table.
  class Observer {
   public:
    virtual ~Observer() = default;
    virtual void OnBroadcast(GameEvent gameEvent, const void* signatureTag, const void* const* args) = 0;
  };
  static void SetObserver(Observer* observer) { _observer = observer; }
  /// The tag identifying a signature, to compare with an observer's signatureTag.
  template <class... Args>
  static const void* SignatureTag() {
    return &Tag<Args...>::id;
  }

 private:
  template <class... Args>
  struct Tag {
    static constexpr char id = 0;
  };
  struct Slot {
    const void* tag = nullptr;
    std::shared_ptr<const void> entries;  // a Callback<Args...>'s immutable list
    size_t count = 0;
  };

  static Slot& SlotOf(GameEvent gameEvent);
  [[noreturn]] static void ThrowMismatch(const char* operation, GameEvent gameEvent);

  static std::array<Slot, GameEventCount> eventTable;
  static std::vector<int32_t> permanentMessages;
  static inline Observer* _observer = nullptr;
};

template <class... Args>
void Messenger::AddListener(GameEvent gameEvent, const Callback<Args...>& handler) {
  static_assert(sizeof...(Args) <= 3, "the bus carries at most three arguments");
  Slot& slot = SlotOf(gameEvent);
  if (slot.entries && slot.tag != &Tag<Args...>::id) ThrowMismatch("AddListener", gameEvent);
  using List = typename Callback<Args...>::Entry;
  Callback<Args...> current(std::static_pointer_cast<const std::vector<List>>(slot.entries));
  Callback<Args...> combined = current + handler;
  slot.entries = combined.Entries();
  slot.count = combined.Count();
  slot.tag = slot.entries ? &Tag<Args...>::id : nullptr;
}

template <class... Args>
void Messenger::RemoveListener(GameEvent gameEvent, const Callback<Args...>& handler) {
  Slot& slot = SlotOf(gameEvent);
  if (!slot.entries) return;
  if (slot.tag != &Tag<Args...>::id) ThrowMismatch("RemoveListener", gameEvent);
  using List = typename Callback<Args...>::Entry;
  Callback<Args...> current(std::static_pointer_cast<const std::vector<List>>(slot.entries));
  Callback<Args...> remaining = current - handler;
  slot.entries = remaining.Entries();
  slot.count = remaining.Count();
  slot.tag = slot.entries ? &Tag<Args...>::id : nullptr;
}

template <class... Args>
void Messenger::Broadcast(GameEvent gameEvent, Args... args) {
  Slot& slot = SlotOf(gameEvent);
  if (!slot.entries) {
    if (_observer) {
      const void* argv[sizeof...(Args) + 1] = {static_cast<const void*>(&args)..., nullptr};
      _observer->OnBroadcast(gameEvent, &Tag<Args...>::id, argv);
    }
    return;
  }
  if (slot.tag != &Tag<Args...>::id) ThrowMismatch("Broadcast", gameEvent);
  if (_observer) {
    const void* argv[sizeof...(Args) + 1] = {static_cast<const void*>(&args)..., nullptr};
    _observer->OnBroadcast(gameEvent, &Tag<Args...>::id, argv);
  }
  using Entry = typename Callback<Args...>::Entry;
  // The list read now is the one this broadcast calls, whatever listeners do to the slot.
  std::shared_ptr<const std::vector<Entry>> list = std::static_pointer_cast<const std::vector<Entry>>(slot.entries);
  for (const Entry& entry : *list) entry.thunk(entry, args...);
}

}  // namespace KestFramework
