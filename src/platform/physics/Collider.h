#pragma once
// Base of the collider shapes. A collider belongs to the nearest Rigidbody up its parents (one
// compound body); without one it is static and follows its transform when code or animation
// moves it. Triggers report OnTriggerEnter/Exit instead of pushing. A collider takes part while
// it is enabled and its object is active.
#include <memory>

#include "platform/physics/PhysicsTypes.h"
#include "platform/scene/Component.h"

class btCollisionShape;

namespace sprint {

class PhysicsWorld;
namespace physics_detail {
struct ColliderBinding;
}

class Collider : public Behaviour {
 public:
  Collider() = default;
  ~Collider() override;

  bool isTrigger() const { return trigger_; }
  void SetTrigger(bool trigger);
  // Offset of the shape in the collider's local space.
  Vector3 center() const { return center_; }
  void SetCenter(Vector3 center);
  Rigidbody* attachedRigidbody() const;
  // Enabled, active and known to the physics world.
  bool inWorld() const { return binding_ != nullptr; }
  // World-space box around the shape (empty at the transform while not in the world).
  Bounds bounds() const;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  // A new Bullet shape of this collider with its transform's scale baked in, centred on the
  // collider's origin.
  virtual std::unique_ptr<btCollisionShape> CreateShape(Vector3 absScale) const = 0;

 protected:
  // Called by the shapes when a dimension changes.
  void ShapeChanged();

 private:
  friend class PhysicsWorld;
  bool trigger_ = false;
  Vector3 center_;
  PhysicsWorld* world_ = nullptr;
  physics_detail::ColliderBinding* binding_ = nullptr;
};

}  // namespace sprint
