#include "platform/audio/SpatialSound.h"

#include <algorithm>
#include <cmath>

namespace sprint {

SpatialMix Spatialise(Vector3 listenerPosition, Quaternion listenerRotation, Vector3 source,
                      const SpatialSettings& settings) {
  Vector3 local = Quaternion::Inverse(listenerRotation) * (source - listenerPosition);
  float distance = local.magnitude();
  SpatialMix mix;
  const float minDistance = std::max(settings.minDistance, 0.01f);
  const float maxDistance = std::max(settings.maxDistance, minDistance + 0.01f);
  if (distance > minDistance) {
    float taperStart = maxDistance - 0.25f * (maxDistance - minDistance);
    float taper = std::clamp((maxDistance - distance) / (maxDistance - taperStart), 0.f, 1.f);
    mix.gain = minDistance / distance * taper;
  }
  // Sideways share of the direction on the listener's horizontal plane; a sound almost at the
  // listener's ear has no clear side, so its pan fades to the centre over the first unit.
  float flat = std::sqrt(local.x * local.x + local.z * local.z);
  if (flat > 1e-4f) {
    float side = local.x / flat;
    mix.pan = std::clamp(side * settings.maxPan * std::min(flat, 1.f), -1.f, 1.f);
  }
  return mix;
}

}  // namespace sprint
