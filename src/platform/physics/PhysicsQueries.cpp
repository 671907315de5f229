// Ray casts, overlap queries, bounds and the layer matrix.
#include <algorithm>
#include <cmath>

#include "platform/Log.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/internal/PhysicsWorldImpl.h"
#include "platform/scene/Transform.h"

namespace sprint {

using namespace physics_detail;

namespace {

// Raycast cuts longer distances, infinity included, down to this length.
constexpr float kLongestRay = 1e5f;  // Bullet needs a finite end point

// Tests one collider by its present layer and trigger flag; a null collider fails.
bool Wanted(const Collider* c, int layerMask, bool hitTriggers) {
  return c && (layerMask & (1 << c->gameObject().layer())) && (hitTriggers || !c->isTrigger());
}

// Objects that changed since the last sync are skipped in Bullet: their pending shapes stand in.
bool ObjectWanted(const btBroadphaseProxy* proxy, int layerMask, bool hitTriggers) {
  auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
  auto* info = static_cast<const ProxyInfo*>(object->getUserPointer());
  // A coarse test of the whole object. A body's compound can hold several colliders, so the result
  // callbacks run Wanted again on the collider actually hit.
  return info && !info->queryStale && (info->layerBits & static_cast<uint32_t>(layerMask)) &&
         (hitTriggers || !info->trigger);
}

bool IsPending(const std::vector<PendingShape>& pending, const Collider* c) {
  // A binary search by collider address, so it relies on the sort that MarkPending ends with and
  // must keep the same ordering.
  auto at =
      std::lower_bound(pending.begin(), pending.end(), c,
                       [](const PendingShape& p, const Collider* k) { return p.collider < k; });
  return at != pending.end() && at->collider == c;
}

// A pending shape as a Bullet object of its own (not in the world), for one test.
struct PendingObject {
  explicit PendingObject(const PendingShape& p) {
    info.collider = p.collider;
    info.layerBits = 1u << p.collider->gameObject().layer();
    info.trigger = p.collider->isTrigger();
    object.setCollisionShape(const_cast<btCollisionShape*>(p.shape));
    object.setWorldTransform(p.pose);
    // Points at this struct's own info, so a copied or moved PendingObject would still refer to
    // the old one.
    object.setUserPointer(&info);
  }
  ProxyInfo info;
  btCollisionObject object;
};

// Where along the segment (0 to 1) it enters the box, or a negative number if it misses it.
float SegmentEntersBox(const btVector3& from, const btVector3& to, const btVector3& lo,
                       const btVector3& hi) {
  // Narrows the range of the segment that lies inside the box, axis by axis. From x = 0 to x = 10
  // against a box spanning x 4 to 6, with y and z inside, enter ends at 0.4 and leave at 0.6. A
  // start inside the box gives 0.
  float enter = 0, leave = 1;
  btVector3 d = to - from;
  for (int axis = 0; axis < 3; ++axis) {
    // With no movement along an axis the division below is unusable; the segment misses if it
    // starts outside that axis's range, else the axis sets no limit.
    if (std::fabs(d[axis]) < 1e-12f) {
      if (from[axis] < lo[axis] || from[axis] > hi[axis]) return -1;
      continue;
    }
    float near = (lo[axis] - from[axis]) / d[axis], far = (hi[axis] - from[axis]) / d[axis];
    // Travelling towards negative values meets the high side first.
    if (near > far) std::swap(near, far);
    enter = std::max(enter, near);
    leave = std::min(leave, far);
    if (enter > leave) return -1;
  }
  return enter;
}

// One callback serves both the world pass and the pending pass. They share m_closestHitFraction,
// so a pending shape replaces a world hit only when it is nearer.
struct NearestRay : btCollisionWorld::ClosestRayResultCallback {
  NearestRay(const btVector3& from, const btVector3& to, int mask, bool triggers,
             const std::vector<PendingShape>& pending)
      : ClosestRayResultCallback(from, to),
        layerMask(mask),
        hitTriggers(triggers),
        pending(pending) {}
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    return ObjectWanted(proxy, layerMask, hitTriggers);
  }
  btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorld) override {
    int child = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : -1;
    Collider* c = ResolveCollider(result.m_collisionObject, child);
    // An unmoved body is not stale as a whole, yet one of its child colliders may be pending, so
    // that child's old shape is dropped here. Returning the unchanged fraction keeps the ray at
    // its length, so things behind a rejected hit are still found.
    if (!Wanted(c, layerMask, hitTriggers) || (!pendingPass && IsPending(pending, c)))
      return m_closestHitFraction;
    collider = c;
    return ClosestRayResultCallback::addSingleResult(result, normalInWorld);
  }
  int layerMask;
  bool hitTriggers;
  const std::vector<PendingShape>& pending;
  bool pendingPass = false;  // testing the pending shapes themselves
  Collider* collider = nullptr;
};

