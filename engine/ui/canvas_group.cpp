#include "engine/ui/canvas_group.h"

#include <cmath>

#include "engine/core/scene_object.h"
#include "engine/math/math.h"
#include "engine/ui/rect_transform.h"

namespace Engine {

namespace {
/// Calls `visit` with each live, enabled group on and above `node`, nearest first, until it
/// returns false.
template <class Visit>
void ForEachGroupAbove(const Node& node, Visit visit) {
  for (const Node* at = &node; at; at = at->Parent()) {
    const auto* rect = at->GetSceneObject().GetComponent<RectTransform>();
    if (!rect) continue;  // groups give their object a rectangle as they wake
    for (const Ref<CanvasGroup>& ref : rect->Groups())
      if (CanvasGroup* group = ref.Get(); group && group->Enabled() && !visit(*group)) return;
  }
}
}  // namespace

void CanvasGroup::Awake() { RectTransform::Of(GetSceneObject())->_groups.emplace_back(this); }

void CanvasGroup::SetAlpha(float alpha) { _alpha = std::isnan(alpha) ? 0.0f : Clamp01(alpha); }

bool CanvasGroup::AllowsInteraction(const Node& node) {
  bool allowed = true;
  ForEachGroupAbove(node, [&](const CanvasGroup& group) {
    allowed = group._interactable;
    return allowed && !group._ignoreParentGroups;
  });
  return allowed;
}

float CanvasGroup::CombinedAlpha(const Node& node) {
  float alpha = 1.0f;
  ForEachGroupAbove(node, [&](const CanvasGroup& group) {
    alpha *= group._alpha;
    return !group._ignoreParentGroups;
  });
  return alpha;
}

}  // namespace Engine
