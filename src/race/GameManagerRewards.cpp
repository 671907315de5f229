// The end screen of the race controller: the coins won and their payment, the ranking shown,
// the rewarded videos (triple reward, skip), the level advance with its bonus levels and the
// wheel offer, and the bar that shows the player's place in the group of three levels.
//
// Coins are saved as soon as they are paid (the store is flushed at once), so quitting or a
// crash on the end screen never loses them; the level advance is saved the same way.
#include <algorithm>
#include <string>

#include "coins/CoinGenerator.h"
#include "coins/CoinPanel.h"
#include "language/LanguageScript.h"
#include "language/RaceWords.h"
#include "notices/TimedNotice.h"
#include "platform/Time.h"
#include "platform/math/Mathf.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/services/PublisherSdk.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "progress/LevelGroup.h"
#include "progress/SavedKeys.h"
#include "race/GameManager.h"
#include "race/GeneralManager.h"
#include "racers/Character.h"
#include "racers/PlayerController.h"
#include "tuning/Tunings.h"

namespace sprint {

namespace {

constexpr float kEndButtonWidth = 400;
constexpr float kMarkerHeight = -56.26f;
constexpr float kCoinWonPanelMonetHeight = 250;
constexpr int kSidePushBonus = 5;

// Levels come in groups of three: 0 for the first of a group, 1 and 2 for the others.
int PlaceInGroup(int level) {
  return ((level - 1) % 3 + 3) % 3;
}

// Interface elements are placed by their anchored position, others by their local one.
void SetLocalXY(GameObject* object, float x, float y) {
  if (!object) return;
  if (auto* rect = RectOf(object))
    rect->SetAnchoredPosition({x, y});
  else
    object->transform().SetLocalPosition({x, y, 0});
}

void SetWidth(GameObject* object, float width) {
  if (auto* rect = RectOf(object)) rect->SetSizeDelta({width, rect->sizeDelta().y});
}

}  // namespace

int GameManager::RankBonus(int place) {
  return Tunings::Current().coins.PlaceBonus(place);
}

void GameManager::AddCoinToPlayer() {
  coinAmountForLevel += Tunings::Current().coins.coinValue;
  ++coinsCollected;
}

void GameManager::PayCoins() {
  placeBonusPaid = currentCohort == kMonetLevel ? RankBonus(playerRanking) : 0;
  // A newcomer's first races pay a welcome bonus, so the first skin comes within a few races
  // even when the AI racers ahead take the coins of the course.
  const int paidBefore = std::max(SavedKeys::RacesPaid.Get(), 0);
  welcomeBonusPaid =
      static_cast<size_t>(paidBefore) < welcomeBonus.size() ? welcomeBonus[paidBefore] : 0;
  if (paidBefore < kRacesPaidCap) SavedKeys::RacesPaid.Set(paidBefore + 1);
  coinAmountForLevel += placeBonusPaid + welcomeBonusPaid;
  currentCoinAmount =
      SavedKeys::Coins.Bounded(static_cast<int64_t>(currentCoinAmount) + coinAmountForLevel);
  SavedKeys::Coins.Set(currentCoinAmount);
  SavedKeys::Save();
}

void GameManager::ShowCoinsWon() {
  Show(coinWonPanel, true);
  if (coinWonPanelText) coinWonPanelText->SetText(std::to_string(coinAmountForLevel));
  auto line = [](const Ref<Text>& text, RaceWordId word, const std::string& amount, bool shown) {
    if (!text) return;
    text->gameObject().SetActive(shown);
    text->SetText(RaceWord(word) + " " + amount);
  };
  line(coinsTakenText, RaceWordId::CoinsTaken, std::to_string(coinsCollected), true);
  line(welcomeBonusText, RaceWordId::WelcomeBonus, "+" + std::to_string(welcomeBonusPaid),
       welcomeBonusPaid > 0);
  line(placeBonusText, RaceWordId::PlaceBonus, "+" + std::to_string(placeBonusPaid),
       placeBonusPaid > 0);
}

void GameManager::AddToCoinCounter(int amount) {
  if (coinPanel) coinPanel->AddMoney(amount);
}

void GameManager::StartCoinShower() {
  if (coinGenerator) coinGenerator->GenerateCoins();
}

void GameManager::ShowRanking() {
  if (currentCohort != kMonetLevel) {
    if (rankText) rankText->SetText("#" + std::to_string(playerRanking));
    return;
  }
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
}

Routine GameManager::EndScreenSequence() {
  if (endScreenHasAppeared || !gameIsOver) co_return;  // once, after the race end
  endScreenHasAppeared = true;
  const bool monet = currentCohort == kMonetLevel;
  RankRemainingRacers();
  PayCoins();

  // Every end screen shows what the race earned, and the counter takes it.
  ShowCoinsWon();
  if (monet && coinWonPanel) {
    auto* rect = RectOf(coinWonPanel.get());
    float x = rect ? rect->anchoredPosition().x : coinWonPanel->transform().localPosition().x;
    SetLocalXY(coinWonPanel.get(), x, kCoinWonPanelMonetHeight);
  }
  Queue(EndScreenAppearingEvent(playerWon));
  Show(endGamePanel, true);
  ShowRanking();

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
    StartRoutine(LevelProgression(playerWon));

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
  if (GeneralManager::CheckIfWheelIsReady() && currentLevel >= 3) {
    Show(wheelPanel, true);
    Show(wheelNotification, !SavedKeys::WheelNotificationCleared.Has());
  } else {
    Show(wheelPanel, false);
  }
}

void GameManager::PrepareLevelProgression() {
  Show(sliderMonet, true);
  // The bar names the levels of the group, the bonus level and the next group's first level.
  LevelGroupLabels labels = LevelGroupLabelsFor(currentLevel, isBonusLevel);
  if (currentGlobalLevelTextMonet) currentGlobalLevelTextMonet->SetText(labels.first);
  if (nextGlobalLevelTextMonet) nextGlobalLevelTextMonet->SetText(labels.next);
  for (size_t i = 0; i < levelStopTexts.size() && i < labels.stops.size(); ++i)
    if (levelStopTexts[i]) levelStopTexts[i]->SetText(labels.stops[i]);
  if (!levelProgressionSliderMonet) return;
  if (isBonusLevel) levelProgressionSliderMonet->SetValue(0.75f);
  switch (PlaceInGroup(currentLevel)) {
    case 1:
      levelProgressionSliderMonet->SetValue(0.25f);
      break;
    case 2:
      levelProgressionSliderMonet->SetValue(0.5f);
      break;
    default:
      break;
  }
}

Routine GameManager::LevelProgression(bool won) {
  const int place = PlaceInGroup(currentLevel);
  if (!won) {
    static constexpr float kLostMarker[] = {-148, -74, 0};
    SetLocalXY(triangleIndicator.get(), kLostMarker[place], kMarkerHeight);
    Show(restartButton, true);
    SetWidth(restartButton.get(), kEndButtonWidth);
    Show(triangleIndicator, true);
    endScreenIsReady = true;
    co_return;
  }
  // Marker and bar per new place in the group: the level just won fills the next quarter.
  struct Quarter {
    float marker, from, to;
  };
  static constexpr Quarter kWon[] = {{74, 0.5f, 0.75f}, {-74, 0, 0.25f}, {0, 0.25f, 0.5f}};
  const Quarter q = isBonusLevel ? Quarter{148, 0.75f, 1} : kWon[place];
  SetLocalXY(triangleIndicator.get(), q.marker, kMarkerHeight);
  float elapsed = 0;
  while (true) {
    elapsed += Time::deltaTime();
    if (levelProgressionSliderMonet)
      levelProgressionSliderMonet->SetValue(Mathf::Lerp(q.from, q.to, std::min(elapsed, 1.f)));
    if (elapsed > 1) break;
    co_await NextFrame();
  }
  if (isBonusLevel && nextGlobalLevelImageMonet)
    nextGlobalLevelImageMonet->color = progreessionColor;
  Show(nextButton, true);
  SetWidth(nextButton.get(), kEndButtonWidth);
  Show(triangleIndicator, true);
  endScreenIsReady = true;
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
  StartRoutine(LevelProgression(true));
}

void GameManager::GrantTripleReward() {
  tripleRewardGranted = true;
  const int paid = coinAmountForLevel;  // already banked once
  currentCoinAmount =
      SavedKeys::Coins.Bounded(static_cast<int64_t>(currentCoinAmount) + 2 * int64_t{paid});
  coinAmountForLevel = 3 * paid;
  if (coinWonPanelText) coinWonPanelText->SetText(std::to_string(coinAmountForLevel));
  if (coinAmountForLevel > 0) StartCoinShower();
  SavedKeys::Coins.Set(currentCoinAmount);
  SavedKeys::Save();
  AddToCoinCounter(2 * paid);
}

void GameManager::OnSidePlayerPush(const SidePlayerPushEvent&) {
  if (currentCohort == kMonetLevel && playerController)
    playerController->AddCoinText(kSidePushBonus);
}

}  // namespace sprint
