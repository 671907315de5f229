#include "race/RaceFlow.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "race/PlayerScore.h"
#include "racers/Character.h"
#include "racers/PlayerController.h"

namespace sprint {

namespace {

bool Contains(const std::vector<Character*>& racers, const Character* racer) {
  return std::find(racers.begin(), racers.end(), racer) != racers.end();
}

}  // namespace

void RaceFlow::InitPlayers(const std::vector<Character*>& racers) {
  characterScripts.insert(characterScripts.end(), racers.begin(), racers.end());
  if (characterScripts.empty() || !characterScripts[0]) return;
  Character* player = characterScripts[0];
  playerTransform = &player->transform();
  playerController = dynamic_cast<PlayerController*>(player);
  playerStartingPosition = playerTransform->position();
}

float RaceFlow::GetDistanceRunByPlayer() const {
  if (!playerTransform) return 0;
  return std::abs(playerTransform->position().z - playerStartingPosition.z);
}

void RaceFlow::SelectCrownWielder(bool isEndGame) {
  currentBestPlayer = nullptr;
  currentSecondPlayer = nullptr;
  float bestDistance = -0.1f;
  float secondDistance = -0.1f;
  for (Character* racer : characterScripts) {
    if (!racer || racer->HasWon()) continue;
    if (racer->HasLost() && !isEndGame) continue;
    // A racer taken out of this race (the tutorial's racers 3 and 4) neither leads nor follows.
    if (!racer->gameObject().activeInHierarchy()) continue;
    float d = racer->GetDistanceRun();
    if (d > bestDistance) {
      if (currentBestPlayer) {
        currentSecondPlayer = currentBestPlayer;
        secondDistance = bestDistance;
      }
      currentBestPlayer = racer;
      bestDistance = d;
    } else if (d > secondDistance) {
      currentSecondPlayer = racer;
      secondDistance = d;
    }
  }
  for (Character* racer : characterScripts)
    if (racer) racer->ManageCrown(racer == currentBestPlayer);
}

void RaceFlow::AddToFinishingOrder(Character* racer) {
  if (!Contains(finalPlayerRanking, racer)) finalPlayerRanking.push_back(racer);
}

bool RaceFlow::EveryRivalHasFinished() const {
  bool anyRival = false;
  for (Character* racer : characterScripts) {
    // Racers taken out of this race (the tutorial's racers 3 and 4) do not count.
    if (!racer || racer->GetPlayerId() == 0 || !racer->gameObject().activeInHierarchy()) continue;
    // By the finishing order heard so far: racers over the line in the same frame are heard one
    // by one, and the player's place counts those heard.
    if (!Contains(finalPlayerRanking, racer)) return false;
    anyRival = true;
  }
  return anyRival;
}

void RaceFlow::RankRemainingRacers() {
  std::vector<PlayerScore> scores;
  for (Character* racer : characterScripts) {
    if (!racer || racer->HasWon()) continue;
    if (Contains(finalPlayerRanking, racer)) continue;
    // Racers taken out of this race (the tutorial's racers 3 and 4) have no place.
    if (!racer->gameObject().activeInHierarchy()) continue;
    scores.push_back({racer, racer->GetDistanceRun()});
  }
  std::stable_sort(scores.begin(), scores.end(),
                   [](const PlayerScore& a, const PlayerScore& b) { return a.CompareTo(&b) > 0; });
  for (const PlayerScore& score : scores) finalPlayerRanking.push_back(score.characterScript);
}

}  // namespace sprint
