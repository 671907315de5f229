#include "watcher/SpotlightLamp.h"

#include <algorithm>
#include <cmath>

#include "platform/math/Mathf.h"
#include "platform/render/Light.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace sprint {

void SpotlightLamp::LateUpdate() {
  if (!lamp || !cone) return;
  bool lit = cone->activeInHierarchy();
  lamp->SetEnabled(lit);
  if (!lit) return;
  Vector3 scale = cone->transform().localScale();
  float length = std::max(2 * scale.y, 0.5f);  // the cone's mesh runs from -1 to 1 along y
  float halfWidth = std::max(scale.x * 0.5f, 0.05f);
  lamp->spotAngle = std::clamp(2 * std::atan2(halfWidth, length) * Mathf::Rad2Deg, 1.f, 120.f);
  // Aim at the middle of the cone, from above the watcher.
  lamp->transform().SetLocalPosition({0, height, 0});
  lamp->transform().SetLocalRotation(Quaternion::LookRotation({0, -height, length * 0.5f}));
  lamp->range = std::sqrt(length * length + height * height) * 1.15f;
}

}  // namespace sprint
