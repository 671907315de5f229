#pragma once
// Hands a pooled effect back (by switching it off) once its particles are gone.
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/particles/ParticleSystem.h"

namespace sprint {

class ReturnToPoolWhenDone : public Behaviour {
 public:
  void Update() override {
    auto* fx = GetComponent<ParticleSystem>();
    if (!fx || !fx->IsAlive()) gameObject().SetActive(false);
  }
};

}  // namespace sprint
