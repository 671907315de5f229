// The Bullet side of the components: the broadphase filter, building shapes and bodies, and
// keeping their poses in step with the transforms.
#include <BulletCollision/CollisionDispatch/btCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCompoundCompoundCollisionAlgorithm.h>

#include <algorithm>
#include <cmath>

#include "platform/physics/Rigidbody.h"
#include "platform/physics/internal/PhysicsWorldImpl.h"
#include "platform/scene/Transform.h"

namespace sprint {

using namespace physics_detail;

namespace {

// Colliders of one compound meet other shapes only where their own layers meet.
bool ChildShapesMeet(const btCollisionShape* a, const btCollisionShape* b) {
  // Bullet calls this through a plain function pointer with no context argument, so the world has
  // to come from a global.
  const PhysicsWorld::Impl* impl = gActivePhysics;
  auto* ca = static_cast<const Collider*>(a->getUserPointer());
  auto* cb = static_cast<const Collider*>(b->getUserPointer());
  // Without a world or a collider on both shapes there are no layers to compare, and the pair is
  // let through.
  if (!impl || !ca || !cb) return true;
  return impl->LayersMeet(1u << ca->gameObject().layer(), 1u << cb->gameObject().layer());
}

// Velocity shrinks by 1 / (1 + drag * dt) per step; Bullet damps by (1 - d)^dt.
float BulletDamping(float drag, float dt) {
  if (drag <= 0 || dt <= 0) return 0;
  // Drag 1 at dt 0.02 gives 1 - 1.02^-50, about 0.63; Bullet's (1 - 0.63)^0.02 then comes back to
  // 1 / 1.02 per step.
  return std::clamp(1.f - std::pow(1.f + drag * dt, -1.f / dt), 0.f, 1.f);
}

// Turns freeze flags into per-axis multipliers, 0 for a frozen axis and 1 for a free one.
btVector3 LinearFactor(int flags) {
  return {flags & FreezePositionX ? 0.f : 1.f, flags & FreezePositionY ? 0.f : 1.f,
          flags & FreezePositionZ ? 0.f : 1.f};
}
btVector3 AngularFactor(int flags) {
  return {flags & FreezeRotationX ? 0.f : 1.f, flags & FreezeRotationY ? 0.f : 1.f,
          flags & FreezeRotationZ ? 0.f : 1.f};
}

}  // namespace

namespace physics_detail {

// Mirrored transforms have negative scale, while shapes need plain lengths.
Vector3 Abs(Vector3 v) {
  return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)};
}

// A quaternion and its negative are the same rotation, so the dot product counts as equal near 1
// and near -1. The squared distance limit allows about 1e-6 units of drift.
bool NearlyEqual(const btTransform& a, const btTransform& b) {
  return (a.getOrigin() - b.getOrigin()).length2() < 1e-12f &&
         std::fabs(std::fabs(a.getRotation().dot(b.getRotation())) - 1.f) < 1e-7f;
}

// Scale is left out because the shapes already have it baked in.
btTransform TransformPose(const Transform& transform) {
  return btTransform(ToBt(transform.rotation()), ToBt(transform.position()));
}

// The centre goes through TransformPoint, so the offset follows the transform's scale as well as
// its rotation.
btTransform ColliderPose(const Collider& collider) {
  const Transform& t = collider.transform();
  return btTransform(ToBt(t.rotation()), ToBt(t.TransformPoint(collider.center())));
}

// Maps a Bullet object back to a component. Static and trigger objects stand for one collider and
// ignore childIndex; a body needs it to pick the compound child, and an index out of range gives
// null.
Collider* ResolveCollider(const btCollisionObject* object, int childIndex) {
  auto* info = static_cast<const ProxyInfo*>(object->getUserPointer());
  if (!info) return nullptr;
  if (info->kind != ProxyKind::Body) return info->collider;
  auto* compound = static_cast<const btCompoundShape*>(object->getCollisionShape());
  if (childIndex < 0 || childIndex >= compound->getNumChildShapes()) return nullptr;
  return static_cast<Collider*>(compound->getChildShape(childIndex)->getUserPointer());
}

}  // namespace physics_detail

