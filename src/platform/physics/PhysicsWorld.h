#pragma once
// The simulated world: one Bullet dynamics world stepped once per fixed step (after the
// components' FixedUpdate), followed by the trigger and collision callbacks. Created on demand
// by the first physics component. Game code goes through the static Physics front door.
#include <cmath>
#include <memory>
#include <vector>

#include "platform/physics/PhysicsTypes.h"
#include "platform/scene/EngineSystem.h"
#include "platform/scene/Transform.h"

namespace sprint {

class PhysicsWorld : public EngineSystem, public TransformWatcher {
 public:
  PhysicsWorld();
  ~PhysicsWorld() override;

  // The current engine's world; created when asked for and missing.
  static PhysicsWorld* Current(bool create = true);

  void OnFixedStep(float fixedDeltaTime) override;

  Vector3 gravity() const;
  void SetGravity(Vector3 gravity);
  void IgnoreLayerCollision(int layerA, int layerB, bool ignore);
  bool GetIgnoreLayerCollision(int layerA, int layerB) const;
  bool queriesHitTriggers() const { return queriesHitTriggers_; }
  void SetQueriesHitTriggers(bool on) { queriesHitTriggers_ = on; }

  bool Raycast(Vector3 origin, Vector3 direction, RaycastHit* hit, float maxDistance,
               int layerMask);
  std::vector<Collider*> OverlapSphere(Vector3 center, float radius, int layerMask);

  // Once emptied, the world starts the next things registered in a new Bullet world (the same
  // gravity and layer matrix), so that a scene plays the same whatever the world held before.
  // Off: it goes on in the one it has (replaying a race recorded by a game that did so).
  bool startsAfreshWhenEmpty = true;

  // Brings the simulation up to date with the components (new, changed and moved ones).
  // Runs before every step. Queries see the components as they are without it: they never
  // change the simulation, so a race plays the same whoever looks at it.
  void Sync();
  size_t touchingPairCount() const;
  // The pairs of the body's colliders that touched in the last step (entered and not left).
  std::vector<ContactTouch> TouchesOf(const Rigidbody& body);
  size_t bodyCount() const;
  size_t colliderCount() const;
  // Bodies and colliders changed since the last sync: all that the next sync and query look at.
  size_t changedCount() const;

  // Component side.
  void Register(Rigidbody* body);
  void Unregister(Rigidbody* body);
  void MarkChanged(Rigidbody* body);
  void Register(Collider* collider);
  void Unregister(Collider* collider);
  void MarkChanged(Collider* collider);
  Bounds BoundsOf(const Collider& collider);
  // The nearest body in the world up the parents of a transform, or null.
  static Rigidbody* OwningBody(const Transform& transform);

  // The Bullet side; defined in internal/, seen only by the physics sources.
  struct Impl;

  // The transforms of registered components are watched: what moves joins the changed lists
  // that the next sync and query read, so neither walks the whole world.
  void OnTransformChanged(Transform& transform) override;

 private:
  void Watch(Transform& transform);
  void Unwatch(Transform& transform);
  void StartAfreshIfEmpty();
  std::unique_ptr<Impl> impl_;
  bool queriesHitTriggers_ = false;
};

}  // namespace sprint
