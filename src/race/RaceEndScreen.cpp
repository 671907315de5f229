/*
 * Writes a race's result into the end screen and runs its level bar; it pays and saves nothing
 * itself. ShowLevelGroup sets the bar as the race begins and FillLevelBar moves it at the end,
 * both working from a level's place in its group of three. After a win the level passed in has
 * already been advanced by UpdateLevel, and the bar's table and the wheel offer count on that.
 * endScreenIsReady goes up last, once the bar has settled and a button is showing.
 */
#include "race/RaceEndScreen.h"

#include <algorithm>

#include "language/RaceWords.h"
#include "platform/Time.h"
#include "platform/math/Mathf.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "progress/LevelGroup.h"
#include "progress/SavedKeys.h"
#include "race/GeneralManager.h"
#include "race/RaceRewards.h"
#include "racers/Character.h"

namespace sprint {

namespace {

constexpr float kEndButtonWidth = 400;
constexpr float kMarkerHeight = -56.26f;
constexpr float kCoinWonPanelMonetHeight = 250;

void Show(const Ref<GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

// Levels come in groups of three: 0 for the first of a group, 1 and 2 for the others.
int PlaceInGroup(int level) {
  // Adding 3 before the second remainder keeps the result within 0 to 2 even for a level below 1,
  // where the first remainder can be negative; FillLevelBar indexes its tables with it. Level 6
  // gives 2, level 7 gives 0.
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

void RaceEndScreen::ShowCoinsWon(const RaceRewards& rewards) {
  Show(coinWonPanel, true);
  if (coinWonPanelText) coinWonPanelText->SetText(std::to_string(rewards.coinAmountForLevel));
  auto line = [](const Ref<Text>& text, RaceWordId word, const std::string& amount, bool shown) {
    if (!text) return;
    text->gameObject().SetActive(shown);
    text->SetText(RaceWord(word) + " " + amount);
  };
  line(coinsTakenText, RaceWordId::CoinsTaken, std::to_string(rewards.coinsCollected), true);
  line(welcomeBonusText, RaceWordId::WelcomeBonus, "+" + std::to_string(rewards.welcomeBonusPaid),
       rewards.welcomeBonusPaid > 0);
  line(placeBonusText, RaceWordId::PlaceBonus, "+" + std::to_string(rewards.placeBonusPaid),
       rewards.placeBonusPaid > 0);
}

void RaceEndScreen::RaiseCoinsWonOverPodium() {
  if (!coinWonPanel) return;
  auto* rect = RectOf(coinWonPanel.get());
  // x is read from the same kind of position SetLocalXY writes, anchored or local, so the panel
  // moves only in height.
  float x = rect ? rect->anchoredPosition().x : coinWonPanel->transform().localPosition().x;
  SetLocalXY(coinWonPanel.get(), x, kCoinWonPanelMonetHeight);
}

void RaceEndScreen::ShowRanking(bool podium, int playerRanking,
                                const std::vector<Character*>& ranking) {
  if (!podium) {
    if (rankText) rankText->SetText("#" + std::to_string(playerRanking));
    return;
  }
  for (size_t i = 0; i < rankPlayerNameTexts.size() && i < ranking.size(); ++i)
    if (rankPlayerNameTexts[i] && ranking[i])
      rankPlayerNameTexts[i]->SetText(ranking[i]->GetPlayerName());
  // Rows beyond the ranking are hidden, so a race with two ranked racers keeps two rows.
  for (size_t i = 0; i < rankPlayerPanels.size(); ++i) {
    bool used = i < ranking.size();
    Show(rankPlayerPanels[i], used);
    if (!used || !rankPlayerPanels[i]) continue;
    if (auto* row = rankPlayerPanels[i]->GetComponent<Image>())
      row->color = ranking[i] && ranking[i]->GetPlayerId() == 0 ? rankPlayerRowColor : rankRowColor;
  }
}

void RaceEndScreen::ShowWheelOfferAt(int level) {
  if (GeneralManager::CheckIfWheelIsReady() && level >= 3) {
    Show(wheelPanel, true);
    Show(wheelNotification, !SavedKeys::WheelNotificationCleared.Has());
  } else {
    Show(wheelPanel, false);
  }
}

void RaceEndScreen::ShowLevelGroup(int level, bool bonus) {
  Show(sliderMonet, true);
  // The bar names the levels of the group, the bonus level and the next group's first level.
  LevelGroupLabels labels = LevelGroupLabelsFor(level, bonus);
  if (currentGlobalLevelTextMonet) currentGlobalLevelTextMonet->SetText(labels.first);
  if (nextGlobalLevelTextMonet) nextGlobalLevelTextMonet->SetText(labels.next);
  for (size_t i = 0; i < levelStopTexts.size() && i < labels.stops.size(); ++i)
    if (levelStopTexts[i]) levelStopTexts[i]->SetText(labels.stops[i]);
  if (!levelProgressionSliderMonet) return;
  // UpdateLevel saves a bonus level only when the new level opens a group, such as 4; its place is
  // 0, so the default case below leaves 0.75 standing.
  if (bonus) levelProgressionSliderMonet->SetValue(0.75f);
  switch (PlaceInGroup(level)) {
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

Routine RaceEndScreen::FillLevelBar(bool won, int level, bool bonus) {
  const int place = PlaceInGroup(level);
  // Neither path hides the other's button: SkipLevelOnEndScreen takes Retry down before it starts
  // the winning path on a lost race.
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
  // Indexed by the place after the advance: winning level 2 gives level 3, place 2, and the bar
  // runs from 0.25 to 0.5; winning level 3 gives level 4, place 0, and it runs from 0.5 to 0.75. A
  // bonus level does not advance the number, so it has its own last quarter.
  static constexpr Quarter kWon[] = {{74, 0.5f, 0.75f}, {-74, 0, 0.25f}, {0, 0.25f, 0.5f}};
  const Quarter q = bonus ? Quarter{148, 0.75f, 1} : kWon[place];
  SetLocalXY(triangleIndicator.get(), q.marker, kMarkerHeight);
  float elapsed = 0;
  while (true) {
    elapsed += Time::deltaTime();
    // The value is written before the exit test with elapsed capped at 1, so the last pass leaves
    // the bar exactly at its end. Without a slider the second still passes before Next appears.
    if (levelProgressionSliderMonet)
      levelProgressionSliderMonet->SetValue(Mathf::Lerp(q.from, q.to, std::min(elapsed, 1.f)));
    if (elapsed > 1) break;
    co_await NextFrame();
  }
  if (bonus && nextGlobalLevelImageMonet) nextGlobalLevelImageMonet->color = progreessionColor;
  Show(nextButton, true);
  SetWidth(nextButton.get(), kEndButtonWidth);
  Show(triangleIndicator, true);
  endScreenIsReady = true;
}

}  // namespace sprint