// --- Impl: setup ---

btDefaultCollisionConstructionInfo PhysicsWorld::Impl::PoolSizes() {
  btDefaultCollisionConstructionInfo info;
  info.m_defaultMaxPersistentManifoldPoolSize = 256;
  info.m_defaultMaxCollisionAlgorithmPoolSize = 256;
  return info;
}

PhysicsWorld::Impl::Impl() {
  // One row per layer, one bit per other layer: all bits set means everything meets.
  layerMeets.fill(~0u);
  world.setGravity(btVector3(0, -9.81f, 0));
  world.getPairCache()->setOverlapFilterCallback(this);
  world.setForceUpdateAllAabbs(false);  // static objects are updated when they move
  // These two hooks are process-wide and stay set after this world is gone, which is why
  // ChildShapesMeet copes with a null gActivePhysics.
  gCompoundChildShapePairCallback = &ChildShapesMeet;
  gCompoundCompoundChildShapePairCallback = &ChildShapesMeet;
}

// Colliders are taken down before bodies because Unbuild removes child shapes from compounds that
// the body bindings own. Clearing the component pointers stops later Collider destructors from
// calling into a dead world.
PhysicsWorld::Impl::~Impl() {
  if (gActivePhysics == this) gActivePhysics = nullptr;
  for (auto& c : colliders) {
    Unbuild(*c);
    c->component->binding_ = nullptr;
    c->component->world_ = nullptr;
  }
  for (auto& b : bodies) {
    if (b->inWorld) world.removeRigidBody(b->body.get());
    b->component->binding_ = nullptr;
    b->component->world_ = nullptr;
  }
  colliders.clear();
  bodies.clear();
}

// Walks the set bits of a and tests each layer's row against b; a = 0b101 reads rows 0 and 2. An
// empty mask on either side meets nothing.
bool PhysicsWorld::Impl::LayersMeet(uint32_t a, uint32_t b) const {
  for (int layer = 0; a != 0; ++layer, a >>= 1)
    if ((a & 1u) && (layerMeets[layer] & b)) return true;
  return false;
}

bool PhysicsWorld::Impl::needBroadphaseCollision(btBroadphaseProxy* proxy0,
                                                 btBroadphaseProxy* proxy1) const {
  auto* o0 = static_cast<btCollisionObject*>(proxy0->m_clientObject);
  auto* o1 = static_cast<btCollisionObject*>(proxy1->m_clientObject);
  auto* a = static_cast<const ProxyInfo*>(o0->getUserPointer());
  auto* b = static_cast<const ProxyInfo*>(o1->getUserPointer());
  // Objects without a ProxyInfo are not filtered.
  if (!a || !b) return true;
  if (a->body && a->body == b->body) return false;  // parts of one body
  if (a->kind == ProxyKind::Static && b->kind == ProxyKind::Static) return false;
  // Solids where neither side is simulated neither push nor report anything.
  if (!a->trigger && !b->trigger && !a->dynamic && !b->dynamic) return false;
  // A body carries the layers of all its child shapes, so this test is coarse: one matching child
  // admits the whole body. ChildShapesMeet then decides child by child.
  return LayersMeet(a->layerBits, b->layerBits);
}

// --- Impl: building ---

