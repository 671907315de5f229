/*
 * Passes a player-tagged collider's fall on to its racer, found through GetComponentInParent, by
 * calling OnDying.
 */
#include "obstacles/VoidChecker.h"

#include "platform/GameObject.h"
#include "platform/physics/Collider.h"
#include "racers/Character.h"

namespace sprint {

void VoidChecker::OnTriggerEnter(Collider& other) {
  if (!other.gameObject().CompareTag("Player")) return;
  if (auto* racer = other.GetComponentInParent<Character>()) racer->OnDying();
}

}  // namespace sprint
