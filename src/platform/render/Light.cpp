/*
 * Packs a light's current settings and pose into the LightItem that the render device reads.
 */
#include "platform/render/Light.h"

#include <algorithm>
#include <cmath>

#include "platform/math/Mathf.h"
#include "platform/render/RenderMath.h"
#include "platform/scene/Transform.h"

namespace sprint {

LightItem Light::ToItem() const {
  LightItem item;
  item.type = static_cast<int>(type);
  item.position = ToGlm(transform().position());
  item.direction = ToGlm(transform().forward());
  item.color = glm::vec3(color.r, color.g, color.b) * intensity;
  item.range = std::max(range, 0.01f);
  // A spotAngle of 30 gives an outer edge 15 degrees off the axis and an inner one at 12, both
  // stored as cosines.
  float half = 0.5f * std::clamp(spotAngle, 1.f, 179.f) * Mathf::Deg2Rad;
  item.cosOuter = std::cos(half);
  item.cosInner = std::cos(half * 0.8f);
  return item;
}

}  // namespace sprint