void PhysicsWorld::Impl::ResolveOwners() {
  // Moves a collider to the body that now owns it. Unbuild comes first so the shape leaves the old
  // compound; it also sets needsBuild, so the collider waits for a new Build under the new owner.
  auto resolve = [this](ColliderBinding& c) {
    if (!resolveAll && !c.needsResolve) return;
    c.needsResolve = false;
    Rigidbody* owner = PhysicsWorld::OwningBody(c.component->transform());
    if (owner == c.attached) return;
    Unbuild(c);
    c.attached = owner;
  };
  if (resolveAll) {
    for (auto& c : colliders) resolve(*c);
  } else {
    // Only a listed collider can need it; Unbuild lists nothing new (they are listed already).
    std::sort(
        dirtyColliders.begin(), dirtyColliders.end(),
        [](const ColliderBinding* a, const ColliderBinding* b) { return a->index < b->index; });
    for (ColliderBinding* c : dirtyColliders) resolve(*c);
  }
  resolveAll = false;
}

// The counter rises on every call, even for a binding already listed, while the listed flag keeps
// each binding in the list at most once.
void PhysicsWorld::Impl::MarkDirty(ColliderBinding& c) {
  ++changes;
  if (c.listed) return;
  c.listed = true;
  dirtyColliders.push_back(&c);
}

void PhysicsWorld::Impl::MarkDirty(BodyBinding& b) {
  ++changes;
  if (b.listed) return;
  b.listed = true;
  dirtyBodies.push_back(&b);
}

// Takes the raw pointer out of the dirty list, so that a binding about to go away is not visited
// later.
void PhysicsWorld::Impl::Unlist(ColliderBinding& c) {
  ++changes;
  if (c.listed) std::erase(dirtyColliders, &c);
  c.listed = false;
}

void PhysicsWorld::Impl::Unlist(BodyBinding& b) {
  ++changes;
  if (b.listed) std::erase(dirtyBodies, &b);
  b.listed = false;
}

std::vector<ColliderBinding*> PhysicsWorld::Impl::TakeDirtyColliders() {
  std::vector<ColliderBinding*> taken;
  // Swapping first means that marks made while the caller works through the result land in a fresh
  // list. Clearing listed below lets the same binding be listed again.
  taken.swap(dirtyColliders);
  // Index order makes the work independent of the order in which changes were marked.
  std::sort(taken.begin(), taken.end(),
            [](const ColliderBinding* a, const ColliderBinding* b) { return a->index < b->index; });
  for (ColliderBinding* c : taken) {
    c->listed = false;
    c->info.queryStale = false;
  }
  return taken;
}

std::vector<BodyBinding*> PhysicsWorld::Impl::TakeDirtyBodies() {
  std::vector<BodyBinding*> taken;
  taken.swap(dirtyBodies);
  std::sort(taken.begin(), taken.end(),
            [](const BodyBinding* a, const BodyBinding* b) { return a->index < b->index; });
  for (BodyBinding* b : taken) {
    b->listed = false;
    b->info.queryStale = false;
  }
  return taken;
}

// Creates the Bullet body on first need and does nothing afterwards. The mass of 1 is provisional
// until ApplyBodySettings runs, and the null motion state means poses are copied by SyncBodyPose
// and WriteBackPoses.
void PhysicsWorld::Impl::EnsureBody(BodyBinding& b) {
  if (b.body) return;
  Rigidbody& rb = *b.component;
  btRigidBody::btRigidBodyConstructionInfo info(1, nullptr, &b.compound);
  b.body = std::make_unique<btRigidBody>(info);
  b.body->setUserPointer(&b.info);
  b.body->setWorldTransform(TransformPose(rb.transform()));
  // Bullet measures kinematic velocity from this pose, so leaving it at the origin would make the
  // first step look like a huge jump.
  b.body->setInterpolationWorldTransform(b.body->getWorldTransform());
  // Marks the current pose as already transferred, so SyncBodyPose does not take it for a
  // teleport.
  b.writtenVersion = rb.transform().hierarchyVersion();
  b.body->setLinearVelocity(ToBt(rb.velocity_));
  b.body->setAngularVelocity(ToBt(rb.angularVelocity_));
  b.changed = true;
  MarkDirty(b);
}

