#pragma once
// Matrix helpers of the renderer (glm, column-major). The world is left-handed: x right, y up,
// z forward; clip space is OpenGL's (-1..1 depth).
#include <glm/glm.hpp>

#include "platform/math/Color.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

namespace sprint {

class Transform;

inline glm::vec3 ToGlm(Vector3 v) {
  return {v.x, v.y, v.z};
}
inline Vector3 FromGlm(glm::vec3 v) {
  return {v.x, v.y, v.z};
}
inline glm::vec4 ToGlm(Color c) {
  return {c.r, c.g, c.b, c.a};
}

// Translation * rotation * scale, the rotation built from the engine's own quaternion maths.
glm::mat4 TrsMatrix(Vector3 position, Quaternion rotation, Vector3 scale);
// The transform's local-to-world matrix through its parent chain (keeps shear of scaled parents).
glm::mat4 LocalToWorld(const Transform& transform);
// Perspective for a camera looking along +z (vertical field of view in degrees).
glm::mat4 PerspectiveLeftHanded(float fovDegrees, float aspect, float nearPlane, float farPlane);
// World-to-view for a camera at position with rotation: view space x right, y up, z forward.
glm::mat4 ViewMatrix(Vector3 position, Quaternion rotation);

}  // namespace sprint
