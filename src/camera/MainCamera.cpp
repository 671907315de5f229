#include "camera/MainCamera.h"

#include "platform/render/Camera.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Transform.h"

namespace sprint {

Transform* MainCameraTransform() {
  if (Camera* camera = Camera::main()) return &camera->transform();
  // A scene without a camera component yet (headless tests) still names its camera by tag.
  Engine* engine = Engine::Current();
  if (!engine) return nullptr;
  for (const auto& object : engine->objects())
    if (object->activeInHierarchy() && object->CompareTag("MainCamera"))
      return &object->transform();
  return nullptr;
}

}  // namespace sprint
