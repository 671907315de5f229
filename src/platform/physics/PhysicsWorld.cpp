// The world keeps one binding per registered component and builds the Bullet side lazily:
// registering marks things to build, and Sync (before every step and query) builds, re-owns
// and moves what changed. Removal is immediate, so Bullet never holds a dead component.
// A world that has emptied (every scene's objects go when the next one loads) makes a new Bullet
// side for what comes next: Bullet's broadphase keeps state beyond what it holds (where the
// incremental tidying of its trees stands), and with it a race after the menu would play
// otherwise than the same race in a new world, which is how its replay starts.
#include "platform/physics/PhysicsWorld.h"

#include <algorithm>

#include "platform/physics/Rigidbody.h"
#include "platform/physics/internal/PhysicsWorldImpl.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Transform.h"

namespace sprint {

using namespace physics_detail;

const PhysicsWorld::Impl* gActivePhysics = nullptr;

namespace {

// Erases in constant time by moving the last binding into the gap, so list order is not kept. The
// moved binding's index is rewritten, or its own later removal would hit the wrong entry: removing
// index 1 of 4 puts the former index 3 at 1.
template <class T>
void SwapRemove(std::vector<std::unique_ptr<T>>& list, size_t index) {
  if (index + 1 != list.size()) {
    std::swap(list[index], list.back());
    list[index]->index = index;
  }
  list.pop_back();
}

}  // namespace

// --- PhysicsWorld ---

PhysicsWorld::PhysicsWorld() : impl_(std::make_unique<Impl>()) {}
PhysicsWorld::~PhysicsWorld() {
  for (auto& c : impl_->colliders) c->component->transform().SetWatcher(nullptr);
  for (auto& b : impl_->bodies) b->component->transform().SetWatcher(nullptr);
}

PhysicsWorld* PhysicsWorld::Current(bool create) {
  Engine* engine = Engine::Current();
  if (!engine) return nullptr;
  return create ? &engine->GetOrAddSystem<PhysicsWorld>() : engine->GetSystem<PhysicsWorld>();
}

// The search starts at the transform itself. A Rigidbody without a binding is passed over, so a
// disabled one leaves its colliders to the next registered body above.
Rigidbody* PhysicsWorld::OwningBody(const Transform& transform) {
  for (const Transform* t = &transform; t; t = t->parent())
    for (auto& component : t->gameObject().components())
      if (auto* rb = ComponentCast<Rigidbody>(component.get()); rb && rb->binding_) return rb;
  return nullptr;
}

void PhysicsWorld::StartAfreshIfEmpty() {
  const Impl& m = *impl_;
  // Not from inside a step's callbacks: the step still works on the old side.
  if (!startsAfreshWhenEmpty || !m.used || !m.bodies.empty() || !m.colliders.empty() ||
      gActivePhysics == &m)
    return;
  auto fresh = std::make_unique<Impl>();
  fresh->layerMeets = m.layerMeets;
  fresh->world.setGravity(m.world.getGravity());
  impl_ = std::move(fresh);
}

void PhysicsWorld::Sync() {
  Impl& m = *impl_;
  m.fixedDeltaTime = Time::fixedDeltaTime();
  if (!m.bodies.empty() || !m.colliders.empty()) m.used = true;
  // Only what is on the changed lists can differ from Bullet; it is handled in the order of the
  // world's lists, as a walk over everything would meet it.
  m.ResolveOwners();
  std::sort(m.dirtyBodies.begin(), m.dirtyBodies.end(),
            [](const BodyBinding* a, const BodyBinding* b) { return a->index < b->index; });
  for (BodyBinding* b : m.dirtyBodies) m.EnsureBody(*b);
  for (ColliderBinding* c : m.TakeDirtyColliders()) {
    if (c->needsBuild)
      m.Build(*c);
    else
      m.SyncColliderPose(*c);
  }
  for (BodyBinding* b : m.TakeDirtyBodies()) {
    if (b->changed) m.ApplyBodySettings(*b);
    m.SyncBodyPose(*b);
  }
  ++m.changes;
}

void PhysicsWorld::OnTransformChanged(Transform& transform) {
  Impl& m = *impl_;
  ++m.changes;
  for (auto& component : transform.gameObject().components()) {
    if (auto* collider = ComponentCast<Collider>(component.get())) {
      if (collider->binding_) m.MarkDirty(*collider->binding_);
    } else if (auto* body = ComponentCast<Rigidbody>(component.get())) {
      if (body->binding_) m.MarkDirty(*body->binding_);
    }
  }
}

void PhysicsWorld::Watch(Transform& transform) {
  transform.SetWatcher(this);
}

void PhysicsWorld::Unwatch(Transform& transform) {
  for (auto& component : transform.gameObject().components()) {
    auto* collider = ComponentCast<Collider>(component.get());
    auto* body = collider ? nullptr : ComponentCast<Rigidbody>(component.get());
    if ((collider && collider->binding_) || (body && body->binding_)) return;
  }
  if (transform.watcher() == this) transform.SetWatcher(nullptr);
}

void PhysicsWorld::OnFixedStep(float fixedDeltaTime) {
  Impl& m = *impl_;
  Sync();
  for (auto& b : m.bodies) {
    // Pending forces go in before the velocity is recorded, so collision reports include this
    // step's impulses but not what the solver does to them.
    m.ApplyPendingForces(*b);
    b->velocityBeforeStep = b->body->getLinearVelocity();
  }
  gActivePhysics = &m;
  // Zero substeps makes Bullet advance once by exactly this time, without its own accumulator or
  // interpolation.
  m.world.stepSimulation(fixedDeltaTime, 0);
  // Poses are written back first, so that callbacks read transforms from after the step.
  m.WriteBackPoses();
  m.CollectAndDispatchContacts();
  gActivePhysics = nullptr;
}

Vector3 PhysicsWorld::gravity() const {
  return FromBt(impl_->world.getGravity());
}

void PhysicsWorld::SetGravity(Vector3 gravity) {
  impl_->world.setGravity(ToBt(gravity));  // reaches every body that uses world gravity
}

size_t PhysicsWorld::touchingPairCount() const {
  return impl_->touching.size();
}
size_t PhysicsWorld::bodyCount() const {
  return impl_->bodies.size();
}
size_t PhysicsWorld::colliderCount() const {
  return impl_->colliders.size();
}
size_t PhysicsWorld::changedCount() const {
  return impl_->dirtyBodies.size() + impl_->dirtyColliders.size();
}

void PhysicsWorld::Register(Rigidbody* body) {
  if (body->binding_) return;
  StartAfreshIfEmpty();
  auto binding = std::make_unique<BodyBinding>();
  binding->component = body;
  binding->index = impl_->bodies.size();
  body->binding_ = binding.get();
  body->world_ = this;
  impl_->MarkDirty(*binding);
  impl_->bodies.push_back(std::move(binding));
  impl_->resolveAll = true;
  Watch(body->transform());
}

void PhysicsWorld::Unregister(Rigidbody* body) {
  BodyBinding* b = body->binding_;
  if (!b) return;
  Impl& m = *impl_;
  for (auto& c : m.colliders)
    if (c->attached == body) {
      m.Unbuild(*c);
      c->attached = nullptr;
      c->needsResolve = true;
    }
  if (b->inWorld) m.world.removeRigidBody(b->body.get());
  // Keep the motion for when the body comes back.
  if (b->body) {
    body->velocity_ = FromBt(b->body->getLinearVelocity());
    body->angularVelocity_ = FromBt(b->body->getAngularVelocity());
  }
  body->binding_ = nullptr;
  m.Unlist(*b);
  SwapRemove(m.bodies, b->index);
  m.resolveAll = true;
  Unwatch(body->transform());
}

void PhysicsWorld::MarkChanged(Rigidbody* body) {
  if (BodyBinding* b = body->binding_) {
    b->changed = true;
    impl_->MarkDirty(*b);
  }
}

void PhysicsWorld::Register(Collider* collider) {
  if (collider->binding_) return;
  StartAfreshIfEmpty();
  auto binding = std::make_unique<ColliderBinding>();
  binding->component = collider;
  binding->index = impl_->colliders.size();
  collider->binding_ = binding.get();
  collider->world_ = this;
  impl_->MarkDirty(*binding);
  impl_->colliders.push_back(std::move(binding));
  Watch(collider->transform());
}

void PhysicsWorld::Unregister(Collider* collider) {
  ColliderBinding* c = collider->binding_;
  if (!c) return;
  impl_->Unbuild(*c);
  impl_->DropPairsOf(collider);  // leaving this way tells nobody
  collider->binding_ = nullptr;
  impl_->Unlist(*c);
  SwapRemove(impl_->colliders, c->index);
  Unwatch(collider->transform());
}

void PhysicsWorld::MarkChanged(Collider* collider) {
  // Unlike a body's change, which waits as a flag for Sync, this takes the built shape out at
  // once.
  if (ColliderBinding* c = collider->binding_) impl_->Unbuild(*c);
}

}  // namespace sprint
