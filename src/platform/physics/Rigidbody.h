#pragma once
// A simulated body. Every enabled collider on its object or below it (without a nearer body)
// is part of its shape. Dynamic bodies write their pose back to the transform after each
// physics step; writing the transform moves the body (a teleport that keeps the velocity).
// Kinematic bodies follow their transforms and push dynamic ones out of the way.
#include "platform/math/Quaternion.h"
#include "platform/physics/PhysicsTypes.h"
#include "platform/scene/Component.h"

namespace sprint {

class PhysicsWorld;
namespace physics_detail {
struct BodyBinding;
}

class Rigidbody : public Component {
 public:
  Rigidbody() = default;
  ~Rigidbody() override;

  float mass() const { return mass_; }
  void SetMass(float mass);
  // Linear damping per second: velocity shrinks by 1 / (1 + drag * dt) every step.
  float drag() const { return drag_; }
  void SetDrag(float drag);
  float angularDrag() const { return angularDrag_; }
  void SetAngularDrag(float drag);
  bool useGravity() const { return useGravity_; }
  void SetUseGravity(bool on);
  // Switching on, and back off, discards the body's motion.
  bool isKinematic() const { return kinematic_; }
  void SetKinematic(bool on);

  Vector3 velocity() const;
  void SetVelocity(Vector3 v);
  // Radians per second about world axes.
  Vector3 angularVelocity() const;
  void SetAngularVelocity(Vector3 w);
  // RigidbodyConstraints flags.
  int constraints() const { return constraints_; }
  void SetConstraints(int flags);

  // Force and Acceleration act over the next physics step; Impulse and VelocityChange change
  // the velocity at the start of it. Ignored by kinematic bodies.
  void AddForce(Vector3 force, ForceMode mode = ForceMode::Force);

  Vector3 position() const;
  Quaternion rotation() const;
  // Moves the body through its transform (kinematic bodies then push what they meet).
  void MovePosition(Vector3 position);
  void MoveRotation(Quaternion rotation);
  void WakeUp();
  bool IsSleeping() const;
  // Active and known to the physics world.
  bool inWorld() const { return binding_ != nullptr; }

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class PhysicsWorld;
  void Changed();  // settings that need the body rebuilt

  float mass_ = 1;
  float drag_ = 0;
  float angularDrag_ = 0.05f;
  bool useGravity_ = true;
  bool kinematic_ = false;
  int constraints_ = RigidbodyConstraints::None;
  Vector3 velocity_;  // while no simulated body exists
  Vector3 angularVelocity_;
  Vector3 pendingAcceleration_;    // applied over the next step
  Vector3 pendingVelocityChange_;  // applied at the start of the next step
  PhysicsWorld* world_ = nullptr;
  physics_detail::BodyBinding* binding_ = nullptr;
};

}  // namespace sprint
