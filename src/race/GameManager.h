#pragma once
// Runs one race in the game scene: sets the scene up from the saved profile, counts down "3",
// "2", "1", "GO!", notices when the race has begun, watches it every frame (progress bar, skip
// offer), pauses, and ends it when the player's racer crosses the line: finishing order,
// ranking, and the end screen. One per game scene, reached through Instance.
//
// Interface references are scene settings filled by the scene builder; every one may be absent
// (tests build only what they need), so each use is guarded.
#include <string>
#include <vector>

#include "events/GameEvents.h"
#include "platform/events/EventManager.h"
#include "platform/math/Color.h"
#include "platform/math/Vector3.h"
#include "platform/scene/Component.h"
#include "platform/scene/InstanceRegistry.h"
#include "progress/ScreenShakeSwitch.h"

namespace sprint {

class Animator;
class Button;
class Character;
class CoinGenerator;
class CoinPanel;
class EventManager;
class Image;
class PlayerController;
class Slider;
class Text;
class TimedNotice;
class Toggle;

class GameManager : public Behaviour {
 public:
  // The running engine's race controller (set when it is created, cleared when it goes).
  static GameManager* Instance() { return CurrentInstance<GameManager>(); }
  static constexpr const char* kMonetLevel = "monet_level";

  // String ids used by the race.
  static constexpr int kLevelText = 3;
  static constexpr int kHoldToRunText = 4;
  static constexpr int kVictoryText = 9;
  static constexpr int kWinText = 10;
  static constexpr int kOverText = 11;
  static constexpr int kNeedToBeText = 12;
  static constexpr int kMoveSidewaysText = 23;

  // Race state.
  bool gameIsOver = false;
  bool gameHasStarted = false;
  int currentLevel = 1;
  bool isBonusLevel = false;
  std::string currentCohort;
  bool isWatchingRewardAdd = false;
  bool isTripleCoinReward = false;
  bool skipPanelHasBeenShown = false;
  // A race composed in creative mode: it races its own level and never changes the player's
  // level, bonus level or drawn course. Set by the level builder before the race starts.
  bool isCreativeRace = false;
  Ref<EventManager> eventManager;

  // Racers.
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
  // What the lost end screen says then (the interface gives it in the player's language).
  std::string rivalsFinishedWords = "Everyone else is over the line!";

  // Interface (scene).
  Ref<GameObject> gamePanel;
  Ref<Slider> progressionSlider;
  Ref<Text> goText;
  Ref<Animator> goAnimator;
  Ref<Text> levelText;
  Ref<GameObject> pauseButton;
  Ref<GameObject> pausePanel;
  ScreenShakeSwitch screenShake{
      .sprites = {Color(0.6f, 0.62f, 0.66f, 1), Color(0.3f, 0.85f, 0.4f, 1)}};
  Ref<GameObject> skipIGPanel;
  Animator* skipIGPanelAnimator = nullptr;
  float skipOfferSeconds = 6;  // the in-race skip offer goes by itself after this long
  Ref<GameObject> countdownPanel;
  Ref<Text> countdownText;
  Ref<Text> explanationText;
  Ref<Animator> explanationTextAnimator;
  Ref<Toggle> effectToggle;
  Ref<GameObject> rankPanel;
  std::vector<Ref<GameObject>> rankPlayerPanels;
  std::vector<Ref<Text>> rankPlayerNameTexts;
  // Backgrounds of the rank rows: the player's row stands out.
  Color rankRowColor = Color::Hex(0xECEFF4);
  Color rankPlayerRowColor = Color::Hex(0xFFF3C4);
  Ref<GameObject> skinText;

  // End screen (scene).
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

  // Level-progression bar of the group of three levels (scene).
  Ref<GameObject> sliderMonet;
  Ref<Slider> levelProgressionSliderMonet;  // 0 to 1, a quarter per level and bonus level
  Ref<Text> currentGlobalLevelTextMonet;
  Ref<Text> nextGlobalLevelTextMonet;
  std::vector<Ref<Text>> levelStopTexts;  // the second and third level and the bonus star
  Ref<Image> nextGlobalLevelImageMonet;
  Color progreessionColor = Color::black();

  // Counters and analytics names.
  std::string currentLevelString;
  std::string currentLevelCheckpointDeathString;
  std::string currentLevelCheckpointRedSeenString;
  int amountOfDeathTotal = 0;
  int amountOfObstacleDeaths = 0;
  int amountOfRedDeaths = 0;
  int amountOfDeathInCurrentSection = 0;
  int amountOfRedSeenInCurrentSection = 0;
  int currentLevelProgression = 0;

