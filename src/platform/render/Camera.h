#pragma once
// A view into the world. The enabled camera on the object tagged "MainCamera" is Camera::main().
// Screen points are in pixels with the origin bottom-left; the screen is the window (or the
// screenshot), 540 x 960 when there is none.
#include <glm/glm.hpp>

#include "platform/math/Color.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "platform/render/Ray.h"
#include "platform/scene/Component.h"

namespace sprint {

class Engine;

class Camera : public Behaviour {
 public:
  enum class ClearFlags { Skybox, SolidColor, DepthOnly };

  float fieldOfView = 60;  // vertical, degrees
  float nearClipPlane = 0.3f;
  float farClipPlane = 500;
  Color backgroundColor = Color::Hex(0x8fd3ff);
  ClearFlags clearFlags = ClearFlags::Skybox;
  int depth = 0;               // cameras draw in increasing depth
  uint32_t cullingMask = ~0u;  // layers this camera draws

  static Camera* main();
  // The first enabled camera tagged "MainCamera" in scene order, looked up afresh.
  static Camera* FindMain(const Engine& engine);

  int pixelWidth() const;
  int pixelHeight() const;
  float aspect() const {
    return static_cast<float>(pixelWidth()) / static_cast<float>(pixelHeight());
  }

  // Pixels (origin bottom-left); z is the distance along the view direction.
  Vector3 WorldToScreenPoint(Vector3 world) const;
  // 0..1 across the view (origin bottom-left); z as above.
  Vector3 WorldToViewportPoint(Vector3 world) const;
  Vector3 ScreenToWorldPoint(Vector3 screen) const;  // z: distance from the camera
  Ray ScreenPointToRay(Vector2 screen) const;
  Ray ViewportPointToRay(Vector2 viewport) const;

  glm::mat4 viewMatrix() const;
  glm::mat4 projectionMatrix() const;

 private:
  // The matrices of the last placement and lens asked about: name tags and the view clearance
  // ask many times a frame for a camera that moves once. The same inputs give the same floats.
  struct ViewCache {
    Vector3 position;
    Quaternion rotation;
    glm::mat4 matrix{1.f};
    bool valid = false;
  };
  struct LensCache {
    float fieldOfView = 0, aspect = 0, nearClipPlane = 0, farClipPlane = 0;
    glm::mat4 matrix{1.f};
    bool valid = false;
  };
  mutable ViewCache view_;
  mutable LensCache lens_;
};

}  // namespace sprint
