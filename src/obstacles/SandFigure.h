#pragma once
// A sand sculpture beside or on the course: a racer that runs into it bursts it into a cloud of
// sand (a pooled "SandHit" effect in the sand's colour) and it is gone for the rest of the race.
// The racer is not affected.
#include "platform/render/Material.h"
#include "platform/scene/Component.h"

namespace sprint {

class Pool;

class SandFigure : public Behaviour {
 public:
  Pool* pool = nullptr;
  MaterialPtr sandMaterial;

  void Start() override;
  void OnCollisionEnter(const Collision& collision) override;
};

}  // namespace sprint
