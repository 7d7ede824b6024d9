#pragma once
// Finds the collider pairs that started touching in a step. A pair enters when one of its
// points comes within a millimetre or takes an impulse, and stays in contact while Bullet keeps
// any point for it, so a body resting on the floor, jittering around zero distance, does not
// enter again and again.
// Internal to engine/physics.
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/physics/bullet/bullet_math.h"
#include "engine/physics/collision.h"

namespace Engine::detail {

/// A pair that began touching; `low` is the collider enabled first.
struct NewContact {
  Collider* low = nullptr;
  Collider* high = nullptr;
  std::vector<ContactPoint> pointsOnLow;  // normals toward `low`
};

class ContactTracker {
 public:
  /// Compares the dispatcher's contacts with those of the last step. The new pairs come in
  /// the order of their colliders' ids, whatever order Bullet keeps its manifolds in.
  std::vector<NewContact> Update(btDispatcher& dispatcher);
  /// A collider left the world: its pairs end.
  void Forget(uint64_t colliderId);
  void Clear() { _touching.clear(); }

 private:
  struct Entry {
    uint64_t lowId, highId;
    Collider* low;
    Collider* high;
    const btPersistentManifold* manifold;
    int point;
    bool lowIsBody0;
  };
  using Key = std::pair<uint64_t, uint64_t>;

  std::vector<Key> _touching;  // sorted
  std::vector<Key> _next;
  std::vector<Entry> _entries;
};

}  // namespace Engine::detail
