#pragma once
// Private state of PhysicsWorld, shared by its source files (world, contacts, queries).
#include <array>
#include <memory>
#include <vector>

#include "platform/physics/Collider.h"
#include "platform/physics/ContactDiff.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/internal/PhysicsBindings.h"
#include "platform/scene/Object.h"

namespace sprint {

// A pair that touched in the last step, kept so that the next step can tell who left.
struct TouchRecord {
  ContactPair key;
  Ref<Collider> first;  // the collider with the smaller id
  Ref<Collider> second;
  bool trigger = false;
};

// A collider that changed since the last sync, as a query sees it: its shape at the pose the next
// sync will give it, and the box around that.
struct PendingShape {
  Collider* collider = nullptr;
  const btCollisionShape* shape = nullptr;
  btTransform pose;
  btVector3 aabbMin, aabbMax;
};

struct PhysicsWorld::Impl : public btOverlapFilterCallback {
  Impl();
  ~Impl() override;

  // Broadphase filter: which pairs of Bullet objects are worth a narrowphase test.
  bool needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const override;
  bool LayersMeet(uint32_t layerBitsA, uint32_t layerBitsB) const;

  void ResolveOwners();
  void EnsureBody(physics_detail::BodyBinding& b);
  void ApplyBodySettings(physics_detail::BodyBinding& b);
  void Build(physics_detail::ColliderBinding& c);
  void Unbuild(physics_detail::ColliderBinding& c);
  void SyncColliderPose(physics_detail::ColliderBinding& c);
  void SyncBodyPose(physics_detail::BodyBinding& b);
  void ApplyPendingForces(physics_detail::BodyBinding& b);
  void WriteBackPoses();
  void RefreshLayers(uint32_t layerBits);
  void DropPairsOf(const Collider* collider);

  // What changed since the last sync: every binding made, rebuilt, re-owned or moved (its
  // transform or a parent's moved, its layer changed) joins its list once. A sync handles the
  // lists in the order of the world's own lists, as a walk over all of them did; queries look at
  // them only. Nothing outside the lists differs from what Bullet holds.
  void MarkDirty(physics_detail::ColliderBinding& c);
  void MarkDirty(physics_detail::BodyBinding& b);
  void Unlist(physics_detail::ColliderBinding& c);
  void Unlist(physics_detail::BodyBinding& b);
  // Takes the collider list, in world order, for a sync (what changes meanwhile joins anew).
  std::vector<physics_detail::ColliderBinding*> TakeDirtyColliders();
  std::vector<physics_detail::BodyBinding*> TakeDirtyBodies();

  // Queries leave Bullet as the last step left it, so that asking never changes what the next
  // step does. Instead they mark the objects that changed since (ProxyInfo::queryStale), skip
  // them in Bullet and test the changed colliders on their own, from this list (sorted by
  // collider). Only what is on the changed lists can differ, so only that is looked at.
  const std::vector<PendingShape>& MarkPending();
  // Whether the collider changed since the last sync, and if so how a query sees it.
  bool PendingOf(physics_detail::ColliderBinding& c, PendingShape& out);
  static bool BodyMoved(const physics_detail::BodyBinding& b);

  // After a step: the touching pairs, the diff against the last step, and the callbacks.
  void CollectAndDispatchContacts();
  // A body's velocity before the last step (after it, a landing has already stopped it).
  static Vector3 ApproachVelocity(const Rigidbody* body);

  // Bullet's default pools hold 4096 contact manifolds and as many pair algorithms (about 4 MiB)
  // before the first body exists; a race keeps a few hundred alive, and a full pool grows on the
  // heap, so a small one changes nothing but the memory it takes.
  static btDefaultCollisionConstructionInfo PoolSizes();
  btDefaultCollisionConfiguration config{PoolSizes()};
  btCollisionDispatcher dispatcher{&config};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};

  std::array<uint32_t, 32> layerMeets;  // bit b of layerMeets[a]: layers a and b meet
  std::vector<std::unique_ptr<physics_detail::BodyBinding>> bodies;
  std::vector<std::unique_ptr<physics_detail::ColliderBinding>> colliders;
  std::vector<physics_detail::BodyBinding*> dirtyBodies;
  std::vector<physics_detail::ColliderBinding*> dirtyColliders;
  bool resolveAll = false;
  bool used = false;  // Bullet has held something (and may keep traces of it)
  float fixedDeltaTime = 0.02f;
  std::vector<TouchRecord> touching;  // sorted by key
  std::vector<PendingShape> pending;  // the last query's, kept for its storage
  // Counts every report of a change (a move, a build, a sync): queries in between that nothing
  // changed (a particle system's sweeps, one after another) reuse the last list of pending shapes.
  uint64_t changes = 1;
  uint64_t pendingFor = 0;
};

// The world whose layer matrix the compound child filter reads while Bullet runs.
extern const PhysicsWorld::Impl* gActivePhysics;

}  // namespace sprint
