/*
 * Builds the column-major matrices that place objects and cameras and project the view; ViewMatrix
 * inverts a unit-scale TrsMatrix, so cameras and objects share one rotation convention.
 */
#include "platform/render/RenderMath.h"

#include <cmath>

#include "platform/math/Mathf.h"
#include "platform/scene/Transform.h"

namespace sprint {

glm::mat4 TrsMatrix(Vector3 position, Quaternion rotation, Vector3 scale) {
  Vector3 x = rotation * Vector3::right() * scale.x;
  Vector3 y = rotation * Vector3::up() * scale.y;
  Vector3 z = rotation * Vector3::forward() * scale.z;
  return glm::mat4(glm::vec4(ToGlm(x), 0), glm::vec4(ToGlm(y), 0), glm::vec4(ToGlm(z), 0),
                   glm::vec4(ToGlm(position), 1));
}

glm::mat4 LocalToWorld(const Transform& transform) {
  return transform.localToWorldMatrix();
}

glm::mat4 PerspectiveLeftHanded(float fovDegrees, float aspect, float nearPlane, float farPlane) {
  float f = 1.f / std::tan(0.5f * fovDegrees * Mathf::Deg2Rad);
  glm::mat4 p(0.f);
  p[0][0] = f / aspect;
  p[1][1] = f;
  // With w = z, depth maps near to -1 and far to 1: near 1 and far 3 give 2 and -3, so z = 3
  // yields (6 - 3) / 3 = 1.
  p[2][2] = (farPlane + nearPlane) / (farPlane - nearPlane);
  p[2][3] = 1;  // w = view z
  p[3][2] = -2 * farPlane * nearPlane / (farPlane - nearPlane);
  return p;
}

glm::mat4 ViewMatrix(Vector3 position, Quaternion rotation) {
  return glm::inverse(TrsMatrix(position, rotation, Vector3::one()));
}

}  // namespace sprint
