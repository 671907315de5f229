// The race controller's life from creation to the start of the race, and its interface
// operations (pause, settings, restart, menu).
#include "race/GameManager.h"

#include <cstdio>

#include "coins/CoinPanel.h"
#include "language/LanguageScript.h"
#include "language/RaceWords.h"
#include "notices/TextAnimation.h"
#include "platform/Time.h"
#include "platform/animation/Animator.h"
#include "platform/events/EventManager.h"
#include "platform/input/Input.h"
#include "platform/physics/Physics.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Transform.h"
#include "platform/services/AnalyticsService.h"
#include "platform/services/PublisherSdk.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "progress/SavedKeys.h"
#include "racers/Character.h"
#include "sound/SoundManager.h"

namespace sprint {

namespace {
constexpr int kTargetFrameRate = 60;
constexpr int kMutualCollisionLayer = 9;
}  // namespace

void GameManager::Show(const Ref<GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

// A missing title, or one without a TextAnimation, is simply left still.
void GameManager::PlayTitleAnimation(Text* title) {
  if (!title) return;
  if (auto* animation = title->GetComponent<TextAnimation>()) animation->Play();
}

// Level 7 gives "00007". A number with more than five digits is written in full, and 24 bytes hold
// the longest int with its terminator.
std::string GameManager::LevelName(int level) {
  char text[24];
  std::snprintf(text, sizeof text, "%05d", level);
  return text;
}

// A bonus race leaves out the number, so the level argument has no effect there.
std::string GameManager::LevelTitle(bool bonus, int level) {
  if (bonus) return "Bonus";
  return LanguageScript::get_string(kLevelText) + " \u2800" + std::to_string(level);
}

// Puts the scene into its state before the race and reads the saved values that Start relies on,
// among them isBonusLevel and currentCoinAmount.
void GameManager::Awake() {
  Time::SetTargetFrameRate(kTargetFrameRate);
  SetCurrentInstance(this);
  // Registered a second time under the interface, so that code knowing only RaceStatus finds the
  // same race. OnDestroy has to release both entries.
  SetCurrentInstance<RaceStatus>(this);
  if (skipIGPanel) skipIGPanelAnimator = skipIGPanel->GetComponent<Animator>();
  Show(gamePanel, true);
  Show(pausePanel, false);
  Show(pauseButton, false);
  Show(nextButton, false);
  Show(restartButton, false);
  Show(triangleIndicator, false);
  Show(skipIGPanel, false);
  gameIsOver = gameHasStarted = isWatchingRewardAdd = false;
  finalPlayerRanking.clear();
  // Only the presence of the key counts here; its stored value is not read.
  isBonusLevel = SavedKeys::BonusLevel.Has();
  if (progressionSlider) progressionSlider->gameObject().SetActive(false);
  Show(endGamePanel, false);
  Show(tripleRewardButtonMonet, false);
  screenShake.Load();
  currentCoinAmount = SavedKeys::Coins.Get();
  // PauseGame sets the time scale to 0, and the restart and menu operations load a scene without
  // putting it back, so each new race has to set it to 1 itself.
  Time::SetTimeScale(1);
  currentLevelProgression = 0;
}

// Start works in a fixed order: the level and cohort come first because the title, buttons and
// analytics names depend on them, the event manager comes before the countdown that queues events
// through it, and the countdown comes last.
void GameManager::Start() {
  // A creative race keeps the level it was given before this point instead of the player's saved
  // one.
  if (!isCreativeRace) currentLevel = SavedKeys::Level.Get();
  if (levelText) levelText->SetText(LevelTitle(isBonusLevel, currentLevel));
  currentCohort = Publisher::Get().playerCohort();
  // Outside the monet_level cohort the button follows the bonus level. In that cohort its
  // visibility is left as it was.
  if (currentCohort != kMonetLevel) Show(tripleRewardButton, isBonusLevel);
  if (currentCohort == "less_ads") Publisher::Get().SetInterstitialConditions({45, 45, 3});
  PrepareLevelProgression();
  // The hint is hidden only when both conditions hold: level 1 shows it even if the tutorial key
  // exists, and level 5 still shows it if the key is absent.
  if (currentLevel != 1 && SavedKeys::TutorialBis.Has()) {
    if (explanationText) explanationText->gameObject().SetActive(false);
  } else {
    // The hint says how this player starts running: a tap or a hold.
    if (explanationText)
      explanationText->SetText(SavedKeys::TapToRun.Get() == 1
                                   ? RaceWord(RaceWordId::TapToRunHint)
                                   : LanguageScript::get_string(kHoldToRunText));
    if (explanationTextAnimator) explanationTextAnimator->Play("Blink", 0, 0);
  }
  // The last argument means "ignore", so false makes objects on this layer collide with one
  // another.
  Physics::IgnoreLayerCollision(kMutualCollisionLayer, kMutualCollisionLayer, false);
  if (coinPanel) coinPanel->InitCoinPanel(currentCoinAmount);
  Show(skinText, true);
  // The two analytics names are built on this one: level 7 gives "00007CheckpointsDeaths" and
  // "00007CheckpointsRedSeen". UpdateProgression then appends section numbers to them.
  currentLevelString = LevelName(currentLevel);
  currentLevelCheckpointDeathString = currentLevelString + "CheckpointsDeaths";
  currentLevelCheckpointRedSeenString = currentLevelString + "CheckpointsRedSeen";
  amountOfDeathTotal = amountOfDeathInCurrentSection = amountOfRedSeenInCurrentSection = 0;
  // The slider's range is the distance from start to finish, measured while the player still
  // stands at the start. It has to be set before UpdateSlider runs below, which subtracts the
  // remaining distance from it.
  if (progressionSlider && endLineTransform && playerTransform)
    progressionSlider->maxValue =
        std::abs(endLineTransform->position().z - playerTransform->position().z);
  Publisher::Get().OnGameStarted();
  Analytics::Get().ProgressionEvent(ProgressionStatus::Start, currentLevelString);
  Analytics::Get().LevelStart(currentLevelString);

  eventManager = EventManager::Instance();
  // OnFirstScreenTouch is not registered here; OnGameStarting adds it on level 1, so that touches
  // before the start do not change the hint.
  if (eventManager) {
    eventManager->AddListener(this, &GameManager::OnPlayerLosing);
    eventManager->AddListener(this, &GameManager::OnGameStarting);
    eventManager->AddListener(this, &GameManager::OnPlayerWinning);
    eventManager->AddListener(this, &GameManager::OnCounterTurning);
    eventManager->AddListener(this, &GameManager::OnCheckpointCrossed);
    eventManager->AddListener(this, &GameManager::OnSidePlayerPush);
  }
  UpdateSlider();
  PlayTitleAnimation(levelText.get());
  if (currentLevel == 1) {
    // The tutorial is raced by the player and two AI racers.
    for (size_t id : {size_t(3), size_t(4)})
      if (id < characterScripts.size() && characterScripts[id])
        characterScripts[id]->DeactivateCharacter();
  }
  // Showing the stored value is not a change by the player, so the toggle is set without notifying
  // its listeners.
  if (effectToggle) effectToggle->SetIsOnWithoutNotify(SavedKeys::Effects.Get() == 1);
  if (currentCohort == kMonetLevel) {
    Show(rankPanel, true);
    if (rankText) rankText->gameObject().SetActive(false);
    if (currentLevel == 1) {
      // The higher slot goes first because erasing shifts what follows. With five panels, removing
      // 4 leaves 0 to 3, and removing 3 then leaves 0 to 2. The other order would make index 4
      // miss its panel.
      for (size_t slot : {size_t(4), size_t(3)}) {
        if (slot >= rankPlayerPanels.size()) continue;
        Show(rankPlayerPanels[slot], false);
        rankPlayerPanels.erase(rankPlayerPanels.begin() + static_cast<long>(slot));
      }
    }
  } else {
    Show(rankPanel, false);
  }
  StartRoutine(Countdown());
}

void GameManager::SetCountdown(const char* text) {
  Show(countdownPanel, true);
  if (countdownText) countdownText->SetText(text);
}

// Shows "3" after 0.1 seconds, "2" after 0.6, "1" after 1.1 and "GO!" after 1.6. It does not start
// the race itself: gameHasStarted changes only when GameStartedEvent reaches OnGameStarting, which
// also hides the countdown panel.
Routine GameManager::Countdown() {
  co_await Seconds(0.1);
  SetCountdown("3");
  co_await Seconds(0.5);
  Queue(FirstStartCountingEvent());
  SetCountdown("2");
  co_await Seconds(0.5);
  SetCountdown("1");
  co_await Seconds(0.5);
  SetCountdown("GO!");
  Queue(EndOfGoEvent());
}

void GameManager::OnGameStarting(const GameStartedEvent&) {
  gameHasStarted = true;
  // Brings the bar up to date before it is shown, so it does not appear with an old value.
  UpdateSlider();
  if (progressionSlider) progressionSlider->gameObject().SetActive(true);
  Show(pauseButton, true);
  Show(countdownPanel, false);
  StartRoutine(LeaderCheck());
  if (currentLevel == 1 && eventManager)
    eventManager->AddListenerOnce(this, &GameManager::OnFirstScreenTouch);
}

void GameManager::OnFirstScreenTouch(const ScreenTouchedEvent&) {
  if (explanationText) explanationText->SetText(LanguageScript::get_string(kMoveSidewaysText));
}

void GameManager::OnCounterTurning(const CounterIsTurningEvent&) {}

// Escape and the pad mode are handled ahead of the early return, because the pad must go back to
// working the panels when the race is paused or over.
void GameManager::Update() {
  // On a desktop, Escape opens and closes the pause panel.
  if (gameHasStarted && !gameIsOver && Input::GetKeyDown(KeyCode::Escape))
    PauseGame(!(pausePanel && pausePanel->activeSelf()));
  // A game pad runs the racer while the race runs, and works the panels otherwise.
  Input::SetPadRacing(gameHasStarted && !gameIsOver && !(pausePanel && pausePanel->activeSelf()));
  if (!gameHasStarted || gameIsOver) return;
  UpdateSlider();
  // Opens at the player's second death, whatever the cause. The flag stays set, so the offer does
  // not slide in again after its timeout.
  if (!skipPanelHasBeenShown && amountOfDeathTotal > 1) {
    skipPanelHasBeenShown = true;
    Show(skipIGPanel, true);
    if (skipIGPanelAnimator) skipIGPanelAnimator->Play("SlideIn", 0, 0);
    StartRoutine(SkipOfferTimeout());
  }
}

// The pad mode is engine-wide and would outlive this object, so it is switched off along with the
// two registrations made in Awake.
void GameManager::OnDestroy() {
  Input::SetPadRacing(false);
  ReleaseCurrentInstance(this);
  ReleaseCurrentInstance<RaceStatus>(this);
}

// Pausing is refused once the race is over, but resuming is not, so the time scale can be brought
// back to 1 at any moment.
void GameManager::PauseGame(bool paused) {
  if (paused) {
    if (gameIsOver) return;
    Show(pausePanel, true);
    Time::SetTimeScale(0);
  } else {
    Show(pausePanel, false);
    Time::SetTimeScale(1);
  }
}

// Returning to the application does not resume the race; the player closes the panel. A reward
// video is exempt, since it may itself send the application to the background.
void GameManager::OnApplicationPause(bool paused) {
  if (paused && gameHasStarted && !gameIsOver && !isWatchingRewardAdd) PauseGame(true);
}

void GameManager::ChangeScreenShakePreference() {
  screenShake.Toggle();
}

void GameManager::OnEffectSettingsChanged(bool isOn) {
  SavedKeys::Effects.Set(isOn ? 1 : 0);
  SavedKeys::Save();
  if (SoundManager::Instance()) SoundManager::Instance()->UpdateFXPreferences(isOn);
}

void GameManager::OnButtonPushed() {
  if (SoundManager::Instance()) SoundManager::Instance()->OnButtonPushed();
}

Routine GameManager::SkipOfferTimeout() {
  // The offer is a moment's choice, not a fixture: it goes unless its video is playing.
  co_await Seconds(skipOfferSeconds);
  if (!isWatchingRewardAdd) Show(skipIGPanel, false);
}

void GameManager::ShowSkipIGPanel(bool shown) {
  Show(skipIGPanel, shown);
}

void GameManager::RestartLevel() {
  Publisher::Get().ShowInterstitial(false);
  Restart();
}

// Does not advance the level itself. Start reads the level from the saved data after the reload,
// so the new level must be stored before this runs.
void GameManager::GoToNextLevel() {
  Publisher::Get().ShowInterstitial(false);
  Restart();
}

// Reports the game with false and 0, where RaceEnd reports true and the player's rank.
void GameManager::OnRestartButtonPushed() {
  Publisher::Get().OnGameFinished(false, 0);
  Publisher::Get().ShowInterstitial(false);
  Restart();
}

void GameManager::LoadMenuForSkins() {
  // The request travels to scene 0 through the saved data, so it must be written before the scene
  // is loaded.
  SavedKeys::ShouldOpenSkinMenu.Set(1);
  SavedKeys::Save();
  SceneManager::LoadScene(0);
}

void GameManager::LoadMenuForWheel() {
  SavedKeys::ShouldOpenWheelMenu.Set(1);
  SavedKeys::Save();
  SceneManager::LoadScene(0);
}

// Reloads the running scene by name, and Awake and Start then build the next race from the saved
// data.
void GameManager::Restart() {
  SceneManager::LoadScene(SceneManager::GetActiveScene().name);
}

}  // namespace sprint
