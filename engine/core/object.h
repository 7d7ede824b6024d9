#pragma once
// Object identity and weak references. A destroyed object is never reached through a
// stale pointer: everything kept across frames is a Ref<T>, which reads empty once its
// object is gone.
#include <memory>
#include <string>

namespace Engine {

namespace detail {
/// Shared between an object and every Ref to it; cleared when the object is destroyed.
struct Liveness {
  bool alive = true;
};
}  // namespace detail

/// Base of everything the runtime owns and may destroy: scene objects and components.
class Object {
 public:
  Object() : _liveness(std::make_shared<detail::Liveness>()) {}
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  /// False once the object is destroyed (or marked for destruction at the end of the frame).
  bool IsAlive() const { return _liveness->alive && !_destroyPending; }
  /// True from `Destroy` until the end of the frame.
  bool IsDestroyPending() const { return _destroyPending; }
  const std::shared_ptr<detail::Liveness>& Liveness() const { return _liveness; }

 private:
  friend class Runtime;
  friend class SceneObject;
  std::shared_ptr<detail::Liveness> _liveness;
  bool _destroyPending = false;
};

class Node;
const std::shared_ptr<detail::Liveness>& LivenessOf(const Object* object);
const std::shared_ptr<detail::Liveness>& LivenessOf(const Node* node);

/// A weak reference to a scene object, a component or a node. It reads as empty once the
/// object is destroyed; until the end of the frame in which `Destroy` was called the object
/// still answers, as the engine only frees it then.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : _target(target) {
    if (target) _liveness = LivenessOf(target);
  }
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& other) : Ref(other.Get()) {}

  /// The target, or nullptr once it is destroyed.
  T* Get() const { return _liveness && _liveness->alive ? _target : nullptr; }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  bool operator==(const Ref& other) const { return Get() == other.Get(); }
  bool operator==(const T* other) const { return Get() == other; }
  void Reset() { *this = Ref(); }

 private:
  T* _target = nullptr;
  std::shared_ptr<detail::Liveness> _liveness;
};

}  // namespace Engine
