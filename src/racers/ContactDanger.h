#pragma once
// Something on the course whose touch knocks a racer out when the contact begins: the contact
// obstacles, the projectiles, a bomb's blast, the void under the course. A racer in its respawn
// protection is spared at that moment and may stay in the contact (a trunk rolling it backwards,
// a blade resting on it); so when the protection ends, the racer hands itself once more to every
// danger it still touches, and the contact counts then.
#include "platform/physics/PhysicsTypes.h"

namespace sprint {

class Character;
class Collider;

class ContactDanger {
 public:
  virtual ~ContactDanger() = default;
  // A solid contact that is still going on; the collision as the entry step was told it.
  virtual void OnStillTouching(const Collision& collision) { (void)collision; }
  // A trigger that the racer's collider is still inside.
  virtual void OnStillInside(Collider& racerCollider) { (void)racerCollider; }

  // Hands the racer to every danger it touches now (after the last physics step), until one of
  // them knocks it out. Does nothing for a racer that is knocked out or still protected.
  static void MeetDangersStillTouched(Character& racer);
};

}  // namespace sprint
