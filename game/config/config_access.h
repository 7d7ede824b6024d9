#pragma once
// What every configuration asset's static properties share: reaching the loaded asset, and
// picking an entry of a list that repeats.
#include <cstddef>
#include <string>

#include "engine/core/resources.h"

namespace Skerrow {

/// The loaded asset T; a missing asset is a broken build, reported with the path it was looked for at.
template <class T>
T& RequiredAsset() {
  return T::Required();
}

/// `index` wrapped into [0, length): lists of levels, worlds and models repeat. Never negative,
/// so even a level index set below zero by hand picks a real entry. `length` is never 0: the
/// assets refuse to load with an empty list.
inline size_t WrapIndex(int index, size_t length) {
  const long long n = static_cast<long long>(length);
  return static_cast<size_t>(((index % n) + n) % n);
}

}  // namespace Skerrow