struct Overlaps : btCollisionWorld::ContactResultCallback {
  Overlaps(const btCollisionObject* probe, int mask, bool triggers,
           const std::vector<PendingShape>& pending)
      : probe(probe), layerMask(mask), hitTriggers(triggers), pending(pending) {}
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    return ObjectWanted(proxy, layerMask, hitTriggers);
  }
  btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int index0,
                           const btCollisionObjectWrapper* w1, int, int index1) override {
    // Bullet can report points across a small gap; a positive distance means the shapes do not
    // touch yet.
    if (cp.getDistance() > 0) return 0;
    // Bullet may pass the probe on either side, so the other side has to be picked, together with
    // its own child index.
    bool probeFirst = w0->getCollisionObject() == probe;
    Collider* c = probeFirst ? ResolveCollider(w1->getCollisionObject(), index1)
                             : ResolveCollider(w0->getCollisionObject(), index0);
    // A pair can report several contact points, so a collider already found is not added again.
    if (Wanted(c, layerMask, hitTriggers) && (pendingPass || !IsPending(pending, c)) &&
        std::find(found.begin(), found.end(), c) == found.end())
      found.push_back(c);
    return 0;
  }
  const btCollisionObject* probe;
  int layerMask;
  bool hitTriggers;
  const std::vector<PendingShape>& pending;
  bool pendingPass = false;
  std::vector<Collider*> found;
};

bool ValidLayer(int layer) {
  // Layers serve as shift counts and as indexes into the layer matrix, so both callers stop when
  // this fails.
  if (layer >= 0 && layer < 32) return true;
  Log::Warning("physics layer " + std::to_string(layer) + " is outside 0-31");
  return false;
}

}  // namespace

// --- What changed since the last sync ---

bool PhysicsWorld::Impl::BodyMoved(const BodyBinding& b) {
  // A body not yet built or not in the Bullet world counts as moved, which makes callers take its
  // pose from the transform.
  return !b.body || !b.inWorld || b.component->transform().hierarchyVersion() != b.writtenVersion;
}

