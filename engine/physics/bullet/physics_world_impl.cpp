#include "engine/physics/bullet/physics_world_impl.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/physics/bullet/shape_builder.h"

namespace Engine::detail {

namespace {

const PhysicsBody& BodyOfProxy(const btBroadphaseProxy* proxy) {
  return *PhysicsBody::Of(static_cast<const btCollisionObject*>(proxy->m_clientObject));
}

void CheckObjectLayer(const SceneObject& object) {
  LayerCollisionMatrix::CheckLayer(object.Layer(), ("physics, object '" + object.Name() + "'").c_str());
}

/// The nearest hit on the layers of a mask, with the child shape it struck.
struct LayerRay : btCollisionWorld::ClosestRayResultCallback {
  LayerRay(const btVector3& from, const btVector3& to, uint32_t mask)
      : ClosestRayResultCallback(from, to), layerMask(mask) {}
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    return ClosestRayResultCallback::needsCollision(proxy) && (layerMask >> BodyOfProxy(proxy).layer & 1u) != 0;
  }
  btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override {
    // Bullet reports a compound's child in the triangle index.
    childIndex = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : -1;
    return ClosestRayResultCallback::addSingleResult(result, normalInWorldSpace);
  }
  uint32_t layerMask;
  int childIndex = -1;
};

/// One side of a new contact, ready to hand out.
struct Delivery {
  Collision collision;
  Ref<Rigidbody> carrier;
};

Vector3 VelocityAtContact(const PhysicsBody& body) {
  if (body.IsDynamic()) return body.velocityBefore;
  return body.kinematic ? body.LinearVelocity() : Vec3::Zero;
}

Delivery SideOf(Collider& self, Collider& other, std::vector<ContactPoint> points, const Vector3& relativeVelocity) {
  Delivery side;
  side.collision.collider = &other;
  side.collision.sceneObject = &other.GetSceneObject();
  side.collision.rigidbody = other.AttachedRigidbody();
  side.collision.thisCollider = &self;
  side.collision.contacts = std::move(points);
  side.collision.relativeVelocity = relativeVelocity;
  side.carrier = self.AttachedRigidbody();
  return side;
}

/// Every live, enabled component of the object; one that an earlier call destroyed or
/// deactivated is skipped.
void CallComponents(SceneObject& object, const Collision& collision) {
  if (!object.IsAlive() || !object.ActiveInHierarchy()) return;
  Ref<SceneObject> holder(&object);
  std::vector<Ref<Component>> targets;
  targets.reserve(object.Components().size());
  for (const auto& component : object.Components()) targets.emplace_back(component.get());
  for (const Ref<Component>& target : targets) {
    if (!holder || !holder->IsAlive()) return;
    Component* component = target.Get();
    if (component && component->IsAlive() && component->IsActiveAndEnabled()) component->OnCollisionEnter(collision);
  }
}

void Deliver(const Delivery& side) {
  Collider* self = side.collision.thisCollider.Get();
  if (!self || !self->IsAlive() || !self->IsActiveAndEnabled() || !self->GetSceneObject().IsAlive()) return;
  SceneObject& own = self->GetSceneObject();
  Ref<SceneObject> carrier = side.carrier ? &side.carrier->GetSceneObject() : nullptr;
  CallComponents(own, side.collision);
  if (SceneObject* body = carrier.Get(); body && body != &own) CallComponents(*body, side.collision);
}

}  // namespace

bool LayerFilter::needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const {
  bool groups = (a->m_collisionFilterGroup & b->m_collisionFilterMask) != 0 &&
                (b->m_collisionFilterGroup & a->m_collisionFilterMask) != 0;
  return groups && !matrix.Ignores(BodyOfProxy(a).layer, BodyOfProxy(b).layer);
}

namespace {
// Bullet's default pools hold 4,096 contact manifolds and collision algorithms (4 MiB made up
// front); a duel has a few dozen bodies, in contact in about 40 pairs at the most. Past the
// pools Bullet allocates one at a time.
btDefaultCollisionConstructionInfo SmallPools() {
  btDefaultCollisionConstructionInfo info;
  info.m_defaultMaxPersistentManifoldPoolSize = 64;
  info.m_defaultMaxCollisionAlgorithmPoolSize = 64;
  return info;
}
}  // namespace

