#pragma once
// The game's sound effects and music. One manager lives for the whole run: the first one
// created stays across scene loads and any later copy removes itself. It calls nothing in the
// game: it listens on the event bus of whichever scene is loaded, and the interface calls it
// directly for button clicks and pop-ups. With effects off ("Effects" = 0) its listeners are not
// registered at all, so effect events find no listener. Music has its own switch and volume
// ("Music", "MusicVolume"): a calm loop in the menu, a livelier one everywhere else.
#include <random>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/scene/Component.h"
#include "platform/scene/InstanceRegistry.h"
#include "platform/scene/SceneManager.h"

namespace sprint {

class AudioSource;
class EventManager;
struct CoinCollectedEvent;
struct UICoinWonEvent;
struct EndOfGoEvent;
struct PlayerJumpingEvent;
struct CounterIsTurningEvent;
struct PlayerLostEvent;
struct PlayerHasWonEvent;
struct MovingPlayerEvent;
struct CheckpointCrossedEvent;

class SoundManager : public Behaviour {
 public:
  // The running engine's surviving sound manager.
  static SoundManager* Instance() { return CurrentInstance<SoundManager>(); }

  bool isUsingFx = true;
  // Clips played once at a world position, and sources of the manager (set by the scene).
  AudioClipPtr coinCollectedSound;
  AudioSource* uiCoinWonSound = nullptr;
  AudioSource* gunStartSound = nullptr;
  std::vector<AudioClipPtr> jumpSounds;
  AudioSource* redTurningSound = nullptr;
  AudioClipPtr playerDyingSound, aiDyingSound, redSeenSound;
  AudioSource* fireworkSound = nullptr;
  std::vector<AudioSource*> playerRunningSounds;  // index = racer id
  AudioSource* buttonClickSound = nullptr;
  AudioSource* popupOnSound = nullptr;
  AudioSource* popupOffSound = nullptr;
  AudioSource* checkpointSound = nullptr;
  AudioSource* wheelTickSound = nullptr;  // the wheel's pointer flicks past a border
  Scene currentScene;
  Ref<EventManager> eventManager;

  // Music: looping sources on the music bus; `musicLevel` keeps them under the effects, and the
  // player's volume is the music bus volume on top.
  AudioSource* menuMusic = nullptr;
  AudioSource* raceMusic = nullptr;
  bool isUsingMusic = true;
  float musicVolume = 0.8f;
  float musicLevel = 0.6f;
  float musicFadeSeconds = 0.8f;
  float musicDuckLevel = 0.35f;    // share of the music left while the watcher's turn plays
  float coinStreakSeconds = 0.6f;  // a coin this soon after the last one is a note higher

  // Interface.
  void UpdateFXPreferences(bool isOn);
  void OnButtonPushed();
  void OnPopupOpened();
  void OnPopupClosed();
  void OnWheelTick();
  // Re-registers the listeners on the current bus after a scene load or a setting change.
  void UpdateMusic();
  // The music settings; both are saved.
  void UpdateMusicPreferences(bool isOn);
  void SetMusicVolume(float volume);

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  // Handlers of the bus.
  void OnCoinCollected(const CoinCollectedEvent& e);
  void OnUICoinWon(const UICoinWonEvent& e);
  void OnEndOfGo(const EndOfGoEvent& e);
  void OnPlayerJumping(const PlayerJumpingEvent& e);
  void OnCounterTurning(const CounterIsTurningEvent& e);
  void OnPlayerLosing(const PlayerLostEvent& e);
  void OnPlayerWinning(const PlayerHasWonEvent& e);
  void OnMovingPlayer(const MovingPlayerEvent& e);
  void OnCheckpointCrossed(const CheckpointCrossedEvent& e);

 private:
  void OnSceneLoaded(const Scene& scene);
  // Adds every listener when `on`, removes them otherwise.
  void RegisterRaceListeners(bool on);
  AudioSource* RunningSound(int racerId) const;
  void StopRunningSounds();
  void StartFeet(AudioSource& running) const;
  void StopFeet(int racerId);
  std::vector<bool>::reference WantsToRun(int racerId);  // a racer id in range
  static bool RaceHasStarted();
  void PlaySceneMusic();
  void StepMusic(AudioSource* music, float target, float deltaTime);
  void Play(AudioSource* source) const;
  std::vector<AudioSource*> Sources() const;

  bool isOriginal_ = false;
  int sceneListener_ = 0;
  std::minstd_rand jumpRandom_{17};  // sounds never draw on the game's own random source
  // The player's coins taken in quick succession climb a scale.
  int coinStreak_ = 0;
  double lastCoinTime_ = -1e9;
  AudioSource* wantedMusic_ = nullptr;
  // Racers whose last word was that they run (index = racer id), and whether this scene's start
  // (when the race has one) has been seen: no feet sound before it.
  std::vector<bool> wantsToRun_;
  bool startSeen_ = false;
};

}  // namespace sprint
