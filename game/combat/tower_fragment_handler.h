#pragma once
// Breaks pieces off a tower as its hit points drop: the share of pieces gone follows the
// share of HP lost, rounded up, taken from the front of the list. Each batch lives a few
// seconds, or until the next batch breaks.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/tween/tween.h"

namespace Skerrow {

class ExplodeFragment;

class TowerFragmentHandler : public Engine::Component {
 public:
  /// Seconds a broken-off piece lives before it is removed.
  static constexpr float FragmentLifeTime = 3.0f;

  /// The breakable pieces, in the order they break off.
  void SetFragments(std::vector<ExplodeFragment*> fragments);
  const std::vector<Engine::Ref<ExplodeFragment>>& Fragments() const { return _fragments; }
  /// How many pieces, from the front, have broken off.
  int Exploded() const { return _exploded; }

  /// Editor upkeep, not called by the game: every piece among the children, and the list
  /// ordered by height (lowest first) with the designer's pairwise swap.
  void GetFragment();
  void SortFragment();

  void Awake() override;
  void OnDestroy() override;
  bool WantsUpdate() const override { return false; }

 private:
  void Entity_OnHPChanged(int hp, int maxHP);
  void DestroyBatch();

  std::vector<Engine::Ref<ExplodeFragment>> _fragments;
  std::vector<Engine::Ref<ExplodeFragment>> _fragmentsNeedDestroy;
  int _exploded = 0;
  Engine::Tween _tween;
};

}  // namespace Skerrow
