/*
 * Walks the current engine's objects in order and stops at the first match; without an engine the
 * result is null.
 */
#include "camera_input/MainCamera.h"

#include "platform/Engine.h"
#include "platform/Transform.h"

namespace sprint {

Transform* MainCameraTransform() {
  Engine* engine = Engine::Current();
  if (!engine) return nullptr;
  for (const auto& object : engine->objects())
    if (object->activeInHierarchy() && object->CompareTag("MainCamera"))
      return &object->transform();
  return nullptr;
}

}  // namespace sprint
