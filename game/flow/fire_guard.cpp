#include "game/flow/fire_guard.h"

namespace Skerrow {

void FireGuard::SeePopups(bool popupUp, double now) {
  _popupUp = popupUp;
  if (popupUp) _popupLastSeen = now;
}

bool FireGuard::Press(int pressId, double now) {
  if (_popupUp || now - _popupLastSeen < GuardTime) return false;
  return _firing.insert(pressId).second;
}

bool FireGuard::Release(int pressId) { return _firing.erase(pressId) != 0; }

}  // namespace Skerrow