PhysicsWorldImpl::PhysicsWorldImpl()
    : _configuration(std::make_unique<btDefaultCollisionConfiguration>(SmallPools())),
      _dispatcher(std::make_unique<btCollisionDispatcher>(_configuration.get())),
      _broadphase(std::make_unique<btDbvtBroadphase>()),
      _solver(std::make_unique<btSequentialImpulseConstraintSolver>()),
      _world(std::make_unique<ExactFlightWorld>(_dispatcher.get(), _broadphase.get(), _solver.get(),
                                                _configuration.get())) {
  _broadphase->getOverlappingPairCache()->setOverlapFilterCallback(&_filter);
  _world->setGravity(ToBullet(_gravity));
}

PhysicsWorldImpl::~PhysicsWorldImpl() {
  // The runtime disables every component before it drops its systems; this only guards
  // against a component outliving the world.
  for (auto& body : _bodies) {
    if (body->inWorld) _world->removeRigidBody(body->body.get());
    if (Rigidbody* rigidbody = body->rigidbody) {
      rigidbody->_body = nullptr;
      rigidbody->_world = nullptr;
    }
    for (Collider* collider : body->colliders) {
      if (!collider) continue;
      collider->_body = nullptr;
      collider->_world = nullptr;
    }
  }
  for (Collider* collider : _pending) collider->_world = nullptr;
  _bodies.clear();
}

// --- components entering and leaving ---

Rigidbody* PhysicsWorldImpl::OwnerOf(const Collider& collider) {
  for (const Node* node = &collider.GetNode(); node; node = node->Parent())
    for (const auto& component : node->GetSceneObject().Components())
      if (auto* rigidbody = dynamic_cast<Rigidbody*>(component.get()); rigidbody && rigidbody->_body) return rigidbody;
  return nullptr;
}

void PhysicsWorldImpl::AddRigidbody(Rigidbody& rigidbody) {
  PhysicsBody& body = NewBody(rigidbody.GetSceneObject(), &rigidbody);
  rigidbody._body = &body;
  // Placed now: from here on a moving parent no longer carries it.
  SetPose(body, NodePose(body), true);
  RememberNode(body);
  body.body->setLinearVelocity(ToBullet(rigidbody._velocity));
  body.body->setAngularVelocity(ToBullet(rigidbody._angularVelocity));
  // Colliders below that had no nearer body now move with this one.
  for (Collider* collider : rigidbody.GetSceneObject().GetComponentsInChildren<Collider>()) {
    if (!collider->_body || collider->_body == &body || OwnerOf(*collider) != &rigidbody) continue;
    Detach(*collider);
    _pending.push_back(collider);
  }
  MarkDirty(body);
}

void PhysicsWorldImpl::RemoveRigidbody(Rigidbody& rigidbody) {
  PhysicsBody* body = rigidbody._body;
  if (!body) return;
  rigidbody._velocity = body->LinearVelocity();
  rigidbody._angularVelocity = ToEngine(body->body->getAngularVelocity());
  // Its colliders stay: they become static or join a body further up.
  for (Collider* collider : body->colliders) {
    if (!collider) continue;
    collider->_body = nullptr;
    _pending.push_back(collider);
  }
  body->colliders.clear();
  DeleteBody(*body);
  rigidbody._body = nullptr;
}

void PhysicsWorldImpl::AddCollider(Collider& collider) {
  collider._id = ++_nextColliderId;
  _pending.push_back(&collider);
}

void PhysicsWorldImpl::RemoveCollider(Collider& collider) {
  std::erase(_pending, &collider);
  if (collider._body) Detach(collider);
  _contacts.Forget(collider._id);
}

void PhysicsWorldImpl::MarkDirty(PhysicsBody& body) {
  if (body.dirty) return;
  body.dirty = true;
  _dirty.push_back(&body);
}

PhysicsBody& PhysicsWorldImpl::NewBody(SceneObject& owner, Rigidbody* rigidbody) {
  auto body = std::make_unique<PhysicsBody>(owner, rigidbody);
  body->index = _bodies.size();
  _bodies.push_back(std::move(body));
  return *_bodies.back();
}

