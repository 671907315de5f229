#pragma once
// A light source: the directional sun (which casts the soft shadows) or a spot light.
#include "platform/math/Color.h"
#include "platform/render/RenderFrame.h"
#include "platform/scene/Component.h"

namespace sprint {

class Light : public Behaviour {
 public:
  enum class Type { Directional, Spot, Point };
  enum class Shadows { None, Soft };

  Type type = Type::Directional;
  Color color = Color::white();
  float intensity = 1;
  float range = 10;                 // spot and point: the light fades to nothing at this distance
  float spotAngle = 30;             // spot: full cone angle, degrees
  Shadows shadows = Shadows::Soft;  // directional only
  float shadowStrength = 0.85f;     // 0: no darkening, 1: shadowed areas get only ambient light

  // What the render device needs of this light, placed where its object is now.
  LightItem ToItem() const;
};

}  // namespace sprint
