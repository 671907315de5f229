/*
 * Builds ready-made colliders in the current scene, with an optional body, and counts the
 * callbacks they receive, so that a test can set up a scene in a few lines and read the result
 * after stepping.
 */
#pragma once
// Small builders for physics tests: boxes, spheres and capsules with or without bodies, and a
// component that records the contact callbacks it receives.
#include <string>
#include <vector>

#include "TestEngine.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/scene/Transform.h"

namespace sprint::test {

// None leaves the object with a collider but no Rigidbody.
enum class BodyKind { None, Dynamic, Kinematic };

struct ContactRecorder : Behaviour {
  int enters = 0, exits = 0, collisions = 0;
  // Set by both enter and exit; it does not keep the collider alive.
  Collider* lastOther = nullptr;
  Collision lastCollision;
  void OnTriggerEnter(Collider& other) override {
    ++enters;
    lastOther = &other;
  }
  void OnTriggerExit(Collider& other) override {
    ++exits;
    lastOther = &other;
  }
  void OnCollisionEnter(const Collision& collision) override {
    ++collisions;
    // Kept as a copy, so it can be read after the callback has returned.
    lastCollision = collision;
  }
};

inline Rigidbody* AddBody(GameObject* go, BodyKind kind, bool gravity = true) {
  if (kind == BodyKind::None) return nullptr;
  auto* rb = go->AddComponent<Rigidbody>();
  rb->SetKinematic(kind == BodyKind::Kinematic);
  rb->SetUseGravity(gravity);
  return rb;
}

// The size is the full extent, not half of it. Gravity cannot be chosen here, so a dynamic box
// falls.
inline GameObject* Box(const std::string& name, Vector3 position, Vector3 size,
                       BodyKind kind = BodyKind::None, bool trigger = false, int layer = 0,
                       Transform* parent = nullptr) {
  GameObject* go = GameObject::Create(name, parent);
  go->SetLayer(layer);
  go->transform().SetPosition(position);
  auto* box = go->AddComponent<BoxCollider>();
  box->SetSize(size);
  box->SetTrigger(trigger);
  AddBody(go, kind);
  return go;
}

// Mind the flag after the body kind: here it is gravity, while in Box it is trigger. A ball is
// left solid.
inline GameObject* Ball(const std::string& name, Vector3 position, float radius,
                        BodyKind kind = BodyKind::Dynamic, bool gravity = true, int layer = 0) {
  GameObject* go = GameObject::Create(name);
  go->SetLayer(layer);
  go->transform().SetPosition(position);
  go->AddComponent<SphereCollider>()->SetRadius(radius);
  AddBody(go, kind, gravity);
  return go;
}

inline GameObject* Ground(float top = 0, int layer = 0) {
  // The box is 1 high, so its centre lies half a unit below the wanted top: top = 0 gives y =
  // -0.5.
  return Box("Ground", {0, top - 0.5f, 0}, {40, 1, 40}, BodyKind::None, false, layer);
}

}  // namespace sprint::test
