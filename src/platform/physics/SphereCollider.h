/*
 * Describes a sphere for Bullet by its radius; changes go through SetRadius, which stores the
 * value first and then reports it.
 */
#pragma once
#include "platform/physics/Collider.h"

namespace sprint {

class SphereCollider : public Collider {
 public:
  float radius() const { return radius_; }
  void SetRadius(float radius) {
    radius_ = radius;
    ShapeChanged();
  }
  std::unique_ptr<btCollisionShape> CreateShape(Vector3 absScale) const override;

 private:
  float radius_ = 0.5f;
};

}  // namespace sprint
