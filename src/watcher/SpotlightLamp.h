#pragma once
// The real light of the watcher's spotlight: a spot lamp that follows the painted cone on the
// ground. It is lit only while the cone shows, and its angle and reach follow the cone's width
// and length (the cone's local scale x and y, its tip at the watcher).
#include "platform/scene/Component.h"

namespace sprint {

class Light;

class SpotlightLamp : public Behaviour {
 public:
  Ref<GameObject> cone;
  Ref<Light> lamp;
  float height = 6;  // of the lamp above the cone

  void LateUpdate() override;
};

}  // namespace sprint
