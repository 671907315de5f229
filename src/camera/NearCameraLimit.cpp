/*
 * Scales and fades its object by its depth along the camera's view. Awake records the object's own
 * scale and finds or adds the CanvasGroup; LateUpdate then measures the depth and applies ScaleAt
 * and AlphaAt to them.
 */
#include "camera/NearCameraLimit.h"

#include <algorithm>

#include "camera/MainCamera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Graphic.h"

namespace sprint {

void NearCameraLimit::Awake() {
  ownScale_ = transform().localScale();
  group_ = gameObject().GetComponent<CanvasGroup>();
  if (!group_) group_ = gameObject().AddComponent<CanvasGroup>();
  group_->blocksRaycasts = false;
}

// With fullSizeDistance 5, a depth of 2.5 gives 0.5; behind the camera the depth is negative and
// the scale 0.
float NearCameraLimit::ScaleAt(float distance) const {
  if (fullSizeDistance <= 0 || distance >= fullSizeDistance) return 1;
  return std::max(distance, 0.f) / fullSizeDistance;
}

float NearCameraLimit::AlphaAt(float distance) const {
  if (distance >= fadeDistance) return 1;
  if (distance <= hiddenDistance) return 0;
  // Both limits are handled above, so the divisor is positive here: 2.25 between 1.5 and 3 gives
  // 0.5.
  return (distance - hiddenDistance) / (fadeDistance - hiddenDistance);
}

void NearCameraLimit::LateUpdate() {
  if (!cameraTransform) cameraTransform = MainCameraTransform();
  Transform* camera = cameraTransform.get();
  if (!camera) return;
  float distance = Vector3::Dot(transform().position() - camera->position(), camera->forward());
  // Multiplies the recorded scale, not the current one, so the shrinking does not compound.
  Vector3 scale = ownScale_ * ScaleAt(distance);
  // Set only on a change: an unchanged scale keeps the UI's layout and meshes as they are.
  if (transform().localScale() != scale) transform().SetLocalScale(scale);
  float alpha = AlphaAt(distance);
  if (group_ && group_->alpha != alpha) group_->alpha = alpha;
}

}  // namespace sprint