// Pushes the component's settings into an existing Bullet body, so EnsureBody must have run. The
// order matters: mass before gravity, and flags before the body is added to the world.
void PhysicsWorld::Impl::ApplyBodySettings(BodyBinding& b) {
  Rigidbody& rb = *b.component;
  btRigidBody& body = *b.body;
  bool wasDynamic = b.info.dynamic;
  uint32_t oldBits = b.info.layerBits;
  b.info.kind = ProxyKind::Body;
  b.info.body = &rb;
  b.info.dynamic = !rb.kinematic_;
  // Rebuilt from the children on each call. A body without shapes ends up with no layers and so
  // passes no layer test.
  b.info.layerBits = 0;
  for (int i = 0; i < b.compound.getNumChildShapes(); ++i)
    if (auto* c = static_cast<Collider*>(b.compound.getChildShape(i)->getUserPointer()))
      b.info.layerBits |= 1u << c->gameObject().layer();

  int flags = body.getCollisionFlags() &
              ~(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_STATIC_OBJECT);
  if (rb.kinematic_) {
    body.setMassProps(0, btVector3(0, 0, 0));
    flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
  } else {
    // Bullet reads mass 0 as immovable, so a dynamic body gets a small positive floor.
    float mass = std::max(rb.mass_, 1e-4f);
    btVector3 inertia(0.1f * mass, 0.1f * mass, 0.1f * mass);  // a body without shapes
    if (b.compound.getNumChildShapes() > 0) b.compound.calculateLocalInertia(mass, inertia);
    body.setMassProps(mass, inertia);
  }
  // Set after setMassProps, which changes the static flag itself when the mass is 0.
  body.setCollisionFlags(flags);
  body.forceActivationState(DISABLE_DEACTIVATION);  // bodies never sleep: triggers may move
  body.setDamping(BulletDamping(rb.drag_, fixedDeltaTime),
                  BulletDamping(rb.angularDrag_, fixedDeltaTime));
  body.setLinearFactor(LinearFactor(rb.constraints_));
  body.setAngularFactor(AngularFactor(rb.constraints_));
  // The flag keeps Bullet from handing world gravity to this body when it is added or when the
  // world's gravity changes. Bullet turns the acceleration into a force using the current mass.
  if (rb.useGravity_) {
    body.setFlags(body.getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
    body.setGravity(world.getGravity());
  } else {
    body.setFlags(body.getFlags() | BT_DISABLE_WORLD_GRAVITY);
    body.setGravity(btVector3(0, 0, 0));
  }
  body.updateInertiaTensor();
  if (rb.kinematic_) {
    body.setLinearVelocity(btVector3(0, 0, 0));
    body.setAngularVelocity(btVector3(0, 0, 0));
  } else {
    // The factors only scale later pushes, so speed already present on a frozen axis is removed
    // here: (3, 2, 0) with Y frozen becomes (3, 0, 0).
    body.setLinearVelocity(body.getLinearVelocity() * body.getLinearFactor());
    body.setAngularVelocity(body.getAngularVelocity() * body.getAngularFactor());
  }
  if (!b.inWorld) {
    // The masks let everything through; needBroadphaseCollision makes the real choice.
    world.addRigidBody(&body, -1, -1);
    b.inWorld = true;
  } else if (wasDynamic != b.info.dynamic || oldBits != b.info.layerBits) {
    world.refreshBroadphaseProxy(&body);  // the filter runs only when a pair is made
  }
  b.changed = false;
}

// Creates the shape and gives it a home. A solid collider with a body becomes a child of that
// body's compound; a trigger, or a collider without a body, gets a collision object of its own.
// Scale, layer, parent and version are recorded so that SyncColliderPose can tell what changed.
void PhysicsWorld::Impl::Build(ColliderBinding& c) {
  Collider& col = *c.component;
  Transform& t = col.transform();
  c.builtScale = Abs(t.lossyScale());
  c.builtLayer = col.gameObject().layer();
  c.shape = col.CreateShape(c.builtScale);
  c.shape->setUserPointer(&col);
  c.queryShape.reset();
  c.poseVersion = t.hierarchyVersion();
  c.parent = t.parent();
  c.needsBuild = false;
  BodyBinding* owner = c.attached ? c.attached->binding_ : nullptr;
  if (owner && !col.isTrigger()) {
    EnsureBody(*owner);
    // Expresses the collider in the body's frame: without rotation, a body at x = 5 and a collider
    // at x = 7 give a local x of 2.
    btTransform local = TransformPose(owner->component->transform()).inverse() * ColliderPose(col);
    owner->compound.addChildShape(local, c.shape.get());
    c.inBody = owner;
    owner->changed = true;
    MarkDirty(*owner);
    return;
  }
  // A trigger without a body counts as Static here, so two of them never form a pair.
  c.info.kind = owner ? ProxyKind::Trigger : ProxyKind::Static;
  c.info.body = owner ? owner->component : nullptr;
  c.info.collider = &col;
  c.info.layerBits = 1u << c.builtLayer;
  c.info.trigger = col.isTrigger();
  c.info.dynamic = false;
  c.object = std::make_unique<btCollisionObject>();
  c.object->setCollisionShape(c.shape.get());
  c.object->setUserPointer(&c.info);
  int flags = owner ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
  if (col.isTrigger()) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
  c.object->setCollisionFlags(flags);
  c.object->setWorldTransform(ColliderPose(col));
  c.object->setInterpolationWorldTransform(c.object->getWorldTransform());
  // A body's trigger must stay active to be tested as it moves; static objects can rest.
  c.object->forceActivationState(owner ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
  world.addCollisionObject(c.object.get(), -1, -1);
}

// Undoes Build. The shape is freed last because the collision object or the compound still points
// at it until removed. The attached owner is kept, so a following Build returns to the same body
// unless the caller changes it.
void PhysicsWorld::Impl::Unbuild(ColliderBinding& c) {
  if (c.object) {
    world.removeCollisionObject(c.object.get());
    c.object.reset();
  } else if (c.inBody && c.shape) {
    c.inBody->compound.removeChildShape(c.shape.get());
    c.inBody->changed = true;
    MarkDirty(*c.inBody);
  }
  c.inBody = nullptr;
  c.shape.reset();
  c.needsBuild = true;
  MarkDirty(c);
}

// --- Impl: poses ---

void PhysicsWorld::Impl::SyncColliderPose(ColliderBinding& c) {
  Collider& col = *c.component;
  Transform& t = col.transform();
  // Checked ahead of the version test, so a new layer is noticed even when the transform has not
  // moved.
  if (col.gameObject().layer() != c.builtLayer) {
    Unbuild(c);
    Build(c);
    return;
  }
  uint64_t version = t.hierarchyVersion();
  if (version == c.poseVersion) return;
  c.poseVersion = version;
  if (t.parent() != c.parent) {  // moved to another parent: maybe to another body
    Rigidbody* owner = PhysicsWorld::OwningBody(t);
    c.parent = t.parent();
    if (owner != c.attached) {
      Unbuild(c);
      c.attached = owner;
      Build(c);
      return;
    }
  }
  Vector3 scale = Abs(t.lossyScale());
  // The limit is squared, so scale differences up to about 1e-5 do not cause a rebuild.
  if ((scale - c.builtScale).sqrMagnitude() > 1e-10f) {
    Unbuild(c);
    Build(c);
    return;
  }
  if (c.object) {
    c.object->setWorldTransform(ColliderPose(col));
    // The world does not refresh the boxes of inactive objects, so a moved static object needs
    // this to be found at its new place.
    world.updateSingleAabb(c.object.get());
    return;
  }
  if (!c.inBody) return;
  btCompoundShape& compound = c.inBody->compound;
  btTransform local = TransformPose(c.inBody->component->transform()).inverse() * ColliderPose(col);
  // The child is found by its shape pointer because its index can shift when other children are
  // removed. When body and collider move together the local pose hardly changes, and NearlyEqual
  // spares the compound an update.
  for (int i = 0; i < compound.getNumChildShapes(); ++i)
    if (compound.getChildShape(i) == c.shape.get()) {
      if (!NearlyEqual(compound.getChildTransform(i), local))
        compound.updateChildTransform(i, local, true);
      break;
    }
}

void PhysicsWorld::Impl::SyncBodyPose(BodyBinding& b) {
  Transform& t = b.component->transform();
  uint64_t version = t.hierarchyVersion();
  // WriteBackPoses stores the version it produced, so only a move made by something else gets past
  // this line.
  if (version == b.writtenVersion) return;
  b.writtenVersion = version;
  btTransform pose = TransformPose(t);
  if (b.component->kinematic_) {
    // Bullet derives the kinematic velocity from the change of pose over the step.
    b.body->setWorldTransform(pose);
  } else {
    // A teleport: the velocity stays.
    b.body->setCenterOfMassTransform(pose);
    b.body->activate(true);
  }
  world.updateSingleAabb(b.body.get());
}

void PhysicsWorld::Impl::ApplyPendingForces(BodyBinding& b) {
  Rigidbody& rb = *b.component;
  if (rb.kinematic_) {
    // Pushes on a kinematic body are discarded, so they cannot pile up and fire once it turns
    // dynamic.
    rb.pendingAcceleration_ = rb.pendingVelocityChange_ = Vector3::zero();
    return;
  }
  btRigidBody& body = *b.body;
  if (rb.pendingVelocityChange_ != Vector3::zero())
    body.setLinearVelocity(body.getLinearVelocity() +
                           ToBt(rb.pendingVelocityChange_) * body.getLinearFactor());
  // Acceleration becomes a force through the same floored mass as in ApplyBodySettings: 3 on a
  // mass of 2 applies 6. Velocity changes above ignore mass.
  if (rb.pendingAcceleration_ != Vector3::zero())
    body.applyCentralForce(ToBt(rb.pendingAcceleration_) * std::max(rb.mass_, 1e-4f));
  rb.pendingAcceleration_ = rb.pendingVelocityChange_ = Vector3::zero();
}

void PhysicsWorld::Impl::WriteBackPoses() {
  for (auto& b : bodies) {
    Rigidbody& rb = *b->component;
    // A kinematic body takes its pose from the transform, so nothing is written back.
    if (rb.kinematic_ || !b->body || !b->body->isActive()) continue;
    const btTransform& pose = b->body->getWorldTransform();
    rb.transform().SetPositionAndRotation(FromBt(pose.getOrigin()), FromBt(pose.getRotation()));
    b->writtenVersion = rb.transform().hierarchyVersion();
  }
}

// Makes the pair filter run again for objects on the given layers. A pair has its layers on its
// two sides, so refreshing either side is enough to reconsider it.
void PhysicsWorld::Impl::RefreshLayers(uint32_t layerBits) {
  for (auto& b : bodies)
    if (b->inWorld && (b->info.layerBits & layerBits)) world.refreshBroadphaseProxy(b->body.get());
  for (auto& c : colliders)
    if (c->object && (c->info.layerBits & layerBits)) world.refreshBroadphaseProxy(c->object.get());
}

void PhysicsWorld::Impl::DropPairsOf(const Collider* collider) {
  uint64_t id = collider->id();
  // A dropped record can no longer appear as exited in the next contact diff, so no exit is sent
  // from there. Erasing keeps the remaining records sorted, which the binary searches on this list
  // rely on.
  std::erase_if(touching,
                [id](const TouchRecord& r) { return r.key.first == id || r.key.second == id; });
}

}  // namespace sprint
