// The game scene as a whole: what it holds on the tutorial and on a regular level, and a press
// of the real input reaching the player's racer through the touch surface.
#include <gtest/gtest.h>

#include "TestEngine.h"
#include "content/GameContent.h"
#include "content/game/KnockoutCause.h"
#include "content/game/KnockoutCauseBanner.h"
#include "level/LevelInitializer.h"
#include "obstacles/Hammer.h"
#include "obstacles/RollingTrunk.h"
#include "obstacles/VoidChecker.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/NullAudioBackend.h"
#include "platform/input/InputSystem.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/save/PlayerPrefs.h"
#include "platform/scene/Engine.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Text.h"
#include "progress/SavedKeys.h"
#include "race/Checkpoint.h"
#include "race/GameManager.h"
#include "racers/PlayerController.h"
#include "replay/KnockoutReplay.h"
#include "watcher/CountingCharacter.h"

namespace sprint::test {
namespace {

// Runs the registered game content on a real engine. The input pointer refers to a system the
// engine owns, so it must not be used after the engine is gone.
class GameSceneTest : public ::testing::Test {
 protected:
  GameSceneTest() : engine(QuietConfig()) {
    input = &engine.AddSystem(std::make_unique<InputSystem>());
    input->SetScreenSize(540, 960);
    RegisterGameContent(engine);
  }

  // The level is saved before loading because the scene is built from it. A failed load is
  // reported with EXPECT, since the ASSERT macros cannot be used in a function that returns a
  // value.
  GameManager* Load(int level) {
    SavedKeys::Level.Set(level);
    EXPECT_TRUE(engine.scenes().LoadNow("GameScene"));
    return GameManager::Instance();
  }

  // The limit of 600 frames turns a race that never begins into a failure instead of an endless
  // loop. A failed ASSERT leaves only this helper; the calling test carries on.
  void RunUntilTheRaceBegins(GameManager* gm) {
    for (int frame = 0; frame < 600 && !gm->gameHasStarted; ++frame) engine.Step();
    ASSERT_TRUE(gm->gameHasStarted);
  }

