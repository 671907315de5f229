#pragma once
// What knocked the player's racer out when it was not the watcher: the obstacle it last touched
// (its collider or its zone) before the knock-out, or the void beside the course. The recorder
// sits on the racer and hears the racer's own contacts, so no obstacle has to report itself; the
// banner (KnockoutCauseBanner) reads it when the knock-out is announced, a frame after the
// contact has been heard.
#include <string>

#include "platform/scene/Component.h"

namespace sprint {

class Collider;
class Hazard;
struct Collision;

enum class KnockoutCause {
  Obstacle,  // an obstacle without a name of its own
  Hammer,
  FallingRock,
  Fire,
  Bomb,
  Cannonball,
  Trunk,
  Dice,
  BeachBall,
  WreckingBall,
  BoxingGlove,
  Spinner,
  Block,
  Pyramid,
  Water,
  Wind,
  Fall,
  Count
};

// The cause an obstacle stands for (a dangerous one; Obstacle for any other).
KnockoutCause CauseOf(const Hazard& hazard);
// What the banner says, in the language in use: the cause's name, and the line above it.
std::string KnockoutCauseWord(KnockoutCause cause);
std::string KnockedOutWord();

class KnockoutCauseRecorder : public Behaviour {
 public:
  bool hasCause = false;
  KnockoutCause cause = KnockoutCause::Obstacle;

  void OnCollisionEnter(const Collision& collision) override;
  void OnTriggerEnter(Collider& other) override;
  // Read once per knock-out: what the racer touched since the last one.
  KnockoutCause Take();

 private:
  void Touched(Collider* collider);
};

}  // namespace sprint
