#pragma once
// Something the player can pick up.

namespace Skerrow {

class ICollectable {
 public:
  virtual ~ICollectable() = default;
  /// Picks it up.
  virtual void Collect() = 0;
};

}  // namespace Skerrow
