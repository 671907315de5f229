/*
 * Connects a collider's life cycle to the physics world and turns its dimensions into Bullet
 * shapes. Enabling registers the collider and disabling unregisters it; in between, setters report
 * through ShapeChanged, which reaches the world only while a binding exists. The CreateShape
 * overrides read the current fields, so changes made while unregistered need no replay.
 */
#include "platform/physics/Collider.h"

#include <algorithm>

#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/SphereCollider.h"
#include "platform/physics/internal/PhysicsBindings.h"
#include "platform/scene/Transform.h"

namespace sprint {

Collider::~Collider() {
  // A world that goes first clears both pointers, so a collider that outlives it skips this call.
  if (world_ && binding_) world_->Unregister(this);
}

void Collider::Awake() {
  world_ = PhysicsWorld::Current();
}

void Collider::OnEnable() {
  world_ = PhysicsWorld::Current();
  if (world_) world_->Register(this);
}

void Collider::OnDisable() {
  if (world_) world_->Unregister(this);
}

void Collider::SetTrigger(bool trigger) {
  if (trigger_ == trigger) return;
  trigger_ = trigger;
  ShapeChanged();
}

void Collider::SetCenter(Vector3 center) {
  center_ = center;
  ShapeChanged();
}

void Collider::ShapeChanged() {
  if (world_ && binding_) world_->MarkChanged(this);
}

Rigidbody* Collider::attachedRigidbody() const {
  return PhysicsWorld::OwningBody(transform());
}

Bounds Collider::bounds() const {
  if (!world_ || !binding_) {
    Vector3 p = transform().position();
    return {p, p};
  }
  return world_->BoundsOf(*this);
}

// --- shapes: dimensions with the transform's scale baked in ---

std::unique_ptr<btCollisionShape> BoxCollider::CreateShape(Vector3 s) const {
  // Bullet takes half extents: size 2 at scale 3 gives 3. The floor below keeps a flat box from
  // having zero thickness.
  Vector3 half = Vector3::Scale(size_, s) * 0.5f;
  return std::make_unique<btBoxShape>(
      btVector3(std::max(half.x, 1e-4f), std::max(half.y, 1e-4f), std::max(half.z, 1e-4f)));
}

std::unique_ptr<btCollisionShape> SphereCollider::CreateShape(Vector3 s) const {
  // A sphere cannot stretch, so the largest axis wins: radius 0.5 at scale (1, 2, 3) gives 1.5.
  return std::make_unique<btSphereShape>(std::max(radius_ * std::max({s.x, s.y, s.z}), 1e-4f));
}

std::unique_ptr<btCollisionShape> CapsuleCollider::CreateShape(Vector3 s) const {
  float along = s[direction_];
  float across = direction_ == 0   ? std::max(s.y, s.z)
                 : direction_ == 1 ? std::max(s.x, s.z)
                                   : std::max(s.x, s.y);
  float r = std::max(radius_ * across, 1e-4f);
  // Radius 0.5 and height 2 leave a cylinder of 1; a height below the diameter leaves 0, a plain
  // sphere.
  float cylinder = std::max(height_ * along - 2 * r, 0.f);  // Bullet's height leaves out the caps
  if (direction_ == 0) return std::make_unique<btCapsuleShapeX>(r, cylinder);
  if (direction_ == 2) return std::make_unique<btCapsuleShapeZ>(r, cylinder);
  return std::make_unique<btCapsuleShape>(r, cylinder);
}

}  // namespace sprint
