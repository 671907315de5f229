#pragma once
// What the racers, the coins and the sound ask of the race they are in: whether it has begun,
// the screen-shake setting, and a coin the player's racer took. The race controller
// (race/GameManager) is the one that answers; these parts sit below it and reach it through
// this base (Instance is the game scene's controller while it exists, as GameManager's is), so
// they never include the race folder.
#include "platform/scene/Component.h"
#include "platform/scene/InstanceRegistry.h"

namespace sprint {

class RaceStatus : public Behaviour {
 public:
  // The running engine's race controller, as this base.
  static RaceStatus* Instance() { return CurrentInstance<RaceStatus>(); }

  // The start signal has been given (GameStartedEvent heard).
  virtual bool HasRaceStarted() const = 0;
  // The player's screen-shake setting (the player's racer pulses haptics only with it on).
  virtual bool IsUsingScreenshakes() const = 0;
  // The player's racer took a coin on the course.
  virtual void AddCoinToPlayer() = 0;
};

}  // namespace sprint
