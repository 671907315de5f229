/*
 * Blends two animated values by the kind the first one holds; kinds that differ, like flags, have
 * no in-between and switch from a to b at t = 0.5.
 */
#include "platform/animation/AnimValue.h"

namespace sprint {

AnimValue BlendAnimValues(const AnimValue& a, const AnimValue& b, float t) {
  if (a.index() != b.index()) return t < 0.5f ? a : b;
  // The kinds match from here on, so std::get on b cannot throw.
  if (auto* fa = std::get_if<float>(&a)) return *fa + (std::get<float>(b) - *fa) * t;
  if (auto* va = std::get_if<Vector3>(&a))
    return Vector3::LerpUnclamped(*va, std::get<Vector3>(b), t);
  if (auto* qa = std::get_if<Quaternion>(&a))
    return Quaternion::Slerp(*qa, std::get<Quaternion>(b), t);
  if (auto* ca = std::get_if<Color>(&a)) return Color::Lerp(*ca, std::get<Color>(b), t);
  return t < 0.5f ? a : b;
}

}  // namespace sprint
