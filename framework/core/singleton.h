#pragma once
// A scene component found by type. T derives from Singleton<T> and names itself with
// `static constexpr const char* TypeName = "Skerrow.GameManager"`. The first T created
// registers itself; destroying any T clears the registration, and the next Instance()
// searches the loaded scenes again.
#include <mutex>
#include <string>

#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "framework/core/cached_behaviour.h"

namespace KestFramework {

template <class T>
class Singleton : public CachedBehaviour {
 public:
  /// The registered T, else the first active T in the loaded scenes, else nullptr.
  static T* Instance() { return GetInstance(false); }
  /// As Instance(), but creates "<TypeName> (Singleton)" with a new T when none exists.
  static T* SafeInstance() { return GetInstance(true); }

  /// The lookup behind both; guarded by a per-T re-entrant lock.
  static T* GetInstance(bool safeGet) {
    std::lock_guard<std::recursive_mutex> guard(_lock);
    // A Ref reads empty once its object is destroyed, which covers "refers to a destroyed T".
    if (!_instance) _instance = Engine::Runtime::Current().FindObjectOfType<T>();
    if (safeGet && !_instance) {
      Engine::SceneObject* object = Engine::SceneObject::Create(std::string(T::TypeName) + " (Singleton)");
      T* created = object->AddComponent<T>();
      _instance = created;
    }
    return _instance.Get();
  }

  /// Registers this component unless a live T already is. Overrides call the base first.
  void Awake() override {
    if (!_instance) _instance = static_cast<T*>(this);
  }
  /// Clears the registration, whichever T is going. Overrides call the base first.
  void OnDestroy() override { _instance.Reset(); }

 private:
  static inline std::recursive_mutex _lock;
  static inline Engine::Ref<T> _instance;
};

}  // namespace KestFramework
