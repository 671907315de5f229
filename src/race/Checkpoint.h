#pragma once
// The start line of a course section. Every racer that passes it respawns here from then on;
// the player's racer passing it for the first time also closes the analytics of the section
// behind (CheckpointCrossedEvent) and raises the flags. The course's first checkpoint has no
// flags and reports silently.
#include <vector>

#include "platform/scene/Component.h"

namespace sprint {

class Animator;
class Character;
class EventManager;

class Checkpoint : public Behaviour {
 public:
  Ref<EventManager> eventManager;
  std::vector<Character*> alreadyCheckedCharacters;
  bool usingFlags = true;
  std::vector<Ref<Animator>> flagAnimators;  // left, right
  std::vector<Ref<GameObject>> flags;
  Ref<GameObject> line;

  // Level building calls this for the checkpoint of the course's first section.
  void DeactivateCheckpointElements();

  void Start() override;
  void OnTriggerEnter(Collider& other) override;
};

}  // namespace sprint
