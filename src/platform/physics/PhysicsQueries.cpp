// Ray casts, overlap queries, bounds and the layer matrix.
#include <algorithm>

#include "platform/Log.h"
#include "platform/Transform.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/internal/PhysicsWorldImpl.h"

namespace sprint {

using namespace physics_detail;

namespace {

constexpr float kLongestRay = 1e5f;  // Bullet needs a finite end point

bool Wanted(const Collider* c, int layerMask, bool hitTriggers) {
  return c && (layerMask & (1 << c->gameObject().layer())) && (hitTriggers || !c->isTrigger());
}

bool ObjectWanted(const btBroadphaseProxy* proxy, int layerMask, bool hitTriggers) {
  auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
  auto* info = static_cast<const ProxyInfo*>(object->getUserPointer());
  return info && (info->layerBits & static_cast<uint32_t>(layerMask)) &&
         (hitTriggers || !info->trigger);
}

struct NearestRay : btCollisionWorld::ClosestRayResultCallback {
  NearestRay(const btVector3& from, const btVector3& to, int mask, bool triggers)
      : ClosestRayResultCallback(from, to), layerMask(mask), hitTriggers(triggers) {}
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    return ObjectWanted(proxy, layerMask, hitTriggers);
  }
  btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorld) override {
    int child = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : -1;
    Collider* c = ResolveCollider(result.m_collisionObject, child);
    if (!Wanted(c, layerMask, hitTriggers)) return m_closestHitFraction;
    collider = c;
    return ClosestRayResultCallback::addSingleResult(result, normalInWorld);
  }
  int layerMask;
  bool hitTriggers;
  Collider* collider = nullptr;
};

struct Overlaps : btCollisionWorld::ContactResultCallback {
  Overlaps(const btCollisionObject* probe, int mask, bool triggers)
      : probe(probe), layerMask(mask), hitTriggers(triggers) {}
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    return ObjectWanted(proxy, layerMask, hitTriggers);
  }
  btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int index0,
                           const btCollisionObjectWrapper* w1, int, int index1) override {
    if (cp.getDistance() > 0) return 0;
    bool probeFirst = w0->getCollisionObject() == probe;
    Collider* c = probeFirst ? ResolveCollider(w1->getCollisionObject(), index1)
                             : ResolveCollider(w0->getCollisionObject(), index0);
    if (Wanted(c, layerMask, hitTriggers) &&
        std::find(found.begin(), found.end(), c) == found.end())
      found.push_back(c);
    return 0;
  }
  const btCollisionObject* probe;
  int layerMask;
  bool hitTriggers;
  std::vector<Collider*> found;
};

bool ValidLayer(int layer) {
  if (layer >= 0 && layer < 32) return true;
  Log::Warning("physics layer " + std::to_string(layer) + " is outside 0-31");
  return false;
}

}  // namespace

bool PhysicsWorld::Raycast(Vector3 origin, Vector3 direction, RaycastHit* hit, float maxDistance,
                           int layerMask) {
  Vector3 dir = Vector3::Normalize(direction);
  if (dir == Vector3::zero() || !(maxDistance > 0)) return false;
  float length = std::min(maxDistance, kLongestRay);
  Sync();
  btVector3 from = ToBt(origin);
  btVector3 to = ToBt(origin + dir * length);
  NearestRay ray(from, to, layerMask, queriesHitTriggers_);
  gActivePhysics = impl_.get();
  impl_->world.rayTest(from, to, ray);
  gActivePhysics = nullptr;
  if (!ray.hasHit() || !ray.collider) return false;
  if (hit) {
    Collider* c = ray.collider;
    hit->collider = c;
    hit->point = FromBt(ray.m_hitPointWorld);
    hit->normal = Vector3::Normalize(FromBt(ray.m_hitNormalWorld));
    hit->distance = ray.m_closestHitFraction * length;
    hit->rigidbody = c->attachedRigidbody();
    hit->transform = hit->rigidbody ? &hit->rigidbody->transform() : &c->transform();
  }
  return true;
}

std::vector<Collider*> PhysicsWorld::OverlapSphere(Vector3 center, float radius, int layerMask) {
  if (!(radius >= 0)) return {};
  Sync();
  btSphereShape sphere(std::max(radius, 1e-4f));
  btCollisionObject probe;
  probe.setCollisionShape(&sphere);
  probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBt(center)));
  Overlaps overlaps(&probe, layerMask, queriesHitTriggers_);
  gActivePhysics = impl_.get();
  impl_->world.contactTest(&probe, overlaps);
  gActivePhysics = nullptr;
  return overlaps.found;
}

Bounds PhysicsWorld::BoundsOf(const Collider& collider) {
  Sync();
  ColliderBinding* c = collider.binding_;
  btVector3 lo, hi;
  if (c && c->object) {
    c->shape->getAabb(c->object->getWorldTransform(), lo, hi);
  } else if (c && c->inBody) {
    btCompoundShape& compound = c->inBody->compound;
    for (int i = 0; i < compound.getNumChildShapes(); ++i)
      if (compound.getChildShape(i) == c->shape.get())
        c->shape->getAabb(c->inBody->body->getWorldTransform() * compound.getChildTransform(i), lo,
                          hi);
  } else {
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
  return (impl_->layerMeets[layerA] & (1u << layerB)) == 0;
}

}  // namespace sprint
