/*
 * Keeps the full edge lengths of a box and passes every change of them to ShapeChanged in the base
 * class.
 */
#pragma once
#include "platform/physics/Collider.h"

namespace sprint {

class BoxCollider : public Collider {
 public:
  Vector3 size() const { return size_; }
  void SetSize(Vector3 size) {
    size_ = size;
    ShapeChanged();
  }
  std::unique_ptr<btCollisionShape> CreateShape(Vector3 absScale) const override;

 private:
  Vector3 size_ = Vector3::one();
};

}  // namespace sprint
