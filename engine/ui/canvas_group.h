#pragma once
// Opacity and input switches for a whole branch of UI. Nested groups combine: alphas
// multiply, and any group that is not interactable (or does not block raycasts) turns that
// off for everything below it, unless a group ignores its parents.
#include "engine/core/component.h"

namespace Engine {

class CanvasGroup : public Component {
 public:
  float Alpha() const { return _alpha; }
  /// Clamped to [0, 1].
  void SetAlpha(float alpha);
  bool Interactable() const { return _interactable; }
  void SetInteractable(bool interactable) { _interactable = interactable; }
  bool BlocksRaycasts() const { return _blocksRaycasts; }
  void SetBlocksRaycasts(bool blocks) { _blocksRaycasts = blocks; }
  bool IgnoreParentGroups() const { return _ignoreParentGroups; }
  void SetIgnoreParentGroups(bool ignore) { _ignoreParentGroups = ignore; }

  /// Whether the groups on and above `node` let its controls take input.
  static bool AllowsInteraction(const Node& node);
  /// The product of the alphas of the groups on and above `node`.
  static float CombinedAlpha(const Node& node);

  void Awake() override;
  bool WantsUpdate() const override { return false; }

 private:
  float _alpha = 1.0f;
  bool _interactable = true;
  bool _blocksRaycasts = true;
  bool _ignoreParentGroups = false;
};

}  // namespace Engine