  Engine engine;
  InputSystem* input = nullptr;
};

TEST_F(GameSceneTest, AHugeSavedNameShowsItsStartOnThePlayersTag) {
  PlayerPrefs::SetString("Name", std::string(100000, 'N'));
  GameManager* gm = Load(2);
  engine.Step();
  Character* player = gm->characterScripts[0];
  // The saved 100000 letters are cut to the character limit when the name is read, and the tag
  // must show that same shortened text.
  EXPECT_EQ(player->GetPlayerName(), std::string(SavedKeys::kNameCharacterLimit, 'N'));
  ASSERT_TRUE(player->nameText);
  EXPECT_EQ(player->nameText->GetComponentInChildren<Text>(true)->text(), player->GetPlayerName());
}

TEST_F(GameSceneTest, EverySectionsTrackIsMergedIntoOneDraw) {
  Load(2);
  engine.Step();
  auto* level = FindObjectOfType<LevelInitializer>();
  ASSERT_NE(level, nullptr);
  int batches = 0;
  for (Transform* slot : level->platforms) {
    ASSERT_EQ(slot->children().size(), 1u);
    GameObject& section = slot->children()[0]->gameObject();
    // Counts the static renderers still switched on. Merging has to turn off the pieces it
    // replaces, otherwise the track would be drawn twice and the count would exceed one.
    int separate = 0;
    for (MeshRenderer* r : section.GetComponentsInChildren<MeshRenderer>())
      if (r->isStatic && r->enabled()) ++separate;
    EXPECT_LE(separate, 1) << section.name() << ": its floor and walls are merged";
    if (section.transform().Find("Static batch")) ++batches;
  }
  // A section without any static renderer would also pass the limit above, so at least one merged
  // batch must really exist.
  EXPECT_GT(batches, 0);
}

TEST_F(GameSceneTest, RegularLevelHasFiveRacersFourCheckpointsAndTheWatcher) {
  GameManager* gm = Load(2);
  ASSERT_NE(gm, nullptr);
  engine.Step();
  ASSERT_EQ(gm->characterScripts.size(), 5u);
  for (size_t id = 0; id < 5; ++id) {
    EXPECT_EQ(gm->characterScripts[id]->GetPlayerId(), static_cast<int>(id));
    EXPECT_TRUE(gm->characterScripts[id]->gameObject().activeSelf());
  }
  // Index 0 must be the racer under the player's control, as the other tests here rely on it.
  EXPECT_NE(dynamic_cast<PlayerController*>(gm->characterScripts[0]), nullptr);
  EXPECT_EQ(FindObjectsOfType<Checkpoint>().size(), 4u);
  ASSERT_NE(FindObjectOfType<CountingCharacter>(), nullptr);
  EXPECT_EQ(gm->levelText->text(), "Level \u28002");
}

TEST_F(GameSceneTest, TutorialHasThreeRacersOnTwoSections) {
  GameManager* gm = Load(1);
  engine.Step();
  // The list keeps five entries on the tutorial, so racer ids remain valid indices; the last two
  // racers are switched off, not removed.
  ASSERT_EQ(gm->characterScripts.size(), 5u);
  EXPECT_FALSE(gm->characterScripts[3]->gameObject().activeSelf());
  EXPECT_FALSE(gm->characterScripts[4]->gameObject().activeSelf());
  EXPECT_EQ(FindObjectsOfType<Checkpoint>().size(), 2u);
  // The middle three starting places only.
  for (size_t id = 0; id < 3; ++id)
    EXPECT_LE(std::abs(gm->characterScripts[id]->transform().position().x), 0.81f);
}

// An obstacle's knock-out of the player says what hit: the last thing the racer touched, for a
// moment, with a flash; the watcher's catch (it has its replay) and an AI racer's say nothing.
TEST_F(GameSceneTest, AnObstacleKnockOutNamesWhatHitThePlayer) {
  GameManager* gm = Load(2);
  RunUntilTheRaceBegins(gm);
  // With replays on, the watcher's catch would start one, which could interfere with the cases
  // that follow.
  FindObjectOfType<KnockoutReplay>()->playsReplays = false;  // the catch's own explanation
  Character* player = gm->characterScripts[0];
  auto* recorder = player->GetComponent<KnockoutCauseRecorder>();
  ASSERT_NE(recorder, nullptr);
  // The argument is a null pointer that is never dereferenced; its type alone tells the lambda
  // which hazard component to add.
  auto touch = [&](auto* hazardKind) {
    using Kind = std::remove_pointer_t<decltype(hazardKind)>;
    GameObject* thing = GameObject::Create("Thing");
    thing->AddComponent<Kind>();
    // The trigger callback is called by hand, so no physical contact is needed and the order of
    // touches is exactly the order of calls.
    recorder->OnTriggerEnter(*thing->AddComponent<BoxCollider>());
  };
  auto* banner = FindObjectOfType<KnockoutCauseBanner>();
  ASSERT_NE(banner, nullptr);
  GameObject* card = banner->card.get();
  ASSERT_NE(card, nullptr);
  // An empty string means that no card is visible. The text is read only while the card is active,
  // because an old cause may remain in it after hiding.
  auto shownCause = [&]() -> std::string {
    if (!card->activeInHierarchy()) return "";
    return banner->causeText->text();
  };
  // One case: what touches the player, who is then knocked out and how, and the text expected on
  // the card, empty for none.
  struct Case {
    const char* name;
    std::function<void()> touches;
    std::function<void()> knockOut;
    std::string shown;
  };
  const Case cases[] = {
      {"a rolling trunk", [&] { touch(static_cast<RollingTrunk*>(nullptr)); },
       [&] { player->OnDying(); }, "Rolling trunk"},
      {"a hammer, then the void",
       [&] {
         // The void is touched after the hammer, and the last touch decides, so the card speaks of
         // the fall.
         touch(static_cast<Hammer*>(nullptr));
         touch(static_cast<VoidChecker*>(nullptr));
       },
       [&] { player->OnDying(); }, "Fell off the course"},
      {"nothing touched", [] {}, [&] { player->OnDying(); }, "Obstacle"},
      {"the watcher", [&] { touch(static_cast<Hammer*>(nullptr)); }, [&] { player->OnBeingSeen(); },
       ""},
      {"an AI racer hit", [&] { touch(static_cast<Hammer*>(nullptr)); },
       [&] { gm->characterScripts[1]->OnDying(); }, ""},
  };
  for (const Case& c : cases) {
    c.touches();
    c.knockOut();
    // A few frames let the knock-out reach the banner before it is read.
    engine.RunFrames(3);
    EXPECT_EQ(shownCause(), c.shown) << c.name;
    engine.RunFrames(60 * 3);  // gone again, and every racer back in the race
    EXPECT_EQ(shownCause(), "") << c.name;
    // The result is dropped on purpose; the call is there to empty the recorder. The watcher and
    // AI rows record a hammer that no card reports, and it must not carry over into another case.
    recorder->Take();
  }
}

TEST_F(GameSceneTest, SpaceRunsThePlayerAndTheFirstPressChangesTheTutorialLine) {
  GameManager* gm = Load(1);
  RunUntilTheRaceBegins(gm);
  auto* player = dynamic_cast<PlayerController*>(gm->characterScripts[0]);
  EXPECT_EQ(gm->explanationText->text(), "Hold to run!");
  input->Feed(InputEvent::Key(InputEvent::Type::KeyDown, KeyCode::Space));
  // Two steps are run before checking, so that the key press can pass through the touch surface to
  // the racer and on to the hint.
  engine.Step();
  engine.Step();
  EXPECT_TRUE(player->screenIsTouched);
  EXPECT_EQ(gm->explanationText->text(), "You can move left and right too!");
  // Measured once running has begun, so the distance over the next 30 frames comes from holding
  // the key and not from the drop onto the start.
  float z = player->transform().position().z;
  engine.RunFrames(30);
  EXPECT_GT(player->transform().position().z, z + 1);
  input->Feed(InputEvent::Key(InputEvent::Type::KeyUp, KeyCode::Space));
  engine.Step();
  engine.Step();
  EXPECT_FALSE(player->screenIsTouched);
}

// The counterpart of the level 1 test: the same press on level 2 leaves the line as it was.
TEST_F(GameSceneTest, TutorialLineKeepsItsHintOffLevelOne) {
  GameManager* gm = Load(2);
  RunUntilTheRaceBegins(gm);
  input->Feed(InputEvent::Key(InputEvent::Type::KeyDown, KeyCode::Space));
  engine.RunFrames(3);
  EXPECT_EQ(gm->explanationText->text(), "Hold to run!");
}

TEST_F(GameSceneTest, WatcherStateReadsWithoutColour) {
  GameManager* gm = Load(2);
  RunUntilTheRaceBegins(gm);
  CountingCharacter* watcher = FindObjectOfType<CountingCharacter>();
  ASSERT_NE(watcher, nullptr);
  // These references are used below without further checks, so a missing one must end the test
  // here.
  ASSERT_TRUE(watcher->bubble.eyeOpen && watcher->bubble.eyeClosed && watcher->ownAnimator);
  EXPECT_FALSE(watcher->bubble.eyeOpen->activeSelf());
  EXPECT_TRUE(watcher->bubble.eyeClosed->activeSelf());
  // The wait is bounded at 900 frames; the assertion after it tells a turned watcher from a wait
  // that ran out.
  for (int frame = 0; frame < 900 && !watcher->isFacingRacers(); ++frame) engine.Step();
  ASSERT_TRUE(watcher->isFacingRacers());
  // The bubble, the eyes and the lamp are given 20 frames to follow the turn before they are read.
  engine.RunFrames(20);
  EXPECT_EQ(watcher->bubble.text->text(), "Red light!");
  EXPECT_TRUE(watcher->bubble.eyeOpen->activeSelf());
  EXPECT_FALSE(watcher->bubble.eyeClosed->activeSelf());
  EXPECT_TRUE(watcher->ownAnimator->GetBool("Looking"));
  // The lamp shines with the painted cone.
  auto* lamp = watcher->gameObject().GetComponentInChildren<Light>();
  ASSERT_NE(lamp, nullptr);
  EXPECT_TRUE(watcher->spotLight->activeSelf());
  EXPECT_TRUE(lamp->enabled());
  EXPECT_GT(lamp->spotAngle, 1.f);
}

TEST_F(GameSceneTest, PlayButtonOfTheMenuStartsTheRace) {
  ASSERT_TRUE(engine.scenes().LoadNow("MenuScene"));
  engine.Step();
  // Space runs and never presses a button; Return presses Play, which holds the focus.
  for (KeyCode key : {KeyCode::Space, KeyCode::Return}) {
    // Checked at the start of each pass, so on the second pass it proves that Space left the menu
    // open. Return then has to load the game scene.
    EXPECT_EQ(engine.scenes().activeScene().name, "MenuScene");
    input->Feed(InputEvent::Key(InputEvent::Type::KeyDown, key));
    engine.Step();
    input->Feed(InputEvent::Key(InputEvent::Type::KeyUp, key));
    engine.RunFrames(3);
  }
  EXPECT_EQ(engine.scenes().activeScene().name, "GameScene");
  EXPECT_NE(GameManager::Instance(), nullptr);
}

// Racers drop onto their marks as the scene starts, which counts as moving; yet no feet run
// before the start signal, and they do once the race is on.
TEST_F(GameSceneTest, NoFootstepsBeforeTheStart) {
  // The silent backend still counts the clips it is asked to play, so sounds can be tested without
  // a device.
  auto& sounds = *engine.GetOrAddSystem<AudioSystem>().GetBackend<NullAudioBackend>();
  for (int level : {1, 2}) {
    // The counts keep growing across both levels, so each pass takes its own starting values and
    // compares against those.
    const size_t feet = sounds.CountPlayed("Running"), guns = sounds.CountPlayed("GunStart");
    GameManager* gm = Load(level);
    RunUntilTheRaceBegins(gm);
    EXPECT_EQ(sounds.CountPlayed("GunStart"), guns + 1) << "level " << level;
    EXPECT_EQ(sounds.CountPlayed("Running"), feet) << "level " << level;
    // Without these frames after the start, the silence before it could simply mean that footsteps
    // never play at all.
    engine.RunFrames(120);
    EXPECT_GT(sounds.CountPlayed("Running"), feet) << "level " << level;
  }
}

}  // namespace
}  // namespace sprint::test
