#pragma once
// Plain values shared by the physics components, the world and game code: force modes,
// constraint flags, contact records and ray hits.
#include <vector>

#include "platform/math/Vector3.h"

namespace sprint {

class Collider;
class Rigidbody;
class GameObject;
class Transform;

enum class ForceMode {
  Force,           // mass-scaled, over one physics step
  Acceleration,    // over one physics step, mass ignored
  Impulse,         // mass-scaled, at once
  VelocityChange,  // at once, mass ignored
};

enum RigidbodyConstraints : int {
  None = 0,
  FreezePositionX = 2,
  FreezePositionY = 4,
  FreezePositionZ = 8,
  FreezeRotationX = 16,
  FreezeRotationY = 32,
  FreezeRotationZ = 64,
  FreezePosition = 14,
  FreezeRotation = 112,
  FreezeAll = 126,
};

struct ContactPoint {
  Vector3 point;
  Vector3 normal;  // points from the other collider towards the receiver
  float separation = 0;
};

// What the receiver of OnCollisionEnter met. gameObject and transform are the other body's when
// the other collider belongs to one, else the other collider's own.
struct Collision {
  Collider* collider = nullptr;
  Rigidbody* rigidbody = nullptr;
  GameObject* gameObject = nullptr;
  Transform* transform = nullptr;
  std::vector<ContactPoint> contacts;
  Vector3 relativeVelocity;  // the other side's velocity minus the receiver's
};

// A pair that touches after the last step, seen from one body: which of the body's colliders
// touches which other collider, and for a solid pair the Collision as the other side's
// OnCollisionEnter was told it (about the body), with this step's contact points.
struct ContactTouch {
  Collider* own = nullptr;
  Collider* other = nullptr;
  bool trigger = false;
  Collision seenByOther;
};

struct RaycastHit {
  Collider* collider = nullptr;
  Vector3 point;
  Vector3 normal;
  float distance = 0;
  Rigidbody* rigidbody = nullptr;
  Transform* transform = nullptr;
};

// World-space axis-aligned box.
struct Bounds {
  Vector3 min;
  Vector3 max;
  Vector3 center() const { return (min + max) * 0.5f; }
  Vector3 size() const { return max - min; }
  bool Contains(Vector3 p) const {
    return p.x >= min.x && p.y >= min.y && p.z >= min.z && p.x <= max.x && p.y <= max.y &&
           p.z <= max.z;
  }
};

}  // namespace sprint
