#include "framework/utils/scene_object_extensions.h"

#include <vector>

#include "engine/ui/rect_transform.h"

namespace KestFramework {

using Engine::Node;
using Engine::Runtime;
using Engine::SceneObject;
using Engine::Template;
using Engine::Vector3;

namespace {
// The children as they stand now, last first, held weakly: a hook run by destroying or
// deactivating one child may destroy a sibling.
std::vector<Engine::Ref<SceneObject>> ChildrenLastFirst(SceneObject& object) {
  std::vector<Engine::Ref<SceneObject>> children;
  const std::vector<Node*>& nodes = object.GetNode().Children();
  for (auto it = nodes.rbegin(); it != nodes.rend(); ++it) children.emplace_back(&(*it)->GetSceneObject());
  return children;
}
}  // namespace

SceneObject* SceneObjectExtensions::Create(const Template& original, Node* parent, bool worldPositionStays) {
  return original.Instantiate(parent, worldPositionStays);
}

SceneObject* SceneObjectExtensions::Create(const Template& original, const Vector3& position) {
  Runtime::ConstructionScope scope(Runtime::Current());
  SceneObject* clone = original.Instantiate();
  clone->GetNode().SetPositionAndRotation(position, Engine::IdentityRotation());
  return clone;
}

SceneObject* SceneObjectExtensions::CreateRelative(const Template& original, Node* parent) {
  Runtime::ConstructionScope scope(Runtime::Current());
  SceneObject* clone = original.Instantiate();
  if (parent) {
    Node& node = clone->GetNode();
    Vector3 position = parent->Position() + node.Position();
    Vector3 euler = parent->EulerAngles() + node.EulerAngles();
    node.SetPositionAndRotation(position, Engine::Euler(euler));
  }
  return clone;
}

SceneObject* SceneObjectExtensions::CreateRelativeLocal(const Template& original, Node* parent) {
  Runtime::ConstructionScope scope(Runtime::Current());
  SceneObject* clone = original.Instantiate();
  Node& node = clone->GetNode();
  Vector3 position = node.Position();
  Vector3 scale = node.LocalScale();
  node.SetParent(parent, false);
  node.SetLocalPosition(position);
  node.SetLocalScale(scale);
  return clone;
}

SceneObject* SceneObjectExtensions::CreateFitUI(const Template& original, Engine::RectTransform& parent) {
  Runtime::ConstructionScope scope(Runtime::Current());
  SceneObject* clone = original.Instantiate();
  Node& node = clone->GetNode();
  Vector3 scale = node.LocalScale();
  node.SetParent(&parent.GetNode(), false);
  node.SetLocalScale(scale);
  Engine::RectTransform* rect = Engine::RectTransform::Of(*clone);
  rect->SetOffsetMin(parent.OffsetMin());
  rect->SetOffsetMax(parent.OffsetMax());
  node.SetPosition(parent.GetNode().Position());
  return clone;
}

void SceneObjectExtensions::DestroyChildren(SceneObject& object) {
  for (auto& child : ChildrenLastFirst(object))
    if (child) Engine::Destroy(child.Get());
}

void SceneObjectExtensions::DestroyChildrenImmediate(SceneObject& object) {
  for (auto& child : ChildrenLastFirst(object))
    if (child) Engine::DestroyImmediate(child.Get());
}

void SceneObjectExtensions::SetActiveChildren(SceneObject& object, bool isActive) {
  for (auto& child : ChildrenLastFirst(object))
    if (child) child->SetActive(isActive);
}

}  // namespace KestFramework