  // Economy and settings.
  int currentCoinAmount = 0;
  int coinAmountForLevel = 0;
  Ref<CoinPanel> coinPanel;
  Ref<CoinGenerator> coinGenerator;
  // Coins the player's racer took on the course in this race (coinAmountForLevel adds rewards).
  int coinsCollected = 0;
  // Coins added to a player's first races, in order (resources/Rewards/Rewards.json), and what
  // this race's end screen paid of it and of the place bonus.
  std::vector<int> welcomeBonus;
  int welcomeBonusPaid = 0;
  int placeBonusPaid = 0;
  // The triple reward has been paid; it is paid once.
  bool tripleRewardGranted = false;
  // A lost race's level was skipped through a video; it is skipped once.
  bool levelSkipped = false;
  // A skip video watched to the end after the race was lost, before the end screen opened: the
  // end screen skips the level as it opens.
  bool skipEarned = false;

  // The end screen has opened: the ranking is complete, the coins are paid and saved.
  bool endScreenHasAppeared = false;
  // The end screen has settled: the level bar has filled and Next or Retry is up.
  bool endScreenIsReady = false;
  // Seconds between the race end and the end screen.
  float endScreenDelay = 4;

  // Called by racer spawning before the first activation.
  void InitPlayers(const std::vector<Character*>& racers);

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;
  void OnApplicationPause(bool paused) override;

  bool IsUsingScreenshakes() const { return screenShake.on; }
  Character* GetCurrentlyFirstPlayer() const { return currentBestPlayer; }
  Character* GetCurrentSecondPlayer() const { return currentSecondPlayer; }
  float GetDistanceRunByPlayer() const;
  void AddCoinToPlayer() {
    ++coinAmountForLevel;
    ++coinsCollected;
  }

  // Interface operations.
  void PauseGame(bool paused);
  void ChangeScreenShakePreference();
  // Shows the setting on its switch (colour and word); again once the words are localised.
  void OnEffectSettingsChanged(bool isOn);
  void OnButtonPushed();
  void ShowSkipIGPanel(bool shown);
  void RestartLevel();
  void GoToNextLevel();
  void OnRestartButtonPushed();
  void LoadMenuForSkins();
  void LoadMenuForWheel();
  void Restart();
  void MakeEndScreenAppear();
  // Rewarded videos: the skip offers (in the race and after a lost race) and the triple reward.
  void WatchRewardAdd();
  void WatchRewardAddTripleCoin();
  void OnRewardAddWatched(bool watchedTillTheEnd);

  // Listeners.
  void OnPlayerLosing(const PlayerLostEvent& e);
  void OnGameStarting(const GameStartedEvent& e);
  void OnPlayerWinning(const PlayerHasWonEvent& e);
  void OnCounterTurning(const CounterIsTurningEvent& e);
  void OnCheckpointCrossed(const CheckpointCrossedEvent& e);
  void OnSidePlayerPush(const SidePlayerPushEvent& e);
  void OnFirstScreenTouch(const ScreenTouchedEvent& e);

  // Progress and section analytics.
  void UpdateProgression();
  void UpdateSlider();
  // Leader and runner-up by distance run, among the racers still in the race; crown on the leader.
  void SelectCrownWielder(bool isEndGame = false);
  // The level title: "Bonus", or "Level" + " \u2800" + the number.
  static std::string LevelTitle(bool bonus, int level);
  // "{0:D5}": the level as five digits with leading zeros.
  static std::string LevelName(int level);

  // Level advance: the next level, or the bonus level after every third one; the wheel offer.
  void UpdateLevel();
  // RacesPaid stops counting here: far past any welcome bonus.
  static constexpr int kRacesPaidCap = 1000;
  // The wheel's offer on the end screen: from level 3, when a spin is ready (badge unless the
  // player has opened the wheel since it became ready).
  void ShowWheelOffer();
  // Coins for a place in the "monet_level" group: 20, 10, 5, 2, and 1 for any other place.
  static int RankBonus(int place);
  // The level-progression bar as the race begins: the group's numbers and its quarter.
  void PrepareLevelProgression();

 private:
  Routine Countdown();
  Routine SkipOfferTimeout();
  Routine LeaderCheck();
  Routine EndSequence();
  Routine EndRaceAfterRivalsGrace();
  void EndRaceForThePlayerLeftBehind();
  Routine EndScreenSequence();
  void RaceEnd();
  void RankRemainingRacers();
  // Every AI racer still in this race has crossed the line.
  bool EveryRivalHasFinished() const;
  void PayCoins();
  void ShowCoinsWon();
  void ShowRanking();
  void GrantTripleReward();
  // The skip video's reward: the next level, at most once and never after a won race.
  void SkipLevel();
  void SkipLevelOnEndScreen();
  void AddToCoinCounter(int amount);
  void StartCoinShower();
  Routine LevelProgression(bool won);
  void SetCountdown(const char* text);
  static void PlayTitleAnimation(Text* title);
  static void Show(const Ref<GameObject>& object, bool shown);
  template <class T>
  void Queue(T record) {
    if (eventManager) eventManager->QueueEvent(std::move(record));
  }
};

}  // namespace sprint
