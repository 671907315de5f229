/*
 * Turns a camera's transform and lens fields into view and projection matrices, and uses these to
 * map points between world, viewport and screen pixels. Both matrices are cached per camera and
 * rebuilt only when an input differs in its bits, so callers may change the public fields freely
 * without telling the cache. The screen functions are thin scalings around the viewport ones.
 */
#include "platform/render/Camera.h"

#include <cstring>

#include "platform/render/RenderMath.h"
#include "platform/render/RenderSystem.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace sprint {

namespace {
// Bit for bit (so -0 and 0 differ, and a cached NaN never matches): the cache must give the
// very floats a fresh computation would.
template <class T>
bool SameBits(const T& a, const T& b) {
  return std::memcmp(&a, &b, sizeof(T)) == 0;
}
}  // namespace

Camera* Camera::FindMain(const Engine& engine) {
  Camera* found = nullptr;
  engine.ForEachObjectOfType<Camera>([&found](Camera* c) {
    // The first match wins; later cameras are still visited but cannot replace it.
    if (!found && c->enabled() && c->CompareTag("MainCamera")) found = c;
  });
  return found;
}

// Null when no engine is current. Without a RenderSystem nothing remembers the answer, so each
// call scans the scene.
Camera* Camera::main() {
  Engine* engine = Engine::Current();
  if (!engine) return nullptr;
  // The renderer remembers the answer until the scene changes (name tags ask every frame).
  if (auto* render = engine->GetSystem<RenderSystem>()) return render->MainCamera();
  return FindMain(*engine);
}

int Camera::pixelWidth() const {
  return RenderSystem::ScreenSize().first;
}
int Camera::pixelHeight() const {
  return RenderSystem::ScreenSize().second;
}

glm::mat4 Camera::viewMatrix() const {
  const Vector3 position = transform().position();
  const Quaternion rotation = transform().rotation();
  if (!view_.valid || !SameBits(view_.position, position) || !SameBits(view_.rotation, rotation)) {
    view_.matrix = ViewMatrix(position, rotation);
    view_.position = position;
    view_.rotation = rotation;
    view_.valid = true;
  }
  return view_.matrix;
}

glm::mat4 Camera::projectionMatrix() const {
  const float ratio = aspect();
  if (!lens_.valid || !SameBits(lens_.fieldOfView, fieldOfView) || !SameBits(lens_.aspect, ratio) ||
      !SameBits(lens_.nearClipPlane, nearClipPlane) ||
      !SameBits(lens_.farClipPlane, farClipPlane)) {
    lens_.matrix = PerspectiveLeftHanded(fieldOfView, ratio, nearClipPlane, farClipPlane);
    // The new matrix is already in lens_.matrix, so this assignment copies it back while recording
    // the inputs it was built from.
    lens_ = {fieldOfView, ratio, nearClipPlane, farClipPlane, lens_.matrix, true};
  }
  return lens_.matrix;
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
  glm::vec4 view = viewMatrix() * glm::vec4(ToGlm(world), 1);
  glm::vec4 clip = projectionMatrix() * view;
  // A point in the camera's own plane has w near 0; the substitute keeps the division finite.
  // After it, -1..1 maps to 0..1: clip.x 2 with w 4 gives 0.75.
  float w = std::abs(clip.w) < 1e-6f ? 1e-6f : clip.w;
  return {(clip.x / w + 1) * 0.5f, (clip.y / w + 1) * 0.5f, view.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
  Vector3 v = WorldToViewportPoint(world);
  return {v.x * static_cast<float>(pixelWidth()), v.y * static_cast<float>(pixelHeight()), v.z};
}

// Unprojects the same viewport point at both ends of clip depth, -1 and 1, and joins them. The ray
// therefore starts on the near plane, not at the camera.
Ray Camera::ViewportPointToRay(Vector2 viewport) const {
  glm::mat4 inverse = glm::inverse(projectionMatrix() * viewMatrix());
  float x = viewport.x * 2 - 1, y = viewport.y * 2 - 1;
  glm::vec4 nearPoint = inverse * glm::vec4(x, y, -1, 1);
  glm::vec4 farPoint = inverse * glm::vec4(x, y, 1, 1);
  Vector3 a = FromGlm(glm::vec3(nearPoint) / nearPoint.w);
  Vector3 b = FromGlm(glm::vec3(farPoint) / farPoint.w);
  return {a, (b - a).normalized()};
}

Ray Camera::ScreenPointToRay(Vector2 screen) const {
  return ViewportPointToRay(
      {screen.x / static_cast<float>(pixelWidth()), screen.y / static_cast<float>(pixelHeight())});
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
  Ray ray = ScreenPointToRay({screen.x, screen.y});
  // z is a depth along the view axis, so step along the ray until that depth is reached.
  float cosine = Vector3::Dot(ray.direction, transform().forward());
  Vector3 eye = transform().position();
  // A ray 60 degrees off the axis has cosine 0.5, so depth 10 needs 20 units along it. The lower
  // limit keeps the divisor above zero.
  return eye + ray.direction * (screen.z / (cosine > 1e-4f ? cosine : 1e-4f));
}

}  // namespace sprint
