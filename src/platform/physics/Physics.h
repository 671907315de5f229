#pragma once
// Static front door to the current engine's physics world: ray casts, overlap queries, gravity
// and the layer collision matrix (32 x 32, everything meets everything by default).
#include <cmath>
#include <vector>

#include "platform/physics/LayerMask.h"
#include "platform/physics/PhysicsTypes.h"

namespace sprint {

class Physics {
 public:
  // The nearest non-trigger collider on a masked layer along the ray, within maxDistance.
  static bool Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit,
                      float maxDistance = INFINITY, int layerMask = LayerMask::Everything);
  static bool Raycast(Vector3 origin, Vector3 direction, float maxDistance = INFINITY,
                      int layerMask = LayerMask::Everything);
  // Colliders on masked layers that overlap the sphere, each once.
  static std::vector<Collider*> OverlapSphere(Vector3 center, float radius,
                                              int layerMask = LayerMask::Everything);

  // What the body's colliders touch after the last step: the pairs whose enter was sent and whose
  // exit was not (the body's own colliders left out). Asking changes nothing.
  static std::vector<ContactTouch> TouchesOf(const Rigidbody& body);

  // Pairs of these layers neither collide nor trigger; applied to existing pairs at once, and
  // to queries.
  static void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
  static bool GetIgnoreLayerCollision(int layerA, int layerB);

  // Whether queries report triggers (off by default).
  static bool queriesHitTriggers();
  static void SetQueriesHitTriggers(bool on);

  static Vector3 gravity();
  static void SetGravity(Vector3 gravity);
};

}  // namespace sprint