void PhysicsWorldImpl::DeleteBody(PhysicsBody& body) {
  if (body.inWorld) {
    WakeTouching(body);
    _world->removeRigidBody(body.body.get());
  }
  std::erase(_dirty, &body);
  size_t index = body.index;
  if (index + 1 != _bodies.size()) {
    std::swap(_bodies[index], _bodies.back());
    _bodies[index]->index = index;
  }
  _bodies.pop_back();
}

void PhysicsWorldImpl::Place(Collider& collider) {
  Rigidbody* owner = OwnerOf(collider);
  PhysicsBody& body = owner ? *owner->_body : NewBody(collider.GetSceneObject(), nullptr);
  body.colliders.push_back(&collider);
  collider._body = &body;
  MarkDirty(body);
}

void PhysicsWorldImpl::Detach(Collider& collider) {
  PhysicsBody* body = collider._body;
  collider._body = nullptr;
  if (body->IsStatic()) {
    body->colliders.clear();
    DeleteBody(*body);
    return;
  }
  // The slot empties now and closes at the rebuild, so child indices keep their meaning.
  std::replace(body->colliders.begin(), body->colliders.end(), &collider, static_cast<Collider*>(nullptr));
  MarkDirty(*body);
}

// --- building Bullet bodies ---

void PhysicsWorldImpl::Prepare() {
  while (!_pending.empty() || !_dirty.empty()) {
    std::vector<Collider*> pending;
    pending.swap(_pending);
    for (Collider* collider : pending) Place(*collider);
    // A bad layer throws; the bodies not yet rebuilt stay dirty.
    size_t done = 0;
    try {
      for (; done < _dirty.size(); ++done) Rebuild(*_dirty[done]);
    } catch (...) {
      _dirty.erase(_dirty.begin(), _dirty.begin() + static_cast<std::ptrdiff_t>(done));
      throw;
    }
    _dirty.clear();
  }
}

void PhysicsWorldImpl::Rebuild(PhysicsBody& body) {
  CheckObjectLayer(*body.owner);
  if (!body.IsStatic()) {
    // A collider re-parented out from under the body looks for a new one.
    for (Collider*& collider : body.colliders) {
      if (!collider || OwnerOf(*collider) == body.rigidbody) continue;
      collider->_body = nullptr;
      _pending.push_back(collider);
      collider = nullptr;
    }
  }
  std::erase(body.colliders, static_cast<Collider*>(nullptr));

  bool wasInWorld = body.inWorld;
  // A Rigidbody keeps the pose it was enabled with or has since; a static collider is its node.
  btTransform pose = body.IsStatic() ? NodePose(body) : body.body->getWorldTransform();
  if (wasInWorld) {
    WakeTouching(body);
    _world->removeRigidBody(body.body.get());
  }
  body.inWorld = false;
  body.layer = body.owner->Layer();
  BuildShape(body);
  Configure(body);
  SetPose(body, pose, true);
  Insert(body);
  // A Rigidbody's node moved by code is still to be noticed by PushNodePoses.
  if (body.IsStatic()) RememberNode(body);
  body.dirty = false;
}

void PhysicsWorldImpl::BuildShape(PhysicsBody& body) {
  body.compound.reset();
  body.shapes.clear();
  body.childVersions.clear();
  body.colliderScales.clear();
  const Node& node = body.owner->GetNode();
  for (const Collider* collider : body.colliders) {
    const Node& own = collider->GetNode();
    body.shapes.push_back(detail::BuildShape(collider->Shape(), own.LossyScale()));
    body.childVersions.push_back(own.WorldVersion() - node.WorldVersion());
    body.colliderScales.push_back(own.LossyScale());
  }
  if (body.colliders.empty()) {
    body.body->setCollisionShape(body.empty.get());
    return;
  }
  const Collider& first = *body.colliders.front();
  bool direct =
      body.IsStatic() || (body.colliders.size() == 1 && &first.GetNode() == &node && first.Center() == Vec3::Zero);
  if (direct) {
    body.body->setCollisionShape(body.shapes.front().get());
    return;
  }
  // Colliders away from the body's origin: a compound in the body's frame, which has no scale.
  body.compound = std::make_unique<btCompoundShape>();
  Quaternion toBody = glm::inverse(node.Rotation());
  Vector3 origin = node.Position();
  for (size_t i = 0; i < body.colliders.size(); ++i) {
    const Node& own = body.colliders[i]->GetNode();
    Vector3 offset = toBody * (own.TransformPoint(body.colliders[i]->Center()) - origin);
    body.compound->addChildShape(ToBullet(offset, toBody * own.Rotation()), body.shapes[i].get());
  }
  body.body->setCollisionShape(body.compound.get());
}

