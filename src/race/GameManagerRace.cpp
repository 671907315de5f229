// The race controller during and after the race: progress bar, death counters and the analytics
// of course sections, the leader and its crown, the finishing order, and the end screen.
#include <algorithm>
#include <cmath>

#include "audio_language/LanguageScript.h"
#include "core/EventManager.h"
#include "core/SavedKeys.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "platform/animation/Animator.h"
#include "platform/services/AnalyticsService.h"
#include "platform/services/PublisherSdk.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "race/GameManager.h"
#include "race/PlayerScore.h"
#include "racers/Character.h"

namespace sprint {

float GameManager::GetDistanceRunByPlayer() const {
  if (!playerTransform) return 0;
  return std::abs(playerTransform->position().z - playerStartingPosition.z);
}

void GameManager::UpdateSlider() {
  if (!progressionSlider || !endLineTransform || !playerTransform) return;
  float remaining = std::abs(endLineTransform->position().z - playerTransform->position().z);
  progressionSlider->SetValue(progressionSlider->maxValue - remaining);
}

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

void GameManager::UpdateProgression() {
  AnalyticsService& analytics = Analytics::Get();
  const auto kStart = ProgressionStatus::Start;
  const auto kComplete = ProgressionStatus::Complete;
  const std::string& d = currentLevelCheckpointDeathString;
  const std::string& r = currentLevelCheckpointRedSeenString;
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
  amountOfDeathInCurrentSection = 0;
  amountOfRedSeenInCurrentSection = 0;
}

Routine GameManager::LeaderCheck() {
  if (gameIsOver) co_return;
  while (true) {
    co_await Seconds(0.1);
    SelectCrownWielder(false);
    if (gameIsOver) co_return;
  }
}

void GameManager::SelectCrownWielder(bool isEndGame) {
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

void GameManager::OnPlayerWinning(const PlayerHasWonEvent& e) {
  if (e.playerId < 0 || static_cast<size_t>(e.playerId) >= characterScripts.size()) return;
  Character* racer = characterScripts[static_cast<size_t>(e.playerId)];
  if (std::find(finalPlayerRanking.begin(), finalPlayerRanking.end(), racer) ==
      finalPlayerRanking.end())
    finalPlayerRanking.push_back(racer);
  if (e.playerId != 0 || gameIsOver) return;
  playerRanking = static_cast<int>(finalPlayerRanking.size());
  playerWon = playerRanking < 4 || isBonusLevel;
  Queue(GameFinishedEvent(!playerWon, playerTransform));
  RaceEnd();
}

void GameManager::RaceEnd() {
  if (gameIsOver) return;
  gameIsOver = true;
  Show(gamePanel, false);
  if (goText)
    goText->SetText(LanguageScript::get_string(playerWon ? kWinText : kOverText) + "\n #" +
                    std::to_string(playerRanking));
  UpdateProgression();
  Analytics::Get().ProgressionEvent(ProgressionStatus::Complete, currentLevelString, playerRanking);
  Publisher::Get().OnGameFinished(true, static_cast<float>(playerRanking));
  Analytics::Get().LevelComplete(currentLevelString, {{"rank", playerRanking},
                                                      {"obstacle_deaths", amountOfObstacleDeaths},
                                                      {"red_deaths", amountOfRedDeaths},
                                                      {"total_deaths", amountOfDeathTotal}});
  if (playerWon && (currentLevel == 1 || !SavedKeys::TutorialBis.Has())) {
    SavedKeys::TutorialBis.Set(1);
    SavedKeys::Save();
  }
  StartRoutine(EndSequence());
}

Routine GameManager::EndSequence() {
  if (goAnimator) goAnimator->Play("LongGo", 0, 0);
  co_await Seconds(endScreenDelay);
  StartRoutine(EndScreenSequence());
}

void GameManager::MakeEndScreenAppear() {
  StartRoutine(EndScreenSequence());
}

void GameManager::RankRemainingRacers() {
  std::vector<PlayerScore> scores;
  for (Character* racer : characterScripts) {
    if (!racer || racer->HasWon()) continue;
    if (std::find(finalPlayerRanking.begin(), finalPlayerRanking.end(), racer) !=
        finalPlayerRanking.end())
      continue;
    // Racers taken out of this race (the tutorial's racers 3 and 4) have no place.
    if (!racer->gameObject().activeInHierarchy()) continue;
    scores.push_back({racer, racer->GetDistanceRun()});
  }
  std::stable_sort(scores.begin(), scores.end(),
                   [](const PlayerScore& a, const PlayerScore& b) { return a.CompareTo(&b) > 0; });
  for (const PlayerScore& score : scores) finalPlayerRanking.push_back(score.characterScript);
}

Routine GameManager::EndScreenSequence() {
  RankRemainingRacers();
  // The rank bonus of the "monet_level" group comes with the coin rewards.
  currentCoinAmount += coinAmountForLevel;
  SavedKeys::Coins.Set(currentCoinAmount);
  SavedKeys::Save();
  Show(coinWonPanel, false);
  Queue(EndScreenAppearingEvent(playerWon));
  Show(endGamePanel, true);
  endScreenHasAppeared = true;
  if (rankText) rankText->SetText(std::string("#").append(std::to_string(playerRanking)));
  for (size_t i = 0; i < rankPlayerNameTexts.size() && i < finalPlayerRanking.size(); ++i)
    if (rankPlayerNameTexts[i] && finalPlayerRanking[i])
      rankPlayerNameTexts[i]->SetText(finalPlayerRanking[i]->GetPlayerName());
  for (size_t i = 0; i < rankPlayerPanels.size(); ++i) {
    bool used = i < finalPlayerRanking.size();
    Show(rankPlayerPanels[i], used);
    if (!used || !rankPlayerPanels[i]) continue;
    if (auto* row = rankPlayerPanels[i]->GetComponent<Image>())
      row->color = finalPlayerRanking[i] && finalPlayerRanking[i]->GetPlayerId() == 0
                       ? rankPlayerRowColor
                       : rankRowColor;
  }
  if (playerWon) {
    UpdateLevel();
    if (victoryTitle) {
      victoryTitle->SetText(LanguageScript::get_string(kVictoryText));
      victoryTitle->gameObject().SetActive(true);
      PlayTitleAnimation(victoryTitle.get());
    }
    Show(loseExplanationTextGO, false);
    Show(skipButton, false);
    Show(nextButton, true);
  } else {
    if (currentCohort != "monet_level" && loseExplanationText) {
      loseExplanationText->SetText(LanguageScript::get_string(kNeedToBeText) + "3");
      Show(loseExplanationTextGO, true);
    }
    if (victoryTitle) victoryTitle->gameObject().SetActive(false);
    Show(skipButton, Publisher::Get().IsRewardedVideoAvailable());
    Show(restartButton, true);
  }
  // Triple reward, the level-progression bar and the coin shower come with the coin rewards.
  Show(tripleRewardButton, false);
  co_return;
}

void GameManager::UpdateLevel() {
  if (isBonusLevel) {
    SavedKeys::BonusLevel.Delete();
  } else {
    currentLevel = currentLevel < SavedKeys::kMaxLevel ? currentLevel + 1 : SavedKeys::kMaxLevel;
    SavedKeys::Level.Set(currentLevel);
    if (SavedKeys::ExistingLevel.Get() == 1) SavedKeys::ExistingLevel.Delete();
    if ((currentLevel - 1) % 3 == 0) SavedKeys::BonusLevel.Set(1);
  }
  SavedKeys::Save();
}

void GameManager::WatchRewardAdd() {
  isWatchingRewardAdd = true;
  Ref<GameManager> self(this);
  Publisher::Get().ShowRewardedVideo([self](bool watched) {
    if (self) self->OnRewardAddWatched(watched);
  });
}

void GameManager::OnRewardAddWatched(bool) {
  // The reward is given however the video ended.
  isWatchingRewardAdd = false;
  if (gameIsOver) {
    // The skip after a lost race (the triple-coin video comes with the coin rewards).
    if (!isTripleCoinReward) {
      UpdateLevel();
      Show(restartButton, false);
      Show(triangleIndicator, false);
      Show(skipButton, false);
      Show(nextButton, true);
    }
  } else {
    Show(skipIGPanel, false);
    UpdateLevel();
    Restart();
  }
  isTripleCoinReward = false;
}

void GameManager::OnSidePlayerPush(const SidePlayerPushEvent&) {
  // In the "monet_level" group the player's sneaky bonus counts 5 more; that comes with the
  // coin rewards.
}

}  // namespace sprint
