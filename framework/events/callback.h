#pragma once
// Multicast listener lists that return nothing. A list is an immutable value: adding and
// removing build a new one, so an invocation can walk the list it started with even if a
// listener changes the original meanwhile. Callback<> takes no argument; Callback<T>,
// Callback<T, U>, ... take theirs. Different signatures are different types.
#include <cstring>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

template <class... Args>
class Callback {
 public:
  /// One listener: a target and a function to call on it (or a free function, or a functor).
  struct Entry {
    void* target = nullptr;
    void (*thunk)(const Entry&, Args...) = nullptr;
    alignas(void*) unsigned char method[2 * sizeof(void*)]{};
    std::shared_ptr<void> functor;  // owned functor; its address is its identity

    bool operator==(const Entry& other) const {
      return target == other.target && thunk == other.thunk &&
             std::memcmp(method, other.method, sizeof(method)) == 0 && functor == other.functor;
    }
  };

  /// The empty value: no listener.
  Callback() = default;

  /// `method` called on `target`; equal to any other Callback made from the same pair.
  template <class T>
  Callback(T* target, void (T::*method)(Args...)) {
    using Method = void (T::*)(Args...);
    static_assert(sizeof(Method) <= sizeof(Entry::method));
    Entry entry;
    entry.target = target;
    std::memcpy(entry.method, &method, sizeof(Method));
    entry.thunk = [](const Entry& self, Args... args) {
      Method m;
      std::memcpy(&m, self.method, sizeof(Method));
      (static_cast<T*>(self.target)->*m)(std::forward<Args>(args)...);
    };
    _entries = std::make_shared<const std::vector<Entry>>(1, std::move(entry));
  }

  /// A free function; equal to any other Callback made from the same function.
  Callback(void (*function)(Args...)) {
    using Function = void (*)(Args...);
    Entry entry;
    std::memcpy(entry.method, &function, sizeof(Function));
    entry.thunk = [](const Entry& self, Args... args) {
      Function f;
      std::memcpy(&f, self.method, sizeof(Function));
      f(std::forward<Args>(args)...);
    };
    _entries = std::make_shared<const std::vector<Entry>>(1, std::move(entry));
  }

  /// A functor (a lambda with captures). Only copies of this very Callback compare equal to it.
  template <class F>
  static Callback FromFunctor(F&& functor) {
    using Stored = std::decay_t<F>;
    Entry entry;
    entry.functor = std::make_shared<Stored>(std::forward<F>(functor));
    entry.thunk = [](const Entry& self, Args... args) {
      (*static_cast<Stored*>(self.functor.get()))(std::forward<Args>(args)...);
    };
    Callback callback;
    callback._entries = std::make_shared<const std::vector<Entry>>(1, std::move(entry));
    return callback;
  }

  bool IsEmpty() const { return !_entries; }
  explicit operator bool() const { return !IsEmpty(); }
  size_t Count() const { return _entries ? _entries->size() : 0; }

  /// This list followed by `other`.
  Callback operator+(const Callback& other) const {
    if (!other._entries) return *this;
    if (!_entries) return other;
    auto combined = std::make_shared<std::vector<Entry>>(*_entries);
    combined->insert(combined->end(), other._entries->begin(), other._entries->end());
    return Callback(std::move(combined));
  }

  /// This list with the last occurrence of `other` (as a contiguous run) taken out; unchanged
  /// when it does not occur. A list that becomes empty is the empty value.
  Callback operator-(const Callback& other) const {
    if (!_entries || !other._entries) return *this;
    const auto& all = *_entries;
    const auto& part = *other._entries;
    if (part.size() > all.size()) return *this;
    for (size_t start = all.size() - part.size() + 1; start-- > 0;) {
      if (!std::equal(part.begin(), part.end(), all.begin() + static_cast<std::ptrdiff_t>(start))) continue;
      if (part.size() == all.size()) return Callback();
      auto remaining = std::make_shared<std::vector<Entry>>();
      remaining->reserve(all.size() - part.size());
      remaining->insert(remaining->end(), all.begin(), all.begin() + static_cast<std::ptrdiff_t>(start));
      remaining->insert(remaining->end(), all.begin() + static_cast<std::ptrdiff_t>(start + part.size()), all.end());
      return Callback(std::move(remaining));
    }
    return *this;
  }

  Callback& operator+=(const Callback& other) { return *this = *this + other; }
  Callback& operator-=(const Callback& other) { return *this = *this - other; }

  bool operator==(const Callback& other) const {
    if (_entries == other._entries) return true;
    if (!_entries || !other._entries) return false;
    return *_entries == *other._entries;
  }

  /// Calls every listener front to back; a listener that throws stops the rest.
  void Invoke(Args... args) const {
    if (!_entries) return;
    std::shared_ptr<const std::vector<Entry>> list = _entries;  // keeps this list alive while it runs
    for (const Entry& entry : *list) entry.thunk(entry, args...);
  }
  void operator()(Args... args) const { Invoke(args...); }

  /// The immutable list itself (the event bus stores it type-erased).
  const std::shared_ptr<const std::vector<Entry>>& Entries() const { return _entries; }
  explicit Callback(std::shared_ptr<const std::vector<Entry>> entries) : _entries(std::move(entries)) {}

 private:
  std::shared_ptr<const std::vector<Entry>> _entries;
};
