#pragma once
// Runs one race in the game scene: sets the scene up from the saved profile, counts down "3",
// "2", "1", "GO!", notices when the race has begun, watches it every frame (progress bar, skip
// offer), pauses, and ends it when the player's racer crosses the line: finishing order,
// ranking, and the end screen. One per game scene, reached through Instance.
//
// It is made of three parts, each a class of its own: the field of racers and their order
// (RaceFlow), what the race pays (RaceRewards) and the end screen (RaceEndScreen). This class
// holds the race's state and settings, its interface in the race, and the sequence that ties the
// parts together.
//
// Interface references are scene settings filled by the scene builder; every one may be absent
// (tests build only what they need), so each use is guarded.
#include <string>
#include <vector>

#include "events/GameEvents.h"
#include "events/RaceStatus.h"
#include "platform/events/EventManager.h"
#include "platform/math/Color.h"
#include "platform/math/Vector3.h"
#include "platform/scene/Component.h"
#include "platform/scene/InstanceRegistry.h"
#include "progress/ScreenShakeSwitch.h"
#include "race/RaceEndScreen.h"
#include "race/RaceFlow.h"
#include "race/RaceRewards.h"

namespace sprint {

class Animator;
class Button;
class EventManager;
class Image;
class Slider;
class Text;
class Toggle;

class GameManager : public RaceStatus, public RaceFlow, public RaceRewards, public RaceEndScreen {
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

  // Race state (the start and the end are RaceFlow's).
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

  // Interface in the race (scene).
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
  Ref<GameObject> skinText;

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

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;
  void OnApplicationPause(bool paused) override;

  // What the racers, the coins and the sound ask of the race.
  bool HasRaceStarted() const override { return gameHasStarted; }
  bool IsUsingScreenshakes() const override { return screenShake.on; }
  void AddCoinToPlayer() override { RaceRewards::AddCoinToPlayer(); }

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
  // The level title: "Bonus", or "Level" + " \u2800" + the number.
  static std::string LevelTitle(bool bonus, int level);
  // "{0:D5}": the level as five digits with leading zeros.
  static std::string LevelName(int level);

  // Level advance: the next level, or the bonus level after every third one; the wheel offer.
  void UpdateLevel();
  // The wheel's offer on the end screen, for the level played.
  void ShowWheelOffer();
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
  void GrantTripleReward();
  // The skip video's reward: the next level, at most once and never after a won race.
  void SkipLevel();
  void SkipLevelOnEndScreen();
  void SetCountdown(const char* text);
  static void PlayTitleAnimation(Text* title);
  static void Show(const Ref<GameObject>& object, bool shown);
  template <class T>
  void Queue(T record) {
    if (eventManager) eventManager->QueueEvent(std::move(record));
  }
};

}  // namespace sprint
