// The race controller's end screen sequence: what opens when, the rewarded videos (triple
// reward, skip) and the level advance with its bonus levels. What it pays is RaceRewards', what
// it shows RaceEndScreen's.
//
// The level advance is saved at once, as the coins are, so quitting or a crash on the end screen
// never loses it.
#include <string>

#include "language/LanguageScript.h"
#include "notices/TimedNotice.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/services/PublisherSdk.h"
#include "platform/ui/Text.h"
#include "progress/SavedKeys.h"
#include "race/GameManager.h"
#include "racers/PlayerController.h"

namespace sprint {

namespace {

constexpr int kSidePushBonus = 5;

}  // namespace

Routine GameManager::EndScreenSequence() {
  if (endScreenHasAppeared || !gameIsOver) co_return;  // once, after the race end
  endScreenHasAppeared = true;
  const bool monet = currentCohort == kMonetLevel;
  RankRemainingRacers();
  PayCoins(monet, playerRanking);

  // Every end screen shows what the race earned, and the counter takes it.
  ShowCoinsWon(*this);
  if (monet) RaiseCoinsWonOverPodium();
  Queue(EndScreenAppearingEvent(playerWon));
  Show(endGamePanel, true);
  ShowRanking(monet, playerRanking, finalPlayerRanking);

  if (playerWon) {
    UpdateLevel();
    if (victoryTitle) {
      victoryTitle->SetText(LanguageScript::get_string(kVictoryText));
      victoryTitle->gameObject().SetActive(true);
      PlayTitleAnimation(victoryTitle.get());
    }
    Show(loseExplanationTextGO, false);
    Show(skipButton, false);
  } else {
    if (!monet && loseExplanationText) {
      loseExplanationText->SetText(endedByRivals ? rivalsFinishedWords
                                                 : LanguageScript::get_string(kNeedToBeText) + "3");
      Show(loseExplanationTextGO, true);
    }
    if (victoryTitle) victoryTitle->gameObject().SetActive(false);
    Show(skipButton, Publisher::Get().IsRewardedVideoAvailable());
    ShowWheelOffer();
  }

  if (isBonusLevel && !monet)
    Show(tripleRewardButton, Publisher::Get().IsRewardedVideoAvailable());
  else
    Show(tripleRewardButton, false);
  if (monet) Show(tripleRewardButtonMonet, coinAmountForLevel > 0);
  AddToCoinCounter(coinAmountForLevel);
  if (!playerWon && skipEarned)
    SkipLevelOnEndScreen();  // the race's skip video ended after the finish
  else
    StartRoutine(FillLevelBar(playerWon, currentLevel, isBonusLevel));

  co_await Seconds(0.5);
  if (coinAmountForLevel > 0) StartCoinShower();
}

void GameManager::UpdateLevel() {
  // A composed race shows the advance on its bar but keeps the player's own progress.
  const bool saved = !isCreativeRace;
  if (isBonusLevel) {
    if (saved) SavedKeys::BonusLevel.Delete();
  } else {
    currentLevel = currentLevel < SavedKeys::kMaxLevel ? currentLevel + 1 : SavedKeys::kMaxLevel;
    if (saved) {
      SavedKeys::Level.Set(currentLevel);
      if (SavedKeys::ExistingLevel.Get() == 1) SavedKeys::ExistingLevel.Delete();
      if ((currentLevel - 1) % 3 == 0) SavedKeys::BonusLevel.Set(1);
    }
  }
  if (saved) SavedKeys::Save();
  ShowWheelOffer();
}

void GameManager::ShowWheelOffer() {
  ShowWheelOfferAt(currentLevel);
}

void GameManager::PrepareLevelProgression() {
  ShowLevelGroup(currentLevel, isBonusLevel);
}

void GameManager::WatchRewardAdd() {
  if (isWatchingRewardAdd) return;  // one video at a time
  isWatchingRewardAdd = true;
  Ref<GameManager> self(this);
  Publisher::Get().ShowRewardedVideo([self](bool watched) {
    if (self) self->OnRewardAddWatched(watched);
  });
}

void GameManager::WatchRewardAddTripleCoin() {
  if (isWatchingRewardAdd || tripleRewardGranted) return;
  isTripleCoinReward = true;
  WatchRewardAdd();
}

void GameManager::OnRewardAddWatched(bool watchedTillTheEnd) {
  isWatchingRewardAdd = false;
  const bool triple = isTripleCoinReward;
  isTripleCoinReward = false;
  if (!watchedTillTheEnd) {
    // Closed early: nothing is given, the offer stays, and the player is told why.
    if (videoClosedNotice) videoClosedNotice->Show();
    return;
  }
  if (!triple) {
    SkipLevel();
  } else if (gameIsOver && !tripleRewardGranted) {
    Show(tripleRewardButton, false);
    Show(tripleRewardButtonMonet, false);
    GrantTripleReward();
  }
}

void GameManager::SkipLevel() {
  if (!gameIsOver) {
    Show(skipIGPanel, false);
    UpdateLevel();
    Restart();
    return;
  }
  // The race is over: a won race has its advance already (or when the end screen opens), and a
  // lost one is skipped once.
  if (playerWon || levelSkipped) return;
  if (!endScreenHasAppeared) {
    skipEarned = true;
    return;
  }
  SkipLevelOnEndScreen();
}

void GameManager::SkipLevelOnEndScreen() {
  // On to the next level as if the race had been won.
  levelSkipped = true;
  UpdateLevel();
  Show(restartButton, false);
  Show(triangleIndicator, false);
  Show(skipButton, false);
  StartRoutine(FillLevelBar(true, currentLevel, isBonusLevel));
}

void GameManager::GrantTripleReward() {
  const int added = PayTripleReward();
  if (coinWonPanelText) coinWonPanelText->SetText(std::to_string(coinAmountForLevel));
  if (coinAmountForLevel > 0) StartCoinShower();
  AddToCoinCounter(added);
}

void GameManager::OnSidePlayerPush(const SidePlayerPushEvent&) {
  if (currentCohort == kMonetLevel && playerController)
    playerController->AddCoinText(kSidePushBonus);
}

}  // namespace sprint
