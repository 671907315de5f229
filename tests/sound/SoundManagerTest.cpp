// The sound manager: which sound each event plays, the effects switch taking its listeners off
// the bus and back, the running loops per racer, one manager across scene loads, and the music
// setting kept in the store.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <string>

#include "TestEngine.h"
#include "content/GameContent.h"
#include "content/sounds/GameSounds.h"
#include "content/sounds/SoundManagerObject.h"
#include "events/GameEvents.h"
#include "platform/Time.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/NullAudioBackend.h"
#include "platform/events/EventManager.h"
#include "platform/input/InputSystem.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Toggle.h"
#include "progress/SavedKeys.h"
#include "race/GameManager.h"
#include "sound/SoundManager.h"

namespace sprint::test {
namespace {

float RmsOf(const std::string& clipName) {
  const GameSounds& sounds = GetGameSounds();
  std::vector<AudioClipPtr> clips = sounds.Effects();
  clips.push_back(sounds.running);
  for (const AudioClipPtr& clip : clips) {
    if (clip->name() != clipName) continue;
    double sum = 0;
    for (float s : clip->samples()) sum += static_cast<double>(s) * s;
    return static_cast<float>(std::sqrt(sum / clip->sampleCount()));
  }
  ADD_FAILURE() << "no clip " << clipName;
  return 0;
}

// Two scenes as the game builds them: a bus and a sound manager each, no camera (so one-shots
// play at the volume the manager asks for).
class SoundManagerTest : public ::testing::Test {
 protected:
  SoundManagerTest() {
    for (const char* name : {"MenuScene", "GameScene"})
      engine.scenes().AddToBuild(name, [] {
        GameObject::Create("EventManager")->AddComponent<EventManager>();
        AddSoundManager();
      });
  }

  SoundManager* Load(const char* scene) {
    EXPECT_TRUE(engine.scenes().LoadNow(scene));
    engine.Step();
    return SoundManager::Instance();
  }
  EventManager& bus() { return *FindObjectOfType<EventManager>(); }
  NullAudioBackend& played() {
    return *engine.GetOrAddSystem<AudioSystem>().GetBackend<NullAudioBackend>();
  }
  // Effect sounds started since `from` (the music loops left out).
  std::vector<NullAudioBackend::Played> EffectsSince(size_t from) {
    std::vector<NullAudioBackend::Played> out;
    for (size_t i = from; i < played().played().size(); ++i)
      if (played().played()[i].bus == AudioBus::Effects) out.push_back(played().played()[i]);
    return out;
  }
  template <class T>
  void Raise(T record) {
    bus().QueueEvent(std::move(record));
    engine.Step();
  }
  // The nine listeners of the manager, as counts on the bus.
  std::vector<size_t> ListenerCounts() {
    EventManager& b = bus();
    return {b.ListenerCount<UICoinWonEvent>(),        b.ListenerCount<CoinCollectedEvent>(),
            b.ListenerCount<EndOfGoEvent>(),          b.ListenerCount<PlayerJumpingEvent>(),
            b.ListenerCount<CounterIsTurningEvent>(), b.ListenerCount<PlayerLostEvent>(),
            b.ListenerCount<PlayerHasWonEvent>(),     b.ListenerCount<MovingPlayerEvent>(),
            b.ListenerCount<CheckpointCrossedEvent>()};
  }

