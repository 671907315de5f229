#pragma once
// Hands a pooled effect back (by switching it off) once its particles are gone.
#include "platform/particles/ParticleSystem.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"

namespace sprint {

class ReturnToPoolWhenDone : public Behaviour {
 public:
  void Update() override {
    auto* fx = GetComponent<ParticleSystem>();
    if (!fx || !fx->IsAlive()) gameObject().SetActive(false);
  }
};

}  // namespace sprint
