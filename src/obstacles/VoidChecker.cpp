/*
 * Calls OnDying on the Character found on or above an entering collider, provided that collider's
 * object is tagged Player.
 */
#include "obstacles/VoidChecker.h"

#include "platform/physics/Collider.h"
#include "platform/scene/GameObject.h"
#include "racers/Character.h"

namespace sprint {

void VoidChecker::OnTriggerEnter(Collider& other) {
  if (!other.gameObject().CompareTag("Player")) return;
  if (auto* racer = other.GetComponentInParent<Character>()) racer->OnDying();
}

}  // namespace sprint
