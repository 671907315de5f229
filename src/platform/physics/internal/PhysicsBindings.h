#pragma once
// Private to the physics code: the Bullet objects behind the components, and conversions.
// What a Bullet collision object stands for is its user pointer (a ProxyInfo); the user
// pointer of every collider shape is its Collider.
#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <memory>

#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

namespace sprint {
class Collider;
class Rigidbody;
class Transform;
}  // namespace sprint

namespace sprint::physics_detail {

inline btVector3 ToBt(Vector3 v) {
  return {v.x, v.y, v.z};
}
inline Vector3 FromBt(const btVector3& v) {
  return {v.x(), v.y(), v.z()};
}
inline btQuaternion ToBt(Quaternion q) {
  return {q.x, q.y, q.z, q.w};
}
inline Quaternion FromBt(const btQuaternion& q) {
  return {q.x(), q.y(), q.z(), q.w()};
}

enum class ProxyKind {
  Body,    // a Rigidbody's compound of solid colliders
  Static,  // a collider without a body
  Trigger  // a trigger that belongs to a body and follows it
};

struct ProxyInfo {
  ProxyKind kind = ProxyKind::Static;
  Rigidbody* body = nullptr;     // the body, or the body a trigger belongs to
  Collider* collider = nullptr;  // the collider of a Static or Trigger object
  uint32_t layerBits = 0;        // one bit per layer of the colliders in the object
  bool trigger = false;
  bool dynamic = false;     // a body that is simulated (not kinematic)
  bool queryStale = false;  // changed since the last sync, as of the last query
};

struct BodyBinding {
  Rigidbody* component = nullptr;
  btCompoundShape compound{true, 4};
  std::unique_ptr<btRigidBody> body;
  ProxyInfo info;
  uint64_t writtenVersion = ~uint64_t{0};  // transform version last read or written
  btVector3 velocityBeforeStep{0, 0, 0};   // how fast it came in, for collision reports
  bool changed = true;                     // mass, flags or shape need applying
  bool inWorld = false;
  bool listed = false;  // in the world's list of what changed since the last sync
  size_t index = 0;     // in the world's list
};

struct ColliderBinding {
  Collider* component = nullptr;
  Rigidbody* attached = nullptr;
  bool needsResolve = true;  // find the owning body again
  bool needsBuild = true;    // create the shape and put it in the world
  std::unique_ptr<btCollisionShape> shape;
  std::unique_ptr<btCollisionObject> object;  // Static and Trigger only
  BodyBinding* inBody = nullptr;              // compound child of this body
  ProxyInfo info;
  uint64_t poseVersion = ~uint64_t{0};
  const Transform* parent = nullptr;  // when it changes, the owning body may have too
  Vector3 builtScale;
  int builtLayer = -1;
  // What queries test while the built shape no longer fits (until the next sync builds anew).
  std::unique_ptr<btCollisionShape> queryShape;
  Vector3 queryShapeScale;
  bool listed = false;  // in the world's list of what changed since the last sync
  size_t index = 0;
};

// The world pose of a collider's shape: its transform with the centre offset applied.
btTransform ColliderPose(const Collider& collider);
btTransform TransformPose(const Transform& transform);
// The collider that a contact or ray hit on an object means (child index for compounds).
Collider* ResolveCollider(const btCollisionObject* object, int childIndex);
// Whether two poses are the same up to rounding (a child that did not really move).
bool NearlyEqual(const btTransform& a, const btTransform& b);
Vector3 Abs(Vector3 v);

}  // namespace sprint::physics_detail
