#include "engine/core/scene_object.h"

#include "engine/core/runtime.h"

namespace Engine {

Object::~Object() { _liveness->alive = false; }

const std::shared_ptr<detail::Liveness>& LivenessOf(const Object* object) { return object->Liveness(); }

SceneObject::SceneObject(Runtime& runtime, std::string name) : _runtime(runtime), _name(std::move(name)) {}

SceneObject::~SceneObject() = default;

SceneObject* SceneObject::Create(std::string name, Node* parent) {
  return Runtime::Current().CreateObject(std::move(name), parent);
}

const SceneObject& SceneObject::RootObject() const {
  const Node* node = &_node;
  while (node->Parent()) node = node->Parent();
  return node->GetSceneObject();
}

bool SceneObject::ActiveInHierarchy() const {
  for (const Node* node = &_node; node; node = node->Parent()) {
    const SceneObject& object = node->GetSceneObject();
    if (!object._activeSelf || object._underConstruction) return false;
  }
  return true;
}

int SceneObject::SceneIndex() const {
  const SceneObject& root = RootObject();
  return root._persistent ? -1 : root._sceneIndex;
}

void SceneObject::SetActive(bool active) {
  if (active == _activeSelf) return;
  bool wasActive = ActiveInHierarchy();
  _activeSelf = active;
  bool isActive = ActiveInHierarchy();
  if (!wasActive && isActive) _runtime.ActivateTree(*this);
  if (wasActive && !isActive) _runtime.DeactivateTree(*this);
}

void SceneObject::OnParentChanged(bool wasActiveInHierarchy) {
  bool isActive = ActiveInHierarchy();
  if (!wasActiveInHierarchy && isActive) _runtime.ActivateTree(*this);
  if (wasActiveInHierarchy && !isActive) _runtime.DeactivateTree(*this);
}

void SceneObject::Attach(std::unique_ptr<Component> component) {
  Component* raw = component.get();
  raw->_owner = this;
  _components.push_back(std::move(component));
  _runtime.RegisterComponent(raw);
  if (ActiveInHierarchy()) {
    raw->_awoken = true;
    raw->Awake();
    if (raw->IsAlive() && raw->_enabled && ActiveInHierarchy()) _runtime.EnableComponent(*raw);
  }
}

Component::~Component() = default;

Node& Component::GetNode() const { return _owner->GetNode(); }

bool Component::IsActiveAndEnabled() const { return _enabled && _owner->ActiveInHierarchy(); }

void Component::SetEnabled(bool enabled) {
  if (enabled == _enabled) return;
  _enabled = enabled;
  if (!_owner->ActiveInHierarchy()) return;
  if (enabled) {
    if (!_awoken) {
      _awoken = true;
      Awake();
    }
    _owner->_runtime.EnableComponent(*this);
  } else {
    _owner->_runtime.DisableComponent(*this);
  }
}

}  // namespace Engine
