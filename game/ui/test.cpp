#include "game/ui/test.h"

namespace Skerrow {

void Test::Awake() {
  if (Engine::Rigidbody* body = _rigidbody.Get()) body->SetIsKinematic(true);
}

}  // namespace Skerrow
