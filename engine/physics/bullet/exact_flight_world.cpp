#include "engine/physics/bullet/exact_flight_world.h"

#include "engine/physics/bullet/physics_body.h"

namespace Engine::detail {

void ExactFlightWorld::predictUnconstraintMotion(btScalar timeStep) {
  btDiscreteDynamicsWorld::predictUnconstraintMotion(timeStep);  // applies drag
  // The solver adds the forces to the velocity exactly so; remember both halves.
  for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i) {
    btRigidBody* body = m_nonStaticRigidBodies[i];
    PhysicsBody* state = PhysicsBody::Of(body);
    state->velocityBefore = ToEngine(body->getLinearVelocity());
    state->forcedChange = ToEngine(body->getTotalForce() * body->getInvMass() * timeStep);
  }
}

void ExactFlightWorld::integrateTransforms(btScalar timeStep) {
  for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i) {
    btRigidBody* body = m_nonStaticRigidBodies[i];
    PhysicsBody* state = PhysicsBody::Of(body);
    state->freeFlight = false;
    if (!body->isActive() || body->isStaticOrKinematicObject()) continue;
    btVector3 before = ToBullet(state->velocityBefore);
    btVector3 forced = ToBullet(state->forcedChange);
    btVector3 after = body->getLinearVelocity();
    btVector3 untouched = before + forced;
    if ((after - untouched).length2() > 1e-12f * (1.0f + untouched.length2())) continue;
    state->freeFlight = true;
    state->velocityAfter = ToEngine(after);
    body->setLinearVelocity(before + forced * 0.5f);
  }
  btDiscreteDynamicsWorld::integrateTransforms(timeStep);
  for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i) {
    PhysicsBody* state = PhysicsBody::Of(m_nonStaticRigidBodies[i]);
    if (state->freeFlight) m_nonStaticRigidBodies[i]->setLinearVelocity(ToBullet(state->velocityAfter));
  }
}

}  // namespace Engine::detail
