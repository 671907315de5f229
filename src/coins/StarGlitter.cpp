/*
 * Moves a star from where it stood at Init to its destination and reports the arrival. OnEnable
 * starts the particles; Update ends the flight by disabling the component.
 */
#include "coins/StarGlitter.h"

#include <algorithm>

#include "events/GameEvents.h"
#include "platform/Time.h"
#include "platform/events/EventManager.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/scene/Transform.h"

namespace sprint {

void StarGlitter::OnEnable() {
  if (particles) particles->Play();
}

void StarGlitter::Init(Vector3 position, int index) {
  starIndex = index;
  startingPosition = transform().position();
  destination = position;
  currentT = 0;
}

void StarGlitter::Update() {
  currentT += Time::deltaTime() / timeToReachDestination;
  transform().SetPosition(Vector3::Lerp(startingPosition, destination, std::min(currentT, 1.f)));
  if (currentT <= 1) return;
  if (particles) particles->Stop();
  if (EventManager* bus = EventManager::Instance()) bus->QueueEvent(StarTouchedUIEvent(starIndex));
  // Stops further updates, so the event is queued once per flight. Init does not enable the
  // component again.
  SetEnabled(false);
}

}  // namespace sprint
