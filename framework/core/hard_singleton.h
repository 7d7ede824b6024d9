#pragma once
// A singleton whose scene object survives scene loads and whose registration is not cleared
// by its own destruction hook (it still reads empty once the object is really gone).
#include "engine/core/runtime.h"
#include "framework/core/singleton.h"

namespace KestFramework {

template <class T>
class HardSingleton : public Singleton<T> {
 public:
  /// Registers like Singleton<T>, then keeps the scene object across scene loads.
  void Awake() override {
    Singleton<T>::Awake();
    Engine::Runtime::Current().DontDestroyOnLoad(&this->GetSceneObject());
  }
  /// Leaves the registration as it is.
  void OnDestroy() override {}
};

}  // namespace KestFramework
