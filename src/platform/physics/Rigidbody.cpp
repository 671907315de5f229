/*
 * Keeps a body's settings and motion on the component and passes them on to the physics world.
 * Enabling registers the body; disabling or destroying it unregisters it. Most setters store their
 * value and call Changed, which lists the body for the next Sync. Velocities are read from and
 * written to Bullet once a simulated body exists, and the stored fields until then, while forces
 * gather in two pending sums for the next step.
 */
#include "platform/physics/Rigidbody.h"

#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/internal/PhysicsBindings.h"
#include "platform/scene/Transform.h"

namespace sprint {

using namespace physics_detail;

namespace {

Vector3 Mask(Vector3 v, int flags, int freezeX) {
  // Relies on the flags for x, y and z being neighbouring bits. With FreezePositionX = 2, the flag
  // 4 turns (3, 5, 7) into (3, 0, 7).
  return {flags & freezeX ? 0.f : v.x, flags & (freezeX << 1) ? 0.f : v.y,
          flags & (freezeX << 2) ? 0.f : v.z};
}

btRigidBody* SimulatedBody(BodyBinding* binding) {
  // Null also between registering and the first Sync, when the binding exists but its body is not
  // built.
  return binding ? binding->body.get() : nullptr;
}

}  // namespace

Rigidbody::~Rigidbody() {
  if (world_ && binding_) world_->Unregister(this);
}

void Rigidbody::Awake() {
  world_ = PhysicsWorld::Current();
}

void Rigidbody::OnEnable() {
  world_ = PhysicsWorld::Current();
  if (world_) world_->Register(this);
}

void Rigidbody::OnDisable() {
  if (world_) world_->Unregister(this);
}

void Rigidbody::Changed() {
  if (world_ && binding_) world_->MarkChanged(this);
}

void Rigidbody::SetMass(float mass) {
  // Keeps the mass above zero because AddForce divides by it; NaN ends up at the minimum too.
  mass_ = mass > 0 ? mass : 1e-4f;
  Changed();
}

void Rigidbody::SetDrag(float drag) {
  drag_ = drag > 0 ? drag : 0;
  Changed();
}

void Rigidbody::SetAngularDrag(float drag) {
  angularDrag_ = drag > 0 ? drag : 0;
  Changed();
}

void Rigidbody::SetUseGravity(bool on) {
  useGravity_ = on;
  Changed();
}

void Rigidbody::SetKinematic(bool on) {
  if (kinematic_ == on) return;
  kinematic_ = on;
  // Clears stored, pending and simulated motion alike, so nothing from the old mode carries over.
  velocity_ = angularVelocity_ = Vector3::zero();
  pendingAcceleration_ = pendingVelocityChange_ = Vector3::zero();
  if (btRigidBody* body = SimulatedBody(binding_)) {
    body->setLinearVelocity(btVector3(0, 0, 0));
    body->setAngularVelocity(btVector3(0, 0, 0));
  }
  Changed();
}

Vector3 Rigidbody::velocity() const {
  if (btRigidBody* body = SimulatedBody(binding_)) return FromBt(body->getLinearVelocity());
  return velocity_;
}

void Rigidbody::SetVelocity(Vector3 v) {
  if (kinematic_) return;
  v = Mask(v, constraints_, FreezePositionX);
  if (btRigidBody* body = SimulatedBody(binding_)) {
    body->setLinearVelocity(ToBt(v));
    // A sleeping body would not move with its new velocity until woken.
    body->activate(true);
  } else {
    velocity_ = v;
  }
}

Vector3 Rigidbody::angularVelocity() const {
  if (btRigidBody* body = SimulatedBody(binding_)) return FromBt(body->getAngularVelocity());
  return angularVelocity_;
}

void Rigidbody::SetAngularVelocity(Vector3 w) {
  if (kinematic_) return;
  w = Mask(w, constraints_, FreezeRotationX);
  if (btRigidBody* body = SimulatedBody(binding_)) {
    body->setAngularVelocity(ToBt(w));
    body->activate(true);
  } else {
    angularVelocity_ = w;
  }
}

void Rigidbody::SetConstraints(int flags) {
  // Drops bits outside the six axis flags.
  constraints_ = flags & FreezeAll;
  velocity_ = Mask(velocity_, constraints_, FreezePositionX);
  angularVelocity_ = Mask(angularVelocity_, constraints_, FreezeRotationX);
  Changed();
}

void Rigidbody::AddForce(Vector3 force, ForceMode mode) {
  if (kinematic_) return;
  switch (mode) {
    case ForceMode::Force:
      // Divides by the mass at the time of the call: 10 on a mass of 2 adds 5, whatever SetMass
      // does later.
      pendingAcceleration_ += force / mass_;
      break;
    case ForceMode::Acceleration:
      pendingAcceleration_ += force;
      break;
    case ForceMode::Impulse:
      pendingVelocityChange_ += force / mass_;
      break;
    case ForceMode::VelocityChange:
      pendingVelocityChange_ += force;
      break;
  }
}

Vector3 Rigidbody::position() const {
  return transform().position();
}

Quaternion Rigidbody::rotation() const {
  return transform().rotation();
}

void Rigidbody::MovePosition(Vector3 position) {
  // Bullet's body follows at the next Sync, through the transform's watcher.
  transform().SetPosition(position);
}

void Rigidbody::MoveRotation(Quaternion rotation) {
  transform().SetRotation(rotation);
}

void Rigidbody::WakeUp() {
  if (btRigidBody* body = SimulatedBody(binding_)) body->activate(true);
}

bool Rigidbody::IsSleeping() const {
  btRigidBody* body = SimulatedBody(binding_);
  // Without a simulated body the answer is false.
  return body && !body->isActive();
}

}  // namespace sprint
