/*
 * Forwards each static call to the world that PhysicsWorld::Current returns and supplies an answer
 * when there is none. No state is kept here, so settings live and die with that world. Ray casts,
 * overlaps and touch lists pass false to Current, while the settings calls use its default
 * argument. Without a world, queries come back false or empty and setters do nothing.
 */
#include "platform/physics/Physics.h"

#include "platform/physics/PhysicsWorld.h"

namespace sprint {

bool Physics::Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance,
                      int layerMask) {
  PhysicsWorld* world = PhysicsWorld::Current(false);
  // With no world the result is false and hit is left as the caller passed it.
  return world && world->Raycast(origin, direction, &hit, maxDistance, layerMask);
}

bool Physics::Raycast(Vector3 origin, Vector3 direction, float maxDistance, int layerMask) {
  PhysicsWorld* world = PhysicsWorld::Current(false);
  // The null hit asks only whether something was struck.
  return world && world->Raycast(origin, direction, nullptr, maxDistance, layerMask);
}

std::vector<Collider*> Physics::OverlapSphere(Vector3 center, float radius, int layerMask) {
  PhysicsWorld* world = PhysicsWorld::Current(false);
  return world ? world->OverlapSphere(center, radius, layerMask) : std::vector<Collider*>{};
}

std::vector<ContactTouch> Physics::TouchesOf(const Rigidbody& body) {
  PhysicsWorld* world = PhysicsWorld::Current(false);
  return world ? world->TouchesOf(body) : std::vector<ContactTouch>{};
}

void Physics::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
  if (PhysicsWorld* world = PhysicsWorld::Current())
    world->IgnoreLayerCollision(layerA, layerB, ignore);
}

bool Physics::GetIgnoreLayerCollision(int layerA, int layerB) {
  PhysicsWorld* world = PhysicsWorld::Current();
  return world && world->GetIgnoreLayerCollision(layerA, layerB);
}

bool Physics::queriesHitTriggers() {
  PhysicsWorld* world = PhysicsWorld::Current();
  return world && world->queriesHitTriggers();
}

void Physics::SetQueriesHitTriggers(bool on) {
  if (PhysicsWorld* world = PhysicsWorld::Current()) world->SetQueriesHitTriggers(on);
}

Vector3 Physics::gravity() {
  PhysicsWorld* world = PhysicsWorld::Current();
  // The fallback equals the gravity a new world starts with, so callers read the same value before
  // and after one exists.
  return world ? world->gravity() : Vector3{0, -9.81f, 0};
}

void Physics::SetGravity(Vector3 gravity) {
  if (PhysicsWorld* world = PhysicsWorld::Current()) world->SetGravity(gravity);
}

}  // namespace sprint
