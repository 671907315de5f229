#pragma once
// The end screen of a race as the race controller shows it: its interface elements (filled by
// the scene builder; each may be absent), the ranking, the coins won line by line, the offers,
// and the bar of the group of three levels with the marker of the player's place; and where it
// stands (opened, settled). GameManager is made of it and decides what it shows when.
#include <string>
#include <vector>

#include "platform/math/Color.h"
#include "platform/scene/Object.h"
#include "platform/scene/Routine.h"

namespace sprint {

class Character;
class GameObject;
class Image;
class RaceRewards;
class Slider;
class Text;
class TimedNotice;

class RaceEndScreen {
 public:
  Ref<GameObject> endGamePanel;
  Ref<Text> victoryTitle;
  Ref<Text> loseExplanationText;
  Ref<GameObject> loseExplanationTextGO;
  Ref<Text> rankText;
  Ref<GameObject> nextButton;
  Ref<GameObject> restartButton;
  Ref<GameObject> skipButton;
  Ref<GameObject> tripleRewardButton;
  Ref<GameObject> tripleRewardButtonMonet;
  Ref<GameObject> triangleIndicator;
  Ref<GameObject> coinWonPanel;
  Ref<Text> coinWonPanelText;
  // What the race paid, part by part: coins taken, the welcome bonus, the place bonus (each line
  // shown only when it pays something, the first always).
  Ref<Text> coinsTakenText;
  Ref<Text> welcomeBonusText;
  Ref<Text> placeBonusText;
  Ref<GameObject> wheelPanel;
  Ref<GameObject> wheelNotification;
  // "Watch the whole video to get the reward": shown for a moment when a video closes early.
  Ref<TimedNotice> videoClosedNotice;
  // What the lost end screen says when every AI racer was over the line first (the interface
  // gives it in the player's language).
  std::string rivalsFinishedWords = "Everyone else is over the line!";

  // The podium of the "monet_level" group: a row per racer, the player's row standing out.
  Ref<GameObject> rankPanel;
  std::vector<Ref<GameObject>> rankPlayerPanels;
  std::vector<Ref<Text>> rankPlayerNameTexts;
  Color rankRowColor = Color::Hex(0xECEFF4);
  Color rankPlayerRowColor = Color::Hex(0xFFF3C4);

  // Level-progression bar of the group of three levels.
  Ref<GameObject> sliderMonet;
  Ref<Slider> levelProgressionSliderMonet;  // 0 to 1, a quarter per level and bonus level
  Ref<Text> currentGlobalLevelTextMonet;
  Ref<Text> nextGlobalLevelTextMonet;
  std::vector<Ref<Text>> levelStopTexts;  // the second and third level and the bonus star
  Ref<Image> nextGlobalLevelImageMonet;
  Color progreessionColor = Color::black();

  // The end screen has opened: the ranking is complete, the coins are paid and saved.
  bool endScreenHasAppeared = false;
  // The end screen has settled: the level bar has filled and Next or Retry is up.
  bool endScreenIsReady = false;
  // Seconds between the race end and the end screen.
  float endScreenDelay = 4;

 protected:
  // The coins won, and the line of each part that paid.
  void ShowCoinsWon(const RaceRewards& rewards);
  // The podium fills the middle of the screen: the coins won go up above it.
  void RaiseCoinsWonOverPodium();
  // The player's place, or for the "monet_level" group every racer's name in finishing order.
  void ShowRanking(bool podium, int playerRanking, const std::vector<Character*>& ranking);
  // The wheel's offer: from level 3, when a spin is ready (badge unless the player has opened the
  // wheel since it became ready).
  void ShowWheelOfferAt(int level);
  // The bar as the race begins: the group's numbers and the quarter the level stands at.
  void ShowLevelGroup(int level, bool bonus);
  // The bar at the end: the next quarter fills over a second after a win (Next comes up), the
  // marker stays after a loss (Retry comes up); the end screen is ready then.
  Routine FillLevelBar(bool won, int level, bool bonus);
};

}  // namespace sprint