void PhysicsWorldImpl::Configure(PhysicsBody& body) {
  const Rigidbody* rigidbody = body.rigidbody;
  btRigidBody& bullet = *body.body;
  body.kinematic = rigidbody && rigidbody->IsKinematic();
  bullet.setCollisionFlags(bullet.getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT);
  if (!body.IsDynamic()) {
    bullet.setMassProps(0.0f, btVector3(0, 0, 0));  // Bullet reads mass 0 as static
    if (body.kinematic) {
      bullet.setCollisionFlags(bullet.getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
      bullet.forceActivationState(DISABLE_DEACTIVATION);
    }
  } else {
    float mass = rigidbody->Mass();
    bullet.setMassProps(mass, InertiaOf(*bullet.getCollisionShape(), mass));
    bullet.setDamping(rigidbody->Drag(), rigidbody->AngularDrag());
    int flags = bullet.getFlags();
    bullet.setFlags(rigidbody->UseGravity() ? flags & ~BT_DISABLE_WORLD_GRAVITY : flags | BT_DISABLE_WORLD_GRAVITY);
    if (bullet.getActivationState() == DISABLE_DEACTIVATION) bullet.forceActivationState(ACTIVE_TAG);
    bullet.activate(true);
  }
  bullet.updateInertiaTensor();
}

void PhysicsWorldImpl::Insert(PhysicsBody& body) {
  _world->addRigidBody(body.body.get());
  // Bullet hands world gravity to every dynamic body it adds; take it back where it is off.
  if (body.IsDynamic() && !body.rigidbody->UseGravity()) body.body->setGravity(btVector3(0, 0, 0));
  body.inWorld = true;
}

void PhysicsWorldImpl::Reinsert(PhysicsBody& body) {
  // A fresh broadphase proxy asks the layer filter again about every overlap.
  WakeTouching(body);
  _world->removeRigidBody(body.body.get());
  Insert(body);
  if (body.IsDynamic()) body.body->activate(true);
}

void PhysicsWorldImpl::WakeTouching(const PhysicsBody& body) {
  // Bullet wakes nothing when a support moves or goes: a sleeping body would hang in the air.
  const btCollisionObject* self = body.body.get();
  for (int i = 0; i < _dispatcher->getNumManifolds(); ++i) {
    btPersistentManifold* manifold = _dispatcher->getManifoldByIndexInternal(i);
    const btCollisionObject* other = manifold->getBody0() == self   ? manifold->getBody1()
                                     : manifold->getBody1() == self ? manifold->getBody0()
                                                                    : nullptr;
    if (other && !other->isStaticOrKinematicObject()) const_cast<btCollisionObject*>(other)->activate(true);
  }
}

// --- nodes and bodies ---

btTransform PhysicsWorldImpl::NodePose(const PhysicsBody& body) const {
  if (body.IsStatic()) {
    const Collider& collider = *body.colliders.front();
    const Node& node = collider.GetNode();
    return ToBullet(node.TransformPoint(collider.Center()), node.Rotation());
  }
  const Node& node = body.owner->GetNode();
  return ToBullet(node.Position(), node.Rotation());
}

void PhysicsWorldImpl::SetPose(PhysicsBody& body, const btTransform& pose, bool teleport) {
  body.body->setWorldTransform(pose);
  // Bullet reads a kinematic body's velocity from its last pose: a teleport has none.
  if (teleport) body.body->setInterpolationWorldTransform(pose);
}

void PhysicsWorldImpl::RememberNode(PhysicsBody& body) {
  const Node& node = body.owner->GetNode();
  body.nodeVersion = node.WorldVersion();
  body.writtenLocalPosition = node.LocalPosition();
  body.writtenLocalRotation = node.LocalRotation();
}

void PhysicsWorldImpl::WriteNode(PhysicsBody& body) {
  const btTransform& pose = body.body->getWorldTransform();
  Node& node = body.owner->GetNode();
  node.SetPosition(ToEngine(pose.getOrigin()));
  node.SetRotation(ToEngine(pose.getRotation()));
  RememberNode(body);
}

bool PhysicsWorldImpl::ScaleChanged(const PhysicsBody& body) const {
  for (size_t i = 0; i < body.colliders.size(); ++i)
    if (body.colliders[i] && body.colliders[i]->GetNode().LossyScale() != body.colliderScales[i]) return true;
  return false;
}

bool PhysicsWorldImpl::ChildMoved(const PhysicsBody& body) const {
  // Moving the body's node moves its children's versions as much as its own.
  uint32_t version = body.owner->GetNode().WorldVersion();
  for (size_t i = 0; i < body.colliders.size(); ++i)
    if (body.colliders[i] && body.colliders[i]->GetNode().WorldVersion() - version != body.childVersions[i])
      return true;
  return false;
}

void PhysicsWorldImpl::PushNodePoses() {
  std::vector<Collider*> claimed;  // static colliders that now have a body above them
  for (auto& owned : _bodies) {
    PhysicsBody& body = *owned;
    if (!body.inWorld) continue;
    if (body.owner->Layer() != body.layer) {
      CheckObjectLayer(*body.owner);
      body.layer = body.owner->Layer();
      Reinsert(body);
    }
    const Node& node = body.owner->GetNode();
    if (node.WorldVersion() != body.nodeVersion) {
      if (body.IsStatic() && OwnerOf(*body.colliders.front())) {
        claimed.push_back(body.colliders.front());
        continue;
      }
      if (ScaleChanged(body)) MarkDirty(body);
      bool onlyParentMoved =
          node.LocalPosition() == body.writtenLocalPosition && node.LocalRotation() == body.writtenLocalRotation;
      if (body.IsDynamic() && onlyParentMoved) {
        WriteNode(body);  // a dynamic body keeps its place in the world
      } else {
        if (body.IsDynamic())
          body.body->activate(true);
        else
          WakeTouching(body);
        SetPose(body, NodePose(body), true);
        RememberNode(body);
      }
    }
    if (!body.IsStatic() && ChildMoved(body)) MarkDirty(body);
    if (body.movePositionPending || body.moveRotationPending) ApplyMove(body);
  }
  for (Collider* collider : claimed) {
    Detach(*collider);
    _pending.push_back(collider);
  }
  Prepare();
}

void PhysicsWorldImpl::ApplyMove(PhysicsBody& body) {
  btTransform pose = body.body->getWorldTransform();
  if (body.movePositionPending) pose.setOrigin(ToBullet(body.movePosition));
  if (body.moveRotationPending) pose.setRotation(ToBullet(body.moveRotation));
  body.movePositionPending = body.moveRotationPending = false;
  // A kinematic body sweeps to its target, with the velocity that takes it there.
  SetPose(body, pose, !body.kinematic);
  body.body->activate(true);
  body.writeBack = true;
}

void PhysicsWorldImpl::PullBodyPoses() {
  for (auto& owned : _bodies) {
    PhysicsBody& body = *owned;
    if (!body.inWorld || body.IsStatic()) continue;
    // A body that fell asleep in this step still moved in it.
    bool active = body.IsDynamic() && body.body->isActive();
    if (active || body.wasActive || body.writeBack) WriteNode(body);
    body.wasActive = active;
    body.writeBack = false;
  }
}

void PhysicsWorldImpl::KeepWorldPoses() {
  for (auto& owned : _bodies) {
    PhysicsBody& body = *owned;
    // A body enabled since the last step is not configured yet: ask its Rigidbody.
    bool dynamic = body.inWorld ? body.IsDynamic() : body.rigidbody && !body.rigidbody->IsKinematic();
    if (!dynamic) continue;
    const Node& node = body.owner->GetNode();
    if (node.WorldVersion() != body.nodeVersion && node.LocalPosition() == body.writtenLocalPosition &&
        node.LocalRotation() == body.writtenLocalRotation)
      WriteNode(body);
  }
}

// --- stepping ---

void PhysicsWorldImpl::Step(float fixedDeltaTime) {
  Prepare();
  PushNodePoses();
  // No sub-steps: one step of exactly the runtime's fixed step, the same in every run.
  _world->stepSimulation(fixedDeltaTime, 0, fixedDeltaTime);
  PullBodyPoses();
  DeliverContacts();
}

void PhysicsWorldImpl::DeliverContacts() {
  std::vector<NewContact> fresh = _contacts.Update(*_dispatcher);
  if (fresh.empty()) return;
  // Both sides of every pair are described before any callback runs: a callback may move,
  // disable or destroy what later deliveries talk about.
  std::vector<Delivery> deliveries;
  deliveries.reserve(2 * fresh.size());
  for (NewContact& contact : fresh) {
    Vector3 low = VelocityAtContact(*contact.low->_body);
    Vector3 high = VelocityAtContact(*contact.high->_body);
    std::vector<ContactPoint> pointsOnHigh = contact.pointsOnLow;
    for (ContactPoint& point : pointsOnHigh) point.normal = -point.normal;
    deliveries.push_back(SideOf(*contact.low, *contact.high, std::move(contact.pointsOnLow), low - high));
    deliveries.push_back(SideOf(*contact.high, *contact.low, std::move(pointsOnHigh), high - low));
  }
  for (const Delivery& side : deliveries) Deliver(side);
}

// --- queries and settings ---

bool PhysicsWorldImpl::Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit, float maxDistance,
                               uint32_t layerMask) {
  float length = glm::length(direction);
  if (!(length > 0.0f) || !std::isfinite(length) || !(maxDistance > 0.0f)) return false;
  Prepare();
  PushNodePoses();
  if (_bodies.empty()) return false;
  _world->updateAabbs();
  // A ray no longer than the world keeps the hit point precise, even for an endless ray.
  btVector3 low, high;
  _broadphase->getBroadphaseAabb(low, high);
  Vector3 centre = ToEngine((low + high) * 0.5f);
  float reach = glm::length(origin - centre) + 0.5f * glm::length(ToEngine(high - low)) + 1.0f;
  float distance = std::min(maxDistance, reach);
  btVector3 from = ToBullet(origin);
  btVector3 to = ToBullet(origin + direction / length * distance);
  LayerRay ray(from, to, layerMask);
  _world->rayTest(from, to, ray);
  if (!ray.hasHit()) return false;
  const PhysicsBody& body = *PhysicsBody::Of(ray.m_collisionObject);
  hit.point = ToEngine(ray.m_hitPointWorld);
  hit.normal = Normalized(ToEngine(ray.m_hitNormalWorld));
  hit.distance = ray.m_closestHitFraction * distance;
  hit.collider = body.ColliderAt(ray.childIndex);
  hit.rigidbody = body.rigidbody;
  return true;
}