// The same decisions as Sync (SyncColliderPose, SyncBodyPose) makes, without making them.
bool PhysicsWorld::Impl::PendingOf(ColliderBinding& c, PendingShape& out) {
  Collider& col = *c.component;
  const Transform& t = col.transform();
  const uint64_t version = t.hierarchyVersion();
  bool rebuilt = c.needsBuild || !c.shape || col.gameObject().layer() != c.builtLayer;
  // An unchanged version skips the costlier checks. The owner is looked up only if the parent
  // changed, and the scale comparison is squared: 1e-10 means a difference of about 1e-5.
  if (!rebuilt && version != c.poseVersion)
    rebuilt = (Abs(t.lossyScale()) - c.builtScale).sqrMagnitude() > 1e-10f ||
              (t.parent() != c.parent && PhysicsWorld::OwningBody(t) != c.attached);
  if (rebuilt) {
    out.pose = ColliderPose(col);
  } else if (c.object) {
    if (version == c.poseVersion) return false;
    out.pose = ColliderPose(col);
  } else if (c.inBody) {
    BodyBinding& b = *c.inBody;
    const btCompoundShape& compound = b.compound;
    int index = 0;
    while (index < compound.getNumChildShapes() && compound.getChildShape(index) != c.shape.get())
      ++index;
    // Without a child for this shape there is no local pose to work from, so nothing is reported
    // as pending.
    if (index == compound.getNumChildShapes()) return false;
    const bool bodyMoved = BodyMoved(b);
    const btTransform bodyPose =
        bodyMoved ? TransformPose(b.component->transform()) : b.body->getWorldTransform();
    btTransform local = compound.getChildTransform(index);
    bool moved = bodyMoved;
    if (version != c.poseVersion) {
      // The collider's pose relative to its body's transform. If a body goes from x = 10 to 15 and
      // carries its collider from 12 to 17, the offset stays 2: local is kept, and bodyMoved alone
      // makes the shape pending.
      btTransform fresh = TransformPose(b.component->transform()).inverse() * ColliderPose(col);
      if (!NearlyEqual(local, fresh)) {
        local = fresh;
        moved = true;
      }
    }
    if (!moved) return false;
    out.pose = bodyPose * local;
  } else {
    return false;
  }
  out.collider = &col;
  out.shape = c.shape.get();
  if (rebuilt) {
    Vector3 scale = Abs(t.lossyScale());
    // The query gets a shape of its own, leaving the simulation's shape alone, and reuses it while
    // the scale stays the same.
    if (!c.queryShape || (scale - c.queryShapeScale).sqrMagnitude() > 1e-10f) {
      c.queryShape = col.CreateShape(scale);
      c.queryShape->setUserPointer(&col);
      c.queryShapeScale = scale;
    }
    out.shape = c.queryShape.get();
  }
  out.shape->getAabb(out.pose, out.aabbMin, out.aabbMax);
  return true;
}

const std::vector<PendingShape>& PhysicsWorld::Impl::MarkPending() {
  // Reading the listed transforms leaves them fresh, so any change after this one reports.
  if (pendingFor == changes) return pending;
  pendingFor = changes;
  pending.clear();
  for (BodyBinding* b : dirtyBodies) b->info.queryStale = BodyMoved(*b);
  for (ColliderBinding* c : dirtyColliders) {
    PendingShape p;
    // The flag hides the collider's old Bullet object from ObjectWanted while its pending shape is
    // tested instead; it is cleared when nothing differs.
    c->info.queryStale = PendingOf(*c, p);
    if (c->info.queryStale) pending.push_back(p);
  }
  std::sort(pending.begin(), pending.end(),
            [](const PendingShape& a, const PendingShape& b) { return a.collider < b.collider; });
  return pending;
}

// --- Queries ---

bool PhysicsWorld::Raycast(Vector3 origin, Vector3 direction, RaycastHit* hit, float maxDistance,
                           int layerMask) {
  Vector3 dir = Vector3::Normalize(direction);
  // Written as a negation so that NaN is refused along with zero and negative distances.
  if (dir == Vector3::zero() || !(maxDistance > 0)) return false;
  float length = std::min(maxDistance, kLongestRay);
  Impl& m = *impl_;
  const std::vector<PendingShape>& pending = m.MarkPending();
  btVector3 from = ToBt(origin);
  btVector3 to = ToBt(origin + dir * length);
  NearestRay ray(from, to, layerMask, queriesHitTriggers_, pending);
  gActivePhysics = &m;
  m.world.rayTest(from, to, ray);
  // From here on the callback must accept colliders on the pending list, which it turned away
  // during the world pass.
  ray.pendingPass = true;
  const btTransform fromPose(btQuaternion::getIdentity(), from);
  const btTransform toPose(btQuaternion::getIdentity(), to);
  for (const PendingShape& p : pending) {
    if (!Wanted(p.collider, layerMask, queriesHitTriggers_)) continue;
    float enters = SegmentEntersBox(from, to, p.aabbMin, p.aabbMax);
    // A box entered at 0.5 cannot hold a nearer hit than one already found at 0.3, so the exact
    // test is skipped.
    if (enters < 0 || enters > ray.m_closestHitFraction) continue;
    PendingObject shape(p);
    btCollisionWorld::rayTestSingle(fromPose, toPose, &shape.object, p.shape, p.pose, ray);
  }
  gActivePhysics = nullptr;
  if (!ray.hasHit() || !ray.collider) return false;
  if (hit) {
    Collider* c = ray.collider;
    hit->collider = c;
    hit->point = FromBt(ray.m_hitPointWorld);
    hit->normal = Vector3::Normalize(FromBt(ray.m_hitNormalWorld));
    // The fraction is of the shortened length, not of maxDistance: 0.25 along a ray of 40 is 10.
    hit->distance = ray.m_closestHitFraction * length;
    hit->rigidbody = c->attachedRigidbody();
    hit->transform = hit->rigidbody ? &hit->rigidbody->transform() : &c->transform();
  }
  return true;
}

