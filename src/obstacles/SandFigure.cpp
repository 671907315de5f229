/*
 * Replaces a figure touched by a racer with a pooled particle burst in the figure's colour.
 */
#include "obstacles/SandFigure.h"

#include "platform/particles/ParticleSystem.h"
#include "platform/physics/PhysicsTypes.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Pool.h"
#include "platform/scene/Transform.h"

namespace sprint {

void SandFigure::Start() {
  pool = Pool::Instance();
}

void SandFigure::OnCollisionEnter(const Collision& collision) {
  // A knocked-out racer no longer carries this tag, so its body leaves the figure standing.
  if (!collision.rigidbody || !collision.rigidbody->gameObject().CompareTag("Player")) return;
  if (GameObject* burst = pool ? pool->GetPooledObject("SandHit") : nullptr) {
    burst->transform().SetPosition(transform().position());
    burst->SetActive(true);
    for (ParticleSystem* fx : burst->GetComponentsInChildren<ParticleSystem>()) {
      // Set before Play so that the first particles have the colour; without a material the burst
      // keeps the one it had.
      if (sandMaterial) fx->startColor = sandMaterial->color;
      fx->Play();
    }
  }
  gameObject().SetActive(false);
}

}  // namespace sprint
