#pragma once
// An AI racer (ids 1-4). It wants to run or to stand (a two-state decision): it stops a random
// moment after the watcher starts turning, runs again when the watcher turns back, and decides
// anew every few seconds and whenever it enters or leaves an obstacle's danger zone, with fixed
// odds that sometimes make it run while the watcher looks. In the "ai_teleport" group it is
// moved up when it falls far behind the player.
#include <vector>

#include "racers/Character.h"

namespace sprint {

class Hazard;

enum class AIState { Moving = 0, Stopping = 1 };

class AIController : public Character {
 public:
  // A racer this far behind the player (units) for longer than kTeleportDelay is moved up to
  // kTeleportGap behind it.
  static constexpr float kTeleportDistance = 10;
  static constexpr float kTeleportDelay = 2;
  static constexpr float kTeleportGap = 8;

  AIState currentState = AIState::Stopping;
  float timeBeforeStateSwitching = 5;
  float currentTimeBeforeStateSwitching = 0;
  bool usingAI = true;
  // Zones the racer is in; only compared and counted, never dereferenced.
  std::vector<Hazard*> hazardsToRunFrom;
  std::vector<Hazard*> hazardsToStopFrom;
  Ref<Transform> playerControllerTransform;
  float timeSinceBehindPlayer = 0;

  // Called by spawning before the racer's first activation.
  void InitAIController(GameObject* nameTag, Transform* playerTransform);
  void AddHazardToRunFrom(Hazard* hazard);
  void AddHazardToStopFrom(Hazard* hazard);
  void RevoveHazardToRunFrom(Hazard* hazard);
  void RevoveHazardToStopFrom(Hazard* hazard);
  // The decision table; also resets the decision timer.
  void SelectNewState();

  void Awake() override;
  void Update() override;
  void OnGameStarting(const GameStartedEvent& e) override;
  void OnGameEnding(const GameFinishedEvent& e) override;
  void OnCounterTurning(const CounterIsTurningEvent& e) override;
  void ActivateCharacter() override;

 private:
  void CatchUpWithPlayer();
  void UpdateMovingState();
  Routine WaitBeforeStopping();
  Routine WaitBeforeMoving();
};

}  // namespace sprint
