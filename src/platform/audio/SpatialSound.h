#pragma once
// Where a one-shot sound sits for the listener: how loud (distance) and how far left or right
// (direction), from the listener's placement. The listener is the main camera.
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

namespace sprint {

struct SpatialSettings {
  float minDistance = 8;   // full volume up to here (the camera sits this far behind the runner)
  float maxDistance = 90;  // silent from here
  float maxPan = 0.8f;     // never wholly in one ear
};

struct SpatialMix {
  float gain = 1;  // 0-1, multiplies the clip's volume
  float pan = 0;   // -1 left, 0 centre, +1 right
};

// Inverse-distance roll-off past minDistance, tapering to silence over the last quarter before
// maxDistance; the pan follows the sideways direction of the sound seen from the listener.
SpatialMix Spatialise(Vector3 listenerPosition, Quaternion listenerRotation, Vector3 source,
                      const SpatialSettings& settings = {});

}  // namespace sprint
