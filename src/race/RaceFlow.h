#pragma once
// The race controller's field of racers: who races (index = racer id, the player first), who
// leads and follows (the crown), the finishing order and the player's place. GameManager is made
// of it; the level builder hands it the racers, the watcher asks it who leads.
#include <vector>

#include "platform/math/Vector3.h"
#include "platform/scene/Object.h"

namespace sprint {

class Character;
class PlayerController;
class Transform;

class RaceFlow {
 public:
  // The race has begun (GameStartedEvent heard); the player's racer has finished (set once).
  bool gameIsOver = false;
  bool gameHasStarted = false;

  std::vector<Character*> characterScripts;
  Transform* playerTransform = nullptr;
  PlayerController* playerController = nullptr;
  Vector3 playerStartingPosition;
  Ref<Transform> endLineTransform;
  Character* currentBestPlayer = nullptr;
  Character* currentSecondPlayer = nullptr;
  std::vector<Character*> finalPlayerRanking;
  bool playerWon = false;
  int playerRanking = 1;
  // The race ended when the last AI racer finished, with the player's racer still on the course.
  bool endedByRivals = false;
  // Seconds a player still on the course has to finish after the last AI racer, where even the
  // last place would win (the tutorial, bonus levels); elsewhere the race ends at once.
  float rivalsFinishedGrace = 10;

  // Called by racer spawning before the first activation.
  void InitPlayers(const std::vector<Character*>& racers);
  Character* GetCurrentlyFirstPlayer() const { return currentBestPlayer; }
  Character* GetCurrentSecondPlayer() const { return currentSecondPlayer; }
  float GetDistanceRunByPlayer() const;
  // Leader and runner-up by distance run, among the racers still in the race; crown on the leader.
  void SelectCrownWielder(bool isEndGame = false);

 protected:
  // Every AI racer still in this race has crossed the line.
  bool EveryRivalHasFinished() const;
  // Adds a racer that crossed the line to the finishing order (once).
  void AddToFinishingOrder(Character* racer);
  // The racers that had not finished follow the finishing order, by distance run.
  void RankRemainingRacers();
};

}  // namespace sprint
