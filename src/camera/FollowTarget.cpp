#include "camera/FollowTarget.h"

#include "camera/MainCamera.h"
#include "platform/scene/Transform.h"

namespace sprint {

void FollowTarget::Awake() {
  if (!cameraTransform) cameraTransform = MainCameraTransform();
}

void FollowTarget::LateUpdate() {
  if (Transform* followed = target.get()) transform().SetPosition(followed->position() + offset);
  if (!shouldFaceCamera) return;
  // A follower made before the camera takes the camera as soon as there is one.
  if (!cameraTransform) cameraTransform = MainCameraTransform();
  Transform* camera = cameraTransform.get();
  if (!camera) return;
  Vector3 away = transform().position() - camera->position();
  if (away.sqrMagnitude() > 0) transform().SetRotation(Quaternion::LookRotation(away));
}

}  // namespace sprint
