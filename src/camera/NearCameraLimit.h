#pragma once
// Keeps a text that floats in the world facing the camera (a racer's name tag) at a sensible size
// on screen when its racer comes close to the camera: nearer than `fullSizeDistance` it shrinks
// with its distance, so it stays as large as it looks from there, and from `fadeDistance` on it
// fades out, gone at `hiddenDistance`, so that a racer right in front of the lens does not hide
// the course behind its tag. Farther away nothing changes: distant tags keep their size in the
// world and read as they always have. Distances are along the camera's view. Add it after the
// FollowTarget that places the object, so it measures this frame's placement.
#include "platform/math/Vector3.h"
#include "platform/scene/Component.h"

namespace sprint {

class CanvasGroup;

class NearCameraLimit : public Behaviour {
 public:
  float fullSizeDistance = 5;      // metres: nearer, the object shrinks with its distance
  float fadeDistance = 3;          // metres: nearer, it fades
  float hiddenDistance = 1.5f;     // metres: nearer, it is fully transparent
  Ref<Transform> cameraTransform;  // the main camera, taken when there is one

  void Awake() override;
  void LateUpdate() override;

  // The scale (a share of the object's own) and the opacity at `distance` metres.
  float ScaleAt(float distance) const;
  float AlphaAt(float distance) const;

 private:
  Vector3 ownScale_;
  Ref<CanvasGroup> group_;
};

}  // namespace sprint
