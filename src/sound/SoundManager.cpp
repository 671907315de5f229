#include "sound/SoundManager.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "events/GameEvents.h"
#include "events/RaceStatus.h"
#include "platform/Time.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/events/EventManager.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "progress/SavedKeys.h"

namespace sprint {

namespace {
constexpr float kPlayerCoinVolume = 0.25f, kAiCoinVolume = 0.03f;
constexpr float kPlayerJumpVolume = 1.f, kAiJumpVolume = 0.6f;
constexpr float kPlayerDeathVolume = 1.f, kAiDeathVolume = 0.7f;
}  // namespace

void SoundManager::Awake() {
  // A scene loaded again brings its own copy: the first one already plays.
  if (Instance() && Instance() != this) {
    gameObject().SetActive(false);
    Destroy(&gameObject());
    return;
  }
  SetCurrentInstance(this);
  isOriginal_ = true;
  DontDestroyOnLoad(&gameObject());
  isUsingFx = SavedKeys::Effects.Get() == 1;
  isUsingMusic = SavedKeys::Music.Get() == 1;
  musicVolume = std::clamp(SavedKeys::MusicVolume.Get(), 0, 100) / 100.f;
  if (AudioSystem* audio = AudioSystem::Current()) audio->SetMusicVolume(musicVolume);
  // Listening starts at once, so that nothing the first scene raises early goes unheard.
  SceneManager& scenes = engine().scenes();
  sceneListener_ =
      scenes.AddSceneLoadedListener([this](const Scene& scene) { OnSceneLoaded(scene); }, this);
  OnSceneLoaded(scenes.activeScene());
}

void SoundManager::Start() {
  // The scene's sources are in place by now. Asking for every effect now gets them made in the
  // background, ready before the first jump or knock-out of a race. Music is made when a scene
  // plays it: the menu never holds the race's loop.
  if (AudioSystem* audio = AudioSystem::Current()) {
    for (const AudioClipPtr& clip : jumpSounds) audio->Preload(clip);
    for (const AudioClipPtr& clip :
         {coinCollectedSound, playerDyingSound, aiDyingSound, redSeenSound})
      audio->Preload(clip);
    for (AudioSource* source : Sources())
      if (source && source->bus != AudioBus::Music) audio->Preload(source->clip, source->pitch);
  }
  PlaySceneMusic();
}

std::vector<AudioSource*> SoundManager::Sources() const {
  std::vector<AudioSource*> all = {uiCoinWonSound, gunStartSound,    redTurningSound,
                                   fireworkSound,  buttonClickSound, popupOnSound,
                                   popupOffSound,  checkpointSound,  wheelTickSound,
                                   menuMusic,      raceMusic};
  all.insert(all.end(), playerRunningSounds.begin(), playerRunningSounds.end());
  return all;
}

void SoundManager::OnDestroy() {
  if (!isOriginal_) return;
  engine().scenes().RemoveSceneLoadedListener(sceneListener_);
  ReleaseCurrentInstance(this);
}

void SoundManager::OnSceneLoaded(const Scene& scene) {
  // The racers of the last scene are gone, and their feet with them.
  StopRunningSounds();
  wantsToRun_.assign(playerRunningSounds.size(), false);
  startSeen_ = false;
  currentScene = scene;
  eventManager = FindObjectOfType<EventManager>();
  UpdateMusic();
  PlaySceneMusic();
}

void SoundManager::UpdateFXPreferences(bool isOn) {
  isUsingFx = isOn;
  // Sounds already playing go on, except the running loops: no event would ever stop them.
  if (!isOn) StopRunningSounds();
  UpdateMusic();
}

void SoundManager::UpdateMusic() {
  if (!eventManager) return;
  if (isUsingFx)
    eventManager->AddListener(this, &SoundManager::OnUICoinWon);
  else
    eventManager->RemoveListener(this, &SoundManager::OnUICoinWon);
  if (currentScene.name == "MenuScene") return;
  RegisterRaceListeners(isUsingFx);
}

void SoundManager::RegisterRaceListeners(bool on) {
  EventManager& bus = *eventManager;
  auto apply = [&bus, on, this](auto handler) {
    if (on)
      bus.AddListener(this, handler);
    else
      bus.RemoveListener(this, handler);
  };
  apply(&SoundManager::OnCoinCollected);
  apply(&SoundManager::OnEndOfGo);
  apply(&SoundManager::OnPlayerJumping);
  apply(&SoundManager::OnCounterTurning);
  apply(&SoundManager::OnPlayerLosing);
  apply(&SoundManager::OnPlayerWinning);
  apply(&SoundManager::OnMovingPlayer);
  apply(&SoundManager::OnCheckpointCrossed);
}

void SoundManager::Play(AudioSource* source) const {
  if (isUsingFx && source) source->Play();
}

void SoundManager::OnButtonPushed() {
  Play(buttonClickSound);
}

void SoundManager::OnWheelTick() {
  // Ticks come fast while the wheel runs: each one starts the clip over.
  Play(wheelTickSound);
}

void SoundManager::OnPopupOpened() {
  Play(popupOnSound);
}

void SoundManager::OnPopupClosed() {
  Play(popupOffSound);
}

void SoundManager::OnCoinCollected(const CoinCollectedEvent& e) {
  if (!isUsingFx) return;
  if (e.playerId != 0) {
    AudioSource::PlayClipAtPoint(coinCollectedSound, e.coinPosition, kAiCoinVolume);
    return;
  }
  // A line of coins runs up a major scale instead of repeating one note.
  static constexpr int kScale[] = {0, 2, 4, 5, 7, 9, 11, 12};
  constexpr int kTop = static_cast<int>(std::size(kScale)) - 1;
  const double now = Time::timeAsDouble();
  coinStreak_ = now - lastCoinTime_ <= coinStreakSeconds ? std::min(coinStreak_ + 1, kTop) : 0;
  lastCoinTime_ = now;
  const float pitch = std::pow(2.f, static_cast<float>(kScale[coinStreak_]) / 12.f);
  AudioSource::PlayClipAtPoint(coinCollectedSound, e.coinPosition, kPlayerCoinVolume, pitch);
}

void SoundManager::OnUICoinWon(const UICoinWonEvent&) {
  if (uiCoinWonSound && !uiCoinWonSound->isPlaying()) Play(uiCoinWonSound);
}

void SoundManager::OnEndOfGo(const EndOfGoEvent&) {
  Play(gunStartSound);
}

void SoundManager::OnPlayerJumping(const PlayerJumpingEvent& e) {
  if (!isUsingFx || jumpSounds.empty()) return;
  std::uniform_int_distribution<size_t> pick(0, jumpSounds.size() - 1);
  AudioSource::PlayClipAtPoint(jumpSounds[pick(jumpRandom_)], e.jumperPosition,
                               e.playerId == 0 ? kPlayerJumpVolume : kAiJumpVolume);
}

void SoundManager::OnCounterTurning(const CounterIsTurningEvent& e) {
  if (e.isTurningTowardPlayers) Play(redTurningSound);
}

void SoundManager::OnPlayerLosing(const PlayerLostEvent& e) {
  if (isUsingFx) {
    const bool isPlayer = e.playerId == 0;
    const float volume = isPlayer ? kPlayerDeathVolume : kAiDeathVolume;
    const AudioClipPtr& clip =
        e.isByCounter ? redSeenSound : (isPlayer ? playerDyingSound : aiDyingSound);
    AudioSource::PlayClipAtPoint(clip, e.losePosition, volume);
  }
  StopFeet(e.playerId);
}

void SoundManager::OnPlayerWinning(const PlayerHasWonEvent& e) {
  if (e.playerId == 0) Play(fireworkSound);
  StopFeet(e.playerId);
}

void SoundManager::OnMovingPlayer(const MovingPlayerEvent& e) {
  AudioSource* running = RunningSound(e.playerId);
  if (!running) return;
  WantsToRun(e.playerId) = e.isRunning;
  if (!e.isRunning)
    running->Stop();
  else
    StartFeet(*running);
}

void SoundManager::StartFeet(AudioSource& running) const {
  // Before the start signal racers only settle on their marks (a drop onto the ground counts as
  // moving): their feet wait for the start. A boost repeats the event every frame: the loop goes
  // on rather than restarting.
  if (isUsingFx && RaceHasStarted() && !running.isPlaying() && !running.isPaused()) running.Play();
}

void SoundManager::StopFeet(int racerId) {
  if (AudioSource* running = RunningSound(racerId)) {
    WantsToRun(racerId) = false;
    running->Stop();
  }
}

std::vector<bool>::reference SoundManager::WantsToRun(int racerId) {
  if (wantsToRun_.size() < playerRunningSounds.size())
    wantsToRun_.resize(playerRunningSounds.size(), false);
  return wantsToRun_[static_cast<size_t>(racerId)];
}

bool SoundManager::RaceHasStarted() {
  const RaceStatus* race = RaceStatus::Instance();
  return !race || race->HasRaceStarted();  // a scene without a race has no start to wait for
}

void SoundManager::OnCheckpointCrossed(const CheckpointCrossedEvent& e) {
  if (!e.isFirst) Play(checkpointSound);
}

AudioSource* SoundManager::RunningSound(int racerId) const {
  if (racerId < 0 || racerId >= static_cast<int>(playerRunningSounds.size())) return nullptr;
  return playerRunningSounds[static_cast<size_t>(racerId)];
}

void SoundManager::StopRunningSounds() {
  for (AudioSource* running : playerRunningSounds)
    if (running) running->Stop();
}

void SoundManager::UpdateMusicPreferences(bool isOn) {
  isUsingMusic = isOn;
  SavedKeys::Music.Set(isOn ? 1 : 0);
  SavedKeys::Save();
  PlaySceneMusic();
}

void SoundManager::SetMusicVolume(float volume) {
  musicVolume = std::clamp(volume, 0.f, 1.f);
  // Kept in memory while a slider moves; the store is written at the next save or at quit.
  SavedKeys::MusicVolume.Set(static_cast<int>(std::lround(musicVolume * 100)));
  if (AudioSystem* audio = AudioSystem::Current()) audio->SetMusicVolume(musicVolume);
}

void SoundManager::PlaySceneMusic() {
  wantedMusic_ = nullptr;
  if (isUsingMusic) wantedMusic_ = currentScene.name == "MenuScene" ? menuMusic : raceMusic;
  // The loop that is already playing carries on (a restarted race keeps its music).
  if (wantedMusic_ && !wantedMusic_->isPlaying()) {
    wantedMusic_->volume = 0;
    wantedMusic_->Play();
  }
}

void SoundManager::StepMusic(AudioSource* music, float target, float deltaTime) {
  if (!music || !music->isPlaying()) return;
  float speed = musicLevel / std::max(musicFadeSeconds, 0.01f);
  if (target < music->volume) speed *= 4;  // ducking and fading out are quicker
  float step = speed * deltaTime;
  music->volume = target > music->volume ? std::min(target, music->volume + step)
                                         : std::max(target, music->volume - step);
  if (music->volume <= 0 && target <= 0) music->Stop();
}

void SoundManager::Update() {
  // At the start, the racers already on their way get their feet.
  if (!startSeen_ && RaceHasStarted()) {
    startSeen_ = true;
    for (size_t id = 0; id < playerRunningSounds.size() && id < wantsToRun_.size(); ++id)
      if (wantsToRun_[id] && playerRunningSounds[id]) StartFeet(*playerRunningSounds[id]);
  }
  // Unscaled time: the music plays on, and fades, while the game is paused.
  float dt = Time::unscaledDeltaTime();
  bool watcherTurning = redTurningSound && redTurningSound->isPlaying();
  float level = musicLevel * (watcherTurning ? musicDuckLevel : 1.f);
  for (AudioSource* music : {menuMusic, raceMusic})
    StepMusic(music, music == wantedMusic_ ? level : 0.f, dt);

  // Feet stop with the game when it is paused, and go on when it resumes.
  bool paused = Time::timeScale() == 0;
  for (AudioSource* running : playerRunningSounds) {
    if (!running) continue;
    if (paused && running->isPlaying())
      running->Pause();
    else if (!paused && running->isPaused())
      running->UnPause();
  }
}

}  // namespace sprint
