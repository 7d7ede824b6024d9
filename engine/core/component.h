#pragma once
// A piece of behaviour attached to a scene object. The runtime calls its hooks at fixed
// points of its life, in the order of the frame step (see Runtime).
#include "engine/core/object.h"

namespace Engine {

class SceneObject;
class Node;
struct Collision;

class Component : public Object {
 public:
  ~Component() override;

  SceneObject& GetSceneObject() const { return *_owner; }
  Node& GetNode() const;

  bool Enabled() const { return _enabled; }
  /// Disabling runs OnDisable and stops Update; enabling runs OnEnable (Awake first if it never ran).
  void SetEnabled(bool enabled);
  /// Enabled, on an object active in the hierarchy.
  bool IsActiveAndEnabled() const;
  bool HasStarted() const { return _started; }

  template <class T>
  T* GetComponent() const;
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  T* GetComponentInParent() const;

  // Life-cycle hooks, called by the runtime.
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void FixedUpdate() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationPause(bool paused) {}
  virtual void OnApplicationQuit() {}
  /// A new contact with another collider (physics).
  virtual void OnCollisionEnter(const Collision& collision) {}

  /// Which hooks a component overrides does not matter to the runtime; these flags only
  /// let it skip the per-frame calls of components that never update.
  virtual bool WantsUpdate() const { return true; }

 private:
  friend class SceneObject;
  friend class Runtime;
  SceneObject* _owner = nullptr;
  bool _enabled = true;
  bool _awoken = false;
  bool _enabledCalled = false;  // OnEnable ran and OnDisable has not yet
  bool _started = false;
  bool _startQueued = false;
};

}  // namespace Engine
