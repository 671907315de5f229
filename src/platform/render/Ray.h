#pragma once
// A half-line in world space: origin and unit direction.
#include "platform/math/Vector3.h"

namespace sprint {

struct Ray {
  Vector3 origin;
  Vector3 direction;
  Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace sprint