  Engine engine{QuietConfig()};
};

TEST_F(SoundManagerTest, EachEventPlaysItsSound) {
  Load("GameScene");
  const Vector3 at{1, 0, 4};
  struct Case {
    const char* what;
    std::function<void()> raise;
    std::string clip;  // "" for silence; "Jump" matches any of the jumps
    float volume;      // checked for the sounds played at a position (< 0: not checked)
  };
  const std::vector<Case> cases = {
      {"player's coin", [&] { Raise(CoinCollectedEvent(0, at)); }, "CoinCollected", 0.25f},
      {"AI racer's coin", [&] { Raise(CoinCollectedEvent(3, at)); }, "CoinCollected", 0.03f},
      {"coins on the counter", [&] { Raise(UICoinWonEvent()); }, "UICoinWon", -1},
      {"GO!", [&] { Raise(EndOfGoEvent()); }, "GunStart", -1},
      {"player's jump", [&] { Raise(PlayerJumpingEvent(0, at)); }, "Jump", 1.f},
      {"AI racer's jump", [&] { Raise(PlayerJumpingEvent(4, at)); }, "Jump", 0.6f},
      {"watcher turns round", [&] { Raise(CounterIsTurningEvent(true)); }, "RedTurning", -1},
      {"watcher turns back", [&] { Raise(CounterIsTurningEvent(false)); }, "", -1},
      {"player seen", [&] { Raise(PlayerLostEvent(0, "P", true, at)); }, "RedSeen", 1.f},
      {"AI racer seen", [&] { Raise(PlayerLostEvent(2, "A", true, at)); }, "RedSeen", 0.7f},
      {"player hit", [&] { Raise(PlayerLostEvent(0, "P", false, at)); }, "PlayerDying", 1.f},
      {"AI racer hit", [&] { Raise(PlayerLostEvent(1, "A", false, at)); }, "AiDying", 0.7f},
      {"player finishes", [&] { Raise(PlayerHasWonEvent(0)); }, "Firework", -1},
      {"AI racer finishes", [&] { Raise(PlayerHasWonEvent(3)); }, "", -1},
      {"AI racer runs", [&] { Raise(MovingPlayerEvent(true, 2)); }, "Running", -1},
      {"checkpoint", [&] { Raise(CheckpointCrossedEvent(false)); }, "Checkpoint", -1},
      {"first checkpoint", [&] { Raise(CheckpointCrossedEvent(true)); }, "", -1},
  };
  std::map<std::string, float> loudness;  // as heard: the clip's RMS level times its volume
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    size_t before = played().played().size();
    c.raise();
    auto now = EffectsSince(before);
    for (const auto& p : now)
      loudness[p.clip] = std::max(loudness[p.clip], RmsOf(p.clip) * p.volume);
    if (c.clip.empty()) {
      EXPECT_TRUE(now.empty()) << now.front().clip;
      continue;
    }
    ASSERT_EQ(now.size(), 1u);
    EXPECT_EQ(now[0].clip.rfind(c.clip, 0), 0u) << now[0].clip;
    if (c.volume >= 0) {
      EXPECT_FLOAT_EQ(now[0].volume, c.volume);
    }
  }
  // The watcher's turn must be unmissable: louder than any other sound as it is played.
  for (const auto& [clip, level] : loudness)
    if (clip != "RedTurning") {
      EXPECT_LT(level, loudness["RedTurning"]) << clip;
    }
}

TEST_F(SoundManagerTest, EffectsSwitchTakesTheListenersOffTheBusAndBack) {
  SoundManager* manager = Load("GameScene");
  const std::vector<size_t> all(9, 1), none(9, 0);
  EXPECT_EQ(ListenerCounts(), all);

  manager->UpdateFXPreferences(false);
  EXPECT_EQ(ListenerCounts(), none);
  EXPECT_FALSE(bus().QueueEvent(EndOfGoEvent()));  // dropped: nobody listens
  size_t before = played().played().size();
  manager->OnButtonPushed();
  manager->OnPopupOpened();
  EXPECT_TRUE(EffectsSince(before).empty());

  manager->UpdateFXPreferences(true);
  manager->UpdateFXPreferences(true);  // twice: still one registration each
  EXPECT_EQ(ListenerCounts(), all);
  manager->OnButtonPushed();
  manager->OnPopupClosed();
  ASSERT_EQ(EffectsSince(before).size(), 2u);
  EXPECT_EQ(EffectsSince(before)[1].clip, "PopupOff");

  // In the menu only the coin counter is heard; a manager that starts with effects off
  // registers nothing there either.
  Load("MenuScene");
  EXPECT_EQ(ListenerCounts(), (std::vector<size_t>{1, 0, 0, 0, 0, 0, 0, 0, 0}));
  SavedKeys::Effects.Set(0);
  Destroy(&SoundManager::Instance()->gameObject());
  engine.Step();
  Load("MenuScene");
  EXPECT_EQ(ListenerCounts(), none);
}

TEST_F(SoundManagerTest, CoinsInARowClimbAScaleAndAPauseStartsItAgain) {
  Load("GameScene");
  std::vector<float> pitches;
  auto coin = [&](int racer) {
    Raise(CoinCollectedEvent(racer, {}));
    pitches.push_back(played().played().back().pitch);
  };
  for (int i = 0; i < 10; ++i) coin(0);
  coin(2);  // an AI racer's coin is neither raised nor counted
  coin(0);
  engine.RunFrames(60);
  coin(0);
  const float tone = std::pow(2.f, 2 / 12.f);
  EXPECT_FLOAT_EQ(pitches[0], 1);
  EXPECT_NEAR(pitches[1], tone, 1e-4f);
  EXPECT_NEAR(pitches[7], 2, 1e-4f);  // an octave up, and no higher
  EXPECT_NEAR(pitches[9], 2, 1e-4f);
  EXPECT_FLOAT_EQ(pitches[10], 1);
  EXPECT_NEAR(pitches[11], 2, 1e-4f);
  EXPECT_FLOAT_EQ(pitches[12], 1);
}

TEST_F(SoundManagerTest, RunningLoopsFollowEachRacer) {
  SoundManager* manager = Load("GameScene");
  auto running = [&](int id) { return manager->playerRunningSounds[id]->isPlaying(); };
  Raise(MovingPlayerEvent(true, 0));
  Raise(MovingPlayerEvent(true, 2));
  Raise(MovingPlayerEvent(true, 3));
  EXPECT_TRUE(running(0) && running(2) && running(3));
  EXPECT_FALSE(running(1));
  size_t starts = played().CountPlayed("Running");
  Raise(MovingPlayerEvent(true, 0));  // a boost repeats the event: the loop is not restarted
  EXPECT_EQ(played().CountPlayed("Running"), starts);

  Raise(MovingPlayerEvent(false, 0));
  Raise(PlayerLostEvent(2, "A", false, {}));
  EXPECT_FALSE(running(0));
  EXPECT_FALSE(running(2));
  EXPECT_TRUE(running(3));
  Raise(MovingPlayerEvent(true, 7));  // no such racer: nothing happens
  Raise(MovingPlayerEvent(true, -1));

  // Paused with the game, going on with it.
  Time::SetTimeScale(0);
  engine.Step();
  EXPECT_FALSE(running(3));
  Time::SetTimeScale(1);
  engine.Step();
  EXPECT_TRUE(running(3));

  Raise(PlayerHasWonEvent(3));
  EXPECT_FALSE(running(3));
  // Effects off silences the loops too: no event would stop them any more.
  Raise(MovingPlayerEvent(true, 1));
  manager->UpdateFXPreferences(false);
  EXPECT_FALSE(running(1));
}

TEST_F(SoundManagerTest, OneManagerOutlivesSceneLoadsAndSwitchesTheMusic) {
  SoundManager* first = Load("MenuScene");
  ASSERT_NE(first, nullptr);
  EXPECT_TRUE(first->menuMusic->isPlaying());
  engine.RunFrames(60);
  EXPECT_FLOAT_EQ(first->menuMusic->volume, first->musicLevel);  // faded in

  EXPECT_EQ(Load("GameScene"), first);
  EXPECT_EQ(FindObjectsOfType<SoundManager>().size(), 1u);
  EXPECT_EQ(first->eventManager, &bus());
  EXPECT_EQ(first->currentScene.name, "GameScene");
  EXPECT_EQ(ListenerCounts(), std::vector<size_t>(9, 1));
  engine.RunFrames(60);
  EXPECT_FALSE(first->menuMusic->isPlaying());
  EXPECT_TRUE(first->raceMusic->isPlaying());

  // A restarted race keeps its music going; the loops of the old race's racers stop.
  Raise(MovingPlayerEvent(true, 0));
  EXPECT_EQ(Load("GameScene"), first);
  EXPECT_EQ(played().CountPlayed("RaceMusic"), 1u);
  EXPECT_FALSE(first->playerRunningSounds[0]->isPlaying());

  // Two coin-counter events close together: the sound is not started over.
  size_t before = played().CountPlayed("UICoinWon");
  bus().QueueEvent(UICoinWonEvent());
  engine.Step();
  bus().QueueEvent(UICoinWonEvent());
  engine.Step();
  EXPECT_EQ(played().CountPlayed("UICoinWon"), before + 1);
  engine.RunFrames(60);
  Raise(UICoinWonEvent());
  EXPECT_EQ(played().CountPlayed("UICoinWon"), before + 2);
}

TEST_F(SoundManagerTest, MusicSettingIsSavedAndRestored) {
  SoundManager* manager = Load("MenuScene");
  auto& audio = engine.GetOrAddSystem<AudioSystem>();
  EXPECT_FLOAT_EQ(audio.musicVolume(), 0.8f);  // the default
  manager->SetMusicVolume(0.3f);
  manager->UpdateMusicPreferences(false);
  EXPECT_EQ(SavedKeys::Music.Get(), 0);
  EXPECT_EQ(SavedKeys::MusicVolume.Get(), 30);
  EXPECT_FLOAT_EQ(played().busVolume(AudioBus::Music), 0.3f);
  engine.RunFrames(60);
  EXPECT_FALSE(manager->menuMusic->isPlaying());  // faded out, then stopped

  // The next run's manager starts from the store: silent music, the volume kept.
  Destroy(&manager->gameObject());
  engine.Step();
  audio.SetMusicVolume(1);
  size_t before = played().played().size();
  manager = Load("GameScene");
  EXPECT_FALSE(manager->isUsingMusic);
  EXPECT_FLOAT_EQ(audio.musicVolume(), 0.3f);
  EXPECT_EQ(played().played().size(), before);

  manager->UpdateMusicPreferences(true);
  EXPECT_TRUE(manager->raceMusic->isPlaying());
  EXPECT_EQ(SavedKeys::Music.Get(), 1);
}

// The real game scene: the pause panel's switches reach the manager, and the watcher's turn is
// heard over music that steps aside for it.
TEST(SoundInTheGameSceneTest, PauseSwitchesReachTheManagerAndTheMusicDipsForTheWatcher) {
  Engine engine{QuietConfig()};
  engine.AddSystem(std::make_unique<InputSystem>()).SetScreenSize(540, 960);
  RegisterGameContent(engine);
  SavedKeys::Level.Set(2);
  ASSERT_TRUE(engine.scenes().LoadNow("GameScene"));
  engine.Step();
  SoundManager* manager = SoundManager::Instance();
  GameManager* gm = GameManager::Instance();
  ASSERT_TRUE(manager && gm && gm->effectToggle);
  auto* bus = FindObjectOfType<EventManager>();
  engine.RunFrames(60);
  ASSERT_TRUE(manager->raceMusic->isPlaying());
  EXPECT_FLOAT_EQ(manager->raceMusic->volume, manager->musicLevel);

  bus->QueueEvent(CounterIsTurningEvent(true));
  engine.RunFrames(20);
  EXPECT_TRUE(manager->redTurningSound->isPlaying());
  EXPECT_LT(manager->raceMusic->volume, 0.5f * manager->musicLevel);
  engine.RunFrames(120);  // the turn is over: the music comes back
  EXPECT_FLOAT_EQ(manager->raceMusic->volume, manager->musicLevel);

  gm->effectToggle->SetIsOn(false);
  EXPECT_EQ(SavedKeys::Effects.Get(), 0);
  EXPECT_FALSE(manager->isUsingFx);
  EXPECT_EQ(bus->ListenerCount<EndOfGoEvent>(), 0u);
  EXPECT_EQ(bus->ListenerCount<MovingPlayerEvent>(), 0u);
  gm->effectToggle->SetIsOn(true);
  EXPECT_EQ(bus->ListenerCount<EndOfGoEvent>(), 1u);
  gm->pauseButton->GetComponent<Button>()->onClick.Invoke();
  EXPECT_EQ(
      engine.GetOrAddSystem<AudioSystem>().GetBackend<NullAudioBackend>()->played().back().clip,
      "PopupOn");  // the pause panel opens as a pop-up
}

}  // namespace
}  // namespace sprint::test
