/*
 * Turns a racer's trigger contact into a new respawn point, and for player 0 also into a queued
 * event and raised flags. Other colliders are dropped by tag, then by the lack of a Character on
 * the object or its parents. Each racer is remembered on first contact, so a later entry changes
 * nothing.
 */
#include "race/Checkpoint.h"

#include <algorithm>

#include "events/GameEvents.h"
#include "platform/animation/Animator.h"
#include "platform/events/EventManager.h"
#include "platform/physics/Collider.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "racers/Character.h"

namespace sprint {

void Checkpoint::DeactivateCheckpointElements() {
  for (const auto& flag : flags)
    if (flag) flag->SetActive(false);
  if (line) line->SetActive(false);
  // Also changes the later event: CheckpointCrossedEvent then carries true.
  usingFlags = false;
}

void Checkpoint::Start() {
  eventManager = EventManager::Instance();
}

void Checkpoint::OnTriggerEnter(Collider& other) {
  if (!other.CompareTag("Player")) return;
  Character* racer = other.GetComponent<Character>();
  if (!racer) racer = other.GetComponentInParent<Character>();
  if (!racer) return;
  if (std::find(alreadyCheckedCharacters.begin(), alreadyCheckedCharacters.end(), racer) !=
      alreadyCheckedCharacters.end())
    return;
  alreadyCheckedCharacters.push_back(racer);
  racer->ChangeRespawn(transform().position().z);
  if (racer->GetPlayerId() != 0) return;
  if (eventManager) eventManager->QueueEvent(CheckpointCrossedEvent(!usingFlags));
  if (usingFlags) {
    static const char* const kFlagStates[] = {"LeftUp", "RightUp"};
    // Animator 0 plays "LeftUp" and animator 1 "RightUp"; further entries are ignored.
    for (size_t i = 0; i < flagAnimators.size() && i < 2; ++i)
      if (flagAnimators[i]) flagAnimators[i]->Play(kFlagStates[i], 0, 0);
  }
}

}  // namespace sprint
