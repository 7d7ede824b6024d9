#pragma once
// Decides which presses may become throws. A press that begins while a popup is up, or within
// GuardTime after the last one went away, was meant for the popup (a tap on an upgrade just
// as the start popup closed itself): that press and its release are dropped together, so the
// power bar never hears half of one.
#include <set>

namespace Skerrow {

class FireGuard {
 public:
  /// Real seconds after a popup has gone during which a new press is still taken as meant for it.
  static constexpr double GuardTime = 0.3;

  /// Notes at `now` (real seconds) whether a popup is up.
  void SeePopups(bool popupUp, double now);
  /// Press `pressId` begins at `now`: true when it may fire.
  bool Press(int pressId, double now);
  /// Press `pressId` ends: true when its beginning fired.
  bool Release(int pressId);

 private:
  bool _popupUp = false;
  double _popupLastSeen = -1e300;
  std::set<int> _firing;
};

}  // namespace Skerrow
