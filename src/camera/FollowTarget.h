#pragma once
// Keeps an object (a racer's name tag, the sneaky bonus text) at a fixed offset from a target in
// the world and, if asked, turns it so that its forward axis points away from the camera, which
// makes text placed in the world read correctly on screen.
#include "platform/math/Vector3.h"
#include "platform/scene/Component.h"

namespace sprint {

class FollowTarget : public Behaviour {
 public:
  Ref<Transform> target;  // none: stand still
  Vector3 offset;
  bool shouldFaceCamera = false;
  Ref<Transform> cameraTransform;  // the main camera, taken when created

  void Awake() override;
  // After the racers and the camera have moved this frame.
  void LateUpdate() override;

  void SetTarget(Transform* newTarget) { target = newTarget; }
};

}  // namespace sprint
