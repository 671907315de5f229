#pragma once
// A flat coloured quad lying on the ground (x-z plane of its object): shadows of pickups, marks,
// lanes. Alpha blended over what is below.
#include "platform/math/Color.h"
#include "platform/math/Vector3.h"
#include "platform/render/Texture2D.h"
#include "platform/scene/Component.h"

namespace sprint {

class SpriteRenderer : public Behaviour {
 public:
  Color color = Color::white();
  Vector2 size = {1, 1};       // metres along the object's x and z
  TexturePtr texture;          // optional
  bool round = false;          // a soft-edged disc instead of a square
  float heightOffset = 0.02f;  // lifts the quad off the ground it lies on
};

}  // namespace sprint
