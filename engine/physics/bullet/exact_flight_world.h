#pragma once
// Bullet's discrete dynamics world with exact free flight. Bullet moves a body by its new
// velocity times the step, which under gravity lands every throw short by half a step of
// gravity per step of flight (a 45° throw over 10 m misses by 0.1 m at 50 steps a second).
// A body the contact solver left alone in a step moves instead by the mean of its old and new
// velocity: the exact parabola under constant forces. Bodies in contact keep Bullet's own
// integration. Internal to engine/physics.
#include <btBulletDynamicsCommon.h>

namespace Engine::detail {

class ExactFlightWorld : public btDiscreteDynamicsWorld {
 public:
  using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;

 protected:
  void predictUnconstraintMotion(btScalar timeStep) override;
  void integrateTransforms(btScalar timeStep) override;
};

}  // namespace Engine::detail
