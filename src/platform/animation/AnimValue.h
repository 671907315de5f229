#pragma once
// One animated value: a float, a flag, a vector, a rotation or a colour. Keys of a track all hold
// the same kind; blending two values of the same kind interpolates them (slerp for rotations).
#include <variant>

#include "platform/math/Color.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

namespace sprint {

using AnimValue = std::variant<float, bool, Vector3, Quaternion, Color>;

// Interpolates a towards b by t in [0, 1]; flags switch at the half-way mark.
AnimValue BlendAnimValues(const AnimValue& a, const AnimValue& b, float t);

}  // namespace sprint