void PhysicsWorldImpl::SetGravity(const Vector3& gravity) {
  _gravity = gravity;
  _world->setGravity(ToBullet(gravity));
  // Bullet skips sleeping bodies; they would wake to the old gravity.
  for (auto& body : _bodies) {
    if (!body->inWorld || !body->IsDynamic() || !body->rigidbody->UseGravity()) continue;
    body->body->setGravity(ToBullet(gravity));
    body->body->activate(true);
  }
}

void PhysicsWorldImpl::IgnoreLayerCollision(int a, int b, bool ignore) {
  _layers.SetIgnore(a, b, ignore);
  for (auto& body : _bodies)
    if (body->inWorld && (body->layer == a || body->layer == b)) Reinsert(*body);
}

bool PhysicsWorldImpl::GetIgnoreLayerCollision(int a, int b) const {
  LayerCollisionMatrix::CheckLayer(a, "Physics::GetIgnoreLayerCollision");
  LayerCollisionMatrix::CheckLayer(b, "Physics::GetIgnoreLayerCollision");
  return _layers.Ignores(a, b);
}

int PhysicsWorldImpl::BodyCount() {
  Prepare();
  return static_cast<int>(
      std::count_if(_bodies.begin(), _bodies.end(), [](const auto& body) { return body->inWorld; }));
}

}  // namespace Engine::detail
