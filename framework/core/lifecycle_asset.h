#pragma once
// A configuration asset with begin and end hooks: SingletonAsset<T> calls OnBegin when it
// loads a T derived from this, and OnEnd when that T is replaced or forgotten.

namespace KestFramework {

class LifecycleAsset {
 public:
  virtual ~LifecycleAsset() = default;
  /// The asset was loaded.
  virtual void OnBegin() {}
  /// The asset is being unloaded.
  virtual void OnEnd() {}
};

}  // namespace KestFramework
