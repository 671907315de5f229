// The race controller during the race and at its end: progress bar, death counters and the
// analytics of course sections, the leader check, the finish and the end sequence.
#include <algorithm>
#include <cmath>

#include "language/LanguageScript.h"
#include "platform/animation/Animator.h"
#include "platform/events/EventManager.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/services/AnalyticsService.h"
#include "platform/services/PublisherSdk.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "progress/SavedKeys.h"
#include "race/GameManager.h"
#include "racers/Character.h"
#include "racers/PlayerController.h"

namespace sprint {

// With the start at z 0 and the line at z 200, maxValue is 200; at z 50 the remaining 150 gives a
// value of 50. The distance is absolute, so the course may run in either direction along z.
void GameManager::UpdateSlider() {
  if (!progressionSlider || !endLineTransform || !playerTransform) return;
  float remaining = std::abs(endLineTransform->position().z - playerTransform->position().z);
  progressionSlider->SetValue(progressionSlider->maxValue - remaining);
}

// Counts only player 0 and only until the race ends. Each death goes to one cause, to that cause's
// section counter and to the total, so the total equals red plus obstacle deaths. The section
// counters are cleared by UpdateProgression, the others last for the race.
void GameManager::OnPlayerLosing(const PlayerLostEvent& e) {
  if (gameIsOver || e.playerId != 0) return;
  if (e.isByCounter) {
    ++amountOfRedDeaths;
    ++amountOfRedSeenInCurrentSection;
  } else {
    ++amountOfObstacleDeaths;
    ++amountOfDeathInCurrentSection;
  }
  ++amountOfDeathTotal;
}

void GameManager::OnCheckpointCrossed(const CheckpointCrossedEvent&) {
  UpdateProgression();
}

// Advances one step per call: each checkpoint the player crosses makes one call, and RaceEnd makes
// the last. In general, call n completes section n - 1 with its counters and starts section n. The
// names as a whole are completed by the third call on level 1 and by the fifth on other levels;
// calls after the fifth send nothing.
void GameManager::UpdateProgression() {
  AnalyticsService& analytics = Analytics::Get();
  const auto kStart = ProgressionStatus::Start;
  const auto kComplete = ProgressionStatus::Complete;
  const std::string& d = currentLevelCheckpointDeathString;
  const std::string& r = currentLevelCheckpointRedSeenString;
  // Section 2 of level 7 becomes "00007CheckpointsDeaths_02".
  auto section = [](const std::string& name, int number) {
    return name + "_0" + std::to_string(number);
  };
  auto start = [&](int number) {
    analytics.ProgressionEvent(kStart, d, section(d, number));
    analytics.ProgressionEvent(kStart, r, section(r, number));
  };
  auto complete = [&](int number) {
    analytics.ProgressionEvent(kComplete, d, section(d, number), {}, amountOfDeathInCurrentSection);
    analytics.ProgressionEvent(kComplete, r, section(r, number), {},
                               amountOfRedSeenInCurrentSection);
  };
  auto completeLevel = [&] {
    analytics.ProgressionEvent(kComplete, d);
    analytics.ProgressionEvent(kComplete, r);
  };

  ++currentLevelProgression;
  switch (currentLevelProgression) {
    case 1:
      analytics.ProgressionEvent(kStart, d);
      analytics.ProgressionEvent(kStart, r);
      start(1);
      break;
    case 2:
      complete(1);
      start(2);
      break;
    case 3:
      complete(2);
      if (currentLevel == 1)
        completeLevel();
      else
        start(3);
      break;
    case 4:
      complete(3);
      start(4);
      break;
    case 5:
      complete(4);
      completeLevel();
      break;
    default:
      break;
  }
  // Cleared only after the finished section has sent its counts. The first call clears them too,
  // so deaths before the first checkpoint are not charged to section 1.
  amountOfDeathInCurrentSection = 0;
  amountOfRedSeenInCurrentSection = 0;
}

// Picks the crown's wearer every 0.1 seconds. The end is tested after the pick, so one more pick
// can follow the end of the race.
Routine GameManager::LeaderCheck() {
  if (gameIsOver) co_return;
  while (true) {
    co_await Seconds(0.1);
    SelectCrownWielder(false);
    if (gameIsOver) co_return;
  }
}

void GameManager::OnPlayerWinning(const PlayerHasWonEvent& e) {
  if (e.playerId < 0 || static_cast<size_t>(e.playerId) >= characterScripts.size()) return;
  // Done before the gameIsOver test, so racers who cross after the race has ended for the player
  // still enter the finishing order.
  AddToFinishingOrder(characterScripts[static_cast<size_t>(e.playerId)]);
  if (gameIsOver) return;
  if (e.playerId != 0) {
    if (!EveryRivalHasFinished()) return;
    // Nobody is left to race against. Where even the last place wins (the tutorial's three
    // racers, a bonus level) the player has a few seconds to get over the line; elsewhere the
    // race ends for the player at once.
    const int lastPlace = static_cast<int>(finalPlayerRanking.size()) + 1;
    // With two rivals home, the player's place would be 3 and the grace applies; with four home it
    // would be 5 and, outside a bonus level, the race ends at once.
    if (lastPlace < 4 || isBonusLevel)
      StartRoutine(EndRaceAfterRivalsGrace());
    else
      EndRaceForThePlayerLeftBehind();
    return;
  }
  // The player is already in the order here, so its size is the rank: behind two rivals it is 3, a
  // win. Fourth place wins only on a bonus level.
  playerRanking = static_cast<int>(finalPlayerRanking.size());
  playerWon = playerRanking < 4 || isBonusLevel;
  Queue(GameFinishedEvent(!playerWon, playerTransform));
  RaceEnd();
}

// The player may cross the line during the wait. The race is then already over, and the call below
// returns without touching the result.
Routine GameManager::EndRaceAfterRivalsGrace() {
  co_await Seconds(rivalsFinishedGrace);
  EndRaceForThePlayerLeftBehind();
}

// The player takes the last place and loses: a race is only won over the line.
void GameManager::EndRaceForThePlayerLeftBehind() {
  if (gameIsOver) return;
  // Unlike in OnPlayerWinning, the player is not in the finishing order, hence the added one.
  playerRanking = static_cast<int>(finalPlayerRanking.size()) + 1;
  playerWon = false;
  endedByRivals = true;
  if (playerController) playerController->StandStillForGood();
  Queue(GameFinishedEvent(true, playerTransform));
  RaceEnd();
}

// Both ways of ending come through here, and playerRanking and playerWon must be set beforehand,
// as the text and the analytics use them. Setting gameIsOver first makes later calls return and
// stops pausing and the death counts.
void GameManager::RaceEnd() {
  if (gameIsOver) return;
  gameIsOver = true;
  Show(gamePanel, false);
  if (goText)
    goText->SetText(LanguageScript::get_string(playerWon ? kWinText : kOverText) + "\n #" +
                    std::to_string(playerRanking));
  // The last step closes the section that was running, while its counters still hold their values.
  UpdateProgression();
  Analytics::Get().ProgressionEvent(ProgressionStatus::Complete, currentLevelString, playerRanking);
  Publisher::Get().OnGameFinished(true, static_cast<float>(playerRanking));
  Analytics::Get().LevelComplete(currentLevelString, {{"rank", playerRanking},
                                                      {"obstacle_deaths", amountOfObstacleDeaths},
                                                      {"red_deaths", amountOfRedDeaths},
                                                      {"total_deaths", amountOfDeathTotal}});
  // The key is written only after a win, so a player who loses sees the starting hint again in the
  // next race.
  if (playerWon && (currentLevel == 1 || !SavedKeys::TutorialBis.Has())) {
    SavedKeys::TutorialBis.Set(1);
    SavedKeys::Save();
  }
  StartRoutine(EndSequence());
}

// Leaves endScreenDelay seconds for the result text before the end screen starts;
// MakeEndScreenAppear starts it without that wait.
Routine GameManager::EndSequence() {
  if (goAnimator) goAnimator->Play("LongGo", 0, 0);
  co_await Seconds(endScreenDelay);
  StartRoutine(EndScreenSequence());
}

void GameManager::MakeEndScreenAppear() {
  StartRoutine(EndScreenSequence());
}

}  // namespace sprint
