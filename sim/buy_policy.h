#pragma once
// How a simulated player spends coins on the start popup. The policy only picks which button
// the scripted player taps; the purchase itself is the game's own.
#include <optional>
#include <string>

#include "autoplay/autoplay.h"

namespace Skerrow::Sim {

enum class BuyPolicy {
  /// Everything the coins allow before every level, the cheapest upgrade first.
  Greedy,
  /// Nothing, ever: what skill alone achieves.
  None,
  /// One upgrade at most before each level, the one with fewer levels bought: a steady
  /// spender who keeps hit points and damage level with each other.
  Balanced,
};

/// "greedy", "none" or "balanced".
const char* Name(BuyPolicy policy);
/// The policy called `name`, or nothing when no policy has that name.
std::optional<BuyPolicy> BuyPolicyNamed(const std::string& name);
/// The autoplay's choice of upgrade for `policy`.
AutoplayOptions::ChooseUpgrade ChooserFor(BuyPolicy policy);

}  // namespace Skerrow::Sim
