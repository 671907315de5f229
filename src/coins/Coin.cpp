/*
 * Narrows a trigger contact down to a racer, then credits the coin, announces it, shows the effect
 * and switches the coin off. Start looks up the race status and the event manager, and the contact
 * goes on without either.
 */
#include "coins/Coin.h"

#include "events/GameEvents.h"
#include "events/RaceStatus.h"
#include "platform/events/EventManager.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/physics/Collider.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Pool.h"
#include "platform/scene/Transform.h"
#include "racers/Character.h"

namespace sprint {

void Coin::Start() {
  gameManager = RaceStatus::Instance();
  eventManager = EventManager::Instance();
}

void Coin::OnTriggerEnter(Collider& other) {
  if (!other.CompareTag("Player")) return;
  Character* racer = other.GetComponent<Character>();
  // The tagged collider may sit on a child of the object that holds the Character.
  if (!racer) racer = other.GetComponentInParent<Character>();
  if (!racer) return;
  const int id = racer->GetPlayerId();
  const Vector3 at = transform().position();
  if (id == 0 && gameManager) gameManager->AddCoinToPlayer();
  if (eventManager) eventManager->QueueEvent(CoinCollectedEvent(id, at));
  if (Pool::Instance()) {
    if (GameObject* effect = Pool::Instance()->GetPooledObject("CoinPickUp")) {
      effect->transform().SetPosition(at);
      effect->SetActive(true);
      if (auto* particles = effect->GetComponent<ParticleSystem>()) particles->Play();
    }
  }
  // The effect is an object of its own, so it plays on after the coin is off.
  gameObject().SetActive(false);
}

}  // namespace sprint