std::vector<Collider*> PhysicsWorld::OverlapSphere(Vector3 center, float radius, int layerMask) {
  // Refuses negative and NaN radii. Zero is allowed and grows to the tiny minimum below, so it
  // acts as a point test.
  if (!(radius >= 0)) return {};
  Impl& m = *impl_;
  const std::vector<PendingShape>& pending = m.MarkPending();
  btSphereShape sphere(std::max(radius, 1e-4f));
  btCollisionObject probe;
  probe.setCollisionShape(&sphere);
  probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBt(center)));
  Overlaps overlaps(&probe, layerMask, queriesHitTriggers_, pending);
  gActivePhysics = &m;
  m.world.contactTest(&probe, overlaps);
  overlaps.pendingPass = true;
  btVector3 lo, hi;
  sphere.getAabb(probe.getWorldTransform(), lo, hi);
  for (const PendingShape& p : pending) {
    // The cheap box test comes first, so the exact pair test runs only for pending shapes near the
    // sphere.
    if (!Wanted(p.collider, layerMask, queriesHitTriggers_) ||
        !TestAabbAgainstAabb2(lo, hi, p.aabbMin, p.aabbMax))
      continue;
    PendingObject shape(p);
    m.world.contactPairTest(&probe, &shape.object, overlaps);
  }
  gActivePhysics = nullptr;
  return overlaps.found;
}

Bounds PhysicsWorld::BoundsOf(const Collider& collider) {
  ColliderBinding* c = collider.binding_;
  PendingShape now;
  // A pending pose wins, so bounds follow a moved or rescaled collider before the next Sync.
  if (c && impl_->PendingOf(*c, now)) return {FromBt(now.aabbMin), FromBt(now.aabbMax)};
  btVector3 lo = ToBt(collider.transform().position()), hi = lo;
  if (c && c->object) {
    c->shape->getAabb(c->object->getWorldTransform(), lo, hi);
  } else if (c && c->inBody) {
    // A collider inside a body has no object of its own; its world pose is the body's pose times
    // the child's local one. If no child matches, the box stays a point at the transform's
    // position.
    btCompoundShape& compound = c->inBody->compound;
    for (int i = 0; i < compound.getNumChildShapes(); ++i)
      if (compound.getChildShape(i) == c->shape.get())
        c->shape->getAabb(c->inBody->body->getWorldTransform() * compound.getChildTransform(i), lo,
                          hi);
  } else {
    // A collider with no binding, such as a disabled one, gets a box of zero size.
    Vector3 p = collider.transform().position();
    return {p, p};
  }
  return {FromBt(lo), FromBt(hi)};
}

void PhysicsWorld::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
  if (!ValidLayer(layerA) || !ValidLayer(layerB)) return;
  auto& meets = impl_->layerMeets;
  uint32_t bitA = 1u << layerA, bitB = 1u << layerB;
  if (ignore) {
    // Both rows are written to keep the matrix symmetric. For layers 3 and 5, row 3 loses bit 5
    // and row 5 loses bit 3, and RefreshLayers receives 8 | 32 = 40.
    meets[layerA] &= ~bitB;
    meets[layerB] &= ~bitA;
  } else {
    meets[layerA] |= bitB;
    meets[layerB] |= bitA;
  }
  impl_->RefreshLayers(bitA | bitB);
}

bool PhysicsWorld::GetIgnoreLayerCollision(int layerA, int layerB) const {
  if (!ValidLayer(layerA) || !ValidLayer(layerB)) return false;
  // One row is enough because IgnoreLayerCollision writes both. An invalid layer reads as not
  // ignored.
  return (impl_->layerMeets[layerA] & (1u << layerB)) == 0;
}

}  // namespace sprint
