// Creative mode on the real creative scene: the panel's controls used as an operator uses them,
// what each does to the scene and to the saved composition, the round trip through a restart,
// bad input in the fields, and the composed race starting from the panel.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "TestEngine.h"
#include "app/Autoplay.h"
#include "camera/CameraManager.h"
#include "content/GameContent.h"
#include "creative/CreativeSetUp.h"
#include "level/CourseMaterials.h"
#include "level/LevelInitializer.h"
#include "menus/MainMenuManager.h"
#include "platform/input/InputSystem.h"
#include "platform/save/PlayerPrefs.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Transform.h"
#include "platform/ui/UiBuilder.h"
#include "progress/SavedKeys.h"
#include "race/GameManager.h"
#include "racers/AIController.h"
#include "racers/PlayerController.h"
#include "replay/RaceRecorder.h"
#include "replay/ReplaySession.h"
#include "watcher/CountingCharacter.h"

namespace sprint::test {
namespace {

// The capture setting is a template parameter because the test framework creates fixtures without
// arguments, and the engine needs the setting when it is constructed.
template <bool kCaptureRun>
class CreativeSceneTest : public ::testing::Test {
 protected:
  CreativeSceneTest() : engine(Config()) {
    input = &engine.AddSystem(std::make_unique<InputSystem>());
    input->SetScreenSize(540, 960);
    RegisterGameContent(engine);
  }

  // Static, since it runs in the constructor's initializer list to build the engine, before the
  // fixture's remaining members are set up.
  static EngineConfig Config() {
    EngineConfig config = QuietConfig();
    config.captureRun = kCaptureRun;
    return config;
  }

  // The creative scene after its first frame, when the saved composition has been restored.
  LevelInitializer* Open() {
    // This function returns a value, so it uses EXPECT, which records a failure and carries on;
    // ASSERT works in void functions only.
    EXPECT_TRUE(engine.scenes().LoadNow("CreativeScene"));
    engine.Step();
    LevelInitializer* level = FindObjectOfType<LevelInitializer>();
    EXPECT_NE(level, nullptr);
    return level;
  }

  // What an operator does: type into a field and leave it.
  static void Type(InputField* field, const std::string& text) {
    field->SetText(text);
    // Setting the text is not leaving the field, so the end of the edit is announced by hand. The
    // text is read back from the field, so listeners get what it really holds.
    field->onEndEdit.Invoke(field->text());
  }
  // Runs the click listeners directly, without a pointer event, and returns at the first match, so
  // the loop does not go on over buttons that a listener may have removed. An unknown name fails
  // the test without ending it.
  void Press(const std::string& name) {
    for (Button* button : FindObjectsOfType<Button>())
      if (button->gameObject().name() == name) return button->onClick.Invoke();
    ADD_FAILURE() << "no button " << name;
  }
  // Press and release go into separate frames, so two calls with the same key count as two presses
  // and not as one long hold.
  void Key(KeyCode key) {
    input->Feed(InputEvent::Key(InputEvent::Type::KeyDown, key));
    engine.Step();
    input->Feed(InputEvent::Key(InputEvent::Type::KeyUp, key));
    engine.Step();
  }

  // The list keeps a null slot for a racer who is not in the race, so its size does not tell how
  // many there are.
  static int LiveRacers(const LevelInitializer& level) {
    int live = 0;
    for (GameObject* racer : level.characters) live += racer != nullptr;
    return live;
  }
  // The racer stands on the starting place recorded for it.
  static void ExpectOnItsPlace(const LevelInitializer& level, int id) {
    // Goes from racer id to place number to starting position. With the places {3, 1, 2, 0, 4},
    // racer 0 has to stand at the x of startingPositions[3]. The id must belong to a live racer,
    // because the slot is dereferenced.
    const auto i = static_cast<size_t>(id);
    Vector3 spot =
        level.startingPositions[static_cast<size_t>(level.placingUsedPerPlayer[i])]->position();
    EXPECT_FLOAT_EQ(level.characters[i]->transform().position().x, spot.x) << "racer " << id;
  }
  static Color Ground() { return CourseMaterials::Ground()->color; }

  // Owns the input system that the pointer below refers to.
  Engine engine;
  InputSystem* input = nullptr;
};

using CreativeModeTest = CreativeSceneTest<false>;
using CreativeCaptureTest = CreativeSceneTest<true>;

TEST_F(CreativeModeTest, AProfileWithoutACompositionOpensOnTheDefaultsAndStoresNoDraw) {
  SavedKeys::Model.Set(3);  // the menu's skin does not dress the composition
  LevelInitializer* level = Open();
  EXPECT_EQ(level->currentLevel, 2);
  EXPECT_EQ(level->levelInputField->text(), "2");
  EXPECT_EQ(level->playerInputField->text(), "5");
  ASSERT_EQ(LiveRacers(*level), 5);
  EXPECT_EQ(level->skinUsedPerPlayer, (std::vector<int>{0, 0, 0, 0, 0}));
  EXPECT_NE(level->characters[0]->GetComponent<PlayerController>(), nullptr);
  EXPECT_EQ(level->placingUsedPerPlayer, (std::vector<int>{0, 1, 2, 3, 4}));
  for (int id = 0; id < 5; ++id) {
    EXPECT_EQ(level->characterScripts[static_cast<size_t>(id)]->GetPlayerId(), id);
    // Slot 0 is the player's own racer; the default name is checked for the four AI racers.
    if (id > 0) {
      EXPECT_EQ(level->characterScripts[static_cast<size_t>(id)]->GetPlayerName(), "Player");
    }
    ExpectOnItsPlace(*level, id);
  }
  EXPECT_EQ(level->playerPositionDropdown->value(), 0);
  EXPECT_EQ(Ground(), Color::white());
  // The set-up waits for the panel; nothing random and no composition has been written.
  EXPECT_FALSE(level->gameManager->enabled());
  EXPECT_TRUE(level->creativePanel->activeSelf());
  // The menu's skin keeps its value although the composition shows skin 0 for the player.
  EXPECT_EQ(SavedKeys::Model.Get(), 3);
  EXPECT_FALSE(SavedKeys::ExistingLevel.Has());
  EXPECT_FALSE(SavedKeys::BonusLevel.Has());
  for (int k = 0; k < 4; ++k) EXPECT_FALSE(SavedKeys::ExistingLevelSlot(k).Has());
  for (int skin = 0; skin < 6; ++skin) EXPECT_FALSE(SavedKeys::Skin(skin).Has());
  EXPECT_FALSE(SavedKeys::CreativeLevel.Has());
  EXPECT_FALSE(SavedKeys::CreativeSkin(0).Has());
}

TEST_F(CreativeModeTest, EachPanelOperationShowsInTheSceneAndIsSaved) {
  // One row of the table: act uses the panel, inScene checks the result a frame later while
  // nothing is saved, and saved checks the stored keys after the Save button.
  struct Operation {
    const char* what;
    std::function<void(LevelInitializer&)> act;
    std::function<void(LevelInitializer&)> inScene;
    std::function<void()> saved;
  };
  // Lives outside the table because two lambdas share it: one notes the racer before the change,
  // the other compares. It is compared and not dereferenced, since the old racer may be gone by
  // then.
  GameObject* racer2Before = nullptr;
  const Operation operations[] = {
      {"level 7", [](LevelInitializer& l) { Type(l.levelInputField, "7"); },
       [](LevelInitializer& l) {
         EXPECT_EQ(l.currentLevel, 7);
         EXPECT_FALSE(SavedKeys::Level.Has());  // the player's own level stays as it was
         EXPECT_EQ(l.instantiatedSequences.size(), 4u);
       },
       [] { EXPECT_EQ(SavedKeys::CreativeLevel.Get(), 7); }},
      {"three racers",
       [](LevelInitializer& l) {
         // Three racers are the ids 0 to 2, so the slots 3 and 4 are the ones that become empty.
         Type(l.playerInputField, "3");
         l.skinDropdowns[3]->SetValue(2);  // racer 4 is not in the race: nothing to dress
       },
       [](LevelInitializer& l) {
         EXPECT_EQ(l.playerAmount, 3);
         EXPECT_EQ(LiveRacers(l), 3);
         EXPECT_EQ(l.characters.size(), 5u);  // five slots, the last two empty
         for (size_t id : {3u, 4u}) {
           EXPECT_EQ(l.characters[id], nullptr);
           EXPECT_FALSE(l.playerEditors[id]->activeSelf());
           EXPECT_FALSE(l.nameTexts[id]->activeSelf());
         }
         EXPECT_TRUE(l.playerEditors[2]->activeSelf());
       },
       [] { EXPECT_EQ(SavedKeys::CreativeNumberPlayers.Get(), 3); }},
      {"racer 3's skin",
       [&racer2Before](LevelInitializer& l) {
         racer2Before = l.characters[2];
         l.skinDropdowns[2]->SetValue(4);
       },
       [&racer2Before](LevelInitializer& l) {
         EXPECT_NE(l.characters[2], racer2Before);  // a new model, not a repaint
         EXPECT_EQ(l.skinUsedPerPlayer[2], 4);
         // The new racer has to take over everything that hung on the old one: its controller, its
         // id and its starting place.
         EXPECT_NE(l.characters[2]->GetComponent<AIController>(), nullptr);
         EXPECT_EQ(l.characterScripts[2]->GetPlayerId(), 2);
         ExpectOnItsPlace(l, 2);
       },
       [] { EXPECT_EQ(SavedKeys::CreativeSkin(2).Get(), 4); }},
      {"the player's skin", [](LevelInitializer& l) { l.skinDropdowns[0]->SetValue(5); },
       [](LevelInitializer& l) {
         EXPECT_EQ(l.skinUsedPerPlayer[0], 5);
         EXPECT_NE(l.characters[0]->GetComponent<PlayerController>(), nullptr);
         EXPECT_EQ(l.characterScripts[0]->GetPlayerId(), 0);
         ExpectOnItsPlace(l, 0);
       },
       [] { EXPECT_EQ(SavedKeys::CreativeSkin(0).Get(), 5); }},
      {"racer 3's name", [](LevelInitializer& l) { Type(l.nameInputfields[1], "Zed"); },
       [](LevelInitializer& l) {
         // The player has no name field, so field 1 belongs to racer id 2, while the name tags are
         // indexed by the id itself.
         EXPECT_EQ(l.characterScripts[2]->GetPlayerName(), "Zed");
         EXPECT_EQ(l.nameTexts[2]->GetComponentInChildren<Text>(true)->text(), "Zed");
       },
       [] { EXPECT_EQ(SavedKeys::CreativeName(2).Get(), "Zed"); }},
      {"the player's place: the two racers swap",
       [](LevelInitializer& l) { l.playerPositionDropdown->SetValue(3); },
       [](LevelInitializer& l) {
         // The places start as {0, 1, 2, 3, 4}. The player takes place 3 and racer 3, who had it,
         // gets the player's old place 0, so no place is used twice.
         EXPECT_EQ(l.placingUsedPerPlayer, (std::vector<int>{3, 1, 2, 0, 4}));
         ExpectOnItsPlace(l, 0);
         ExpectOnItsPlace(l, 3);
       },
       [] {
         EXPECT_EQ(SavedKeys::CreativePlayerPosition(0).Get(), 3);
         EXPECT_EQ(SavedKeys::CreativePlayerPosition(3).Get(), 0);
       }},
      {"the ground colour",
       [](LevelInitializer& l) { l.colorPickerSystemGround(Color(51 / 255.f, 0.4f, 1, 1)); },
       [](LevelInitializer&) { EXPECT_EQ(Ground(), Color(51 / 255.f, 0.4f, 1, 1)); },
       [] { EXPECT_EQ(SavedKeys::CreativeGroundColor.Get(), "51,102,255"); }},
  };
  for (const Operation& op : operations) {
    SCOPED_TRACE(op.what);
    // Opening the scene restores what is saved, so the keys are wiped first; otherwise one
    // operation would start from the composition of the operation before it.
    PlayerPrefs::DeleteAll();
    LevelInitializer* level = Open();
    op.act(*level);
    engine.Step();
    op.inScene(*level);
    // This key is checked after each operation, the level change included, to show that using a
    // control does not store the composition.
    EXPECT_FALSE(SavedKeys::CreativeLevel.Has()) << "saved before Save";
    Press("SaveButton");
    op.saved();
  }
}

TEST_F(CreativeModeTest, BadInputIsCorrectedInTheFieldWithAReason) {
  struct Case {
    const char* typed;
    bool levelField;
    const char* shown;
  };
  // Bad level input ends at 2. For the racers, 9 is cut to 5, while 0 and text without a number
  // give 1. Each case after the first starts with a 3 in its field or the other one, so the 1 for
  // "x" is the lowest value and not the last good one.
  const Case cases[] = {
      {"0", true, "2"},  {"1", true, "2"},  {"abc", true, "2"}, {"", true, "2"},
      {"9", false, "5"}, {"0", false, "1"}, {"x", false, "1"},  {"", false, "1"},
  };
  LevelInitializer* level = Open();
  Text* notice = nullptr;
  for (Text* text : FindObjectsOfType<Text>())
    if (text->gameObject().name() == "CreativeNotice") notice = text;
  ASSERT_NE(notice, nullptr);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.levelField ? "level " : "racers ") + c.typed);
    InputField* field = c.levelField ? level->levelInputField : level->playerInputField;
    Type(field, c.typed);
    EXPECT_EQ(field->text(), c.shown);
    // The number behind the field has to match the corrected text, not just the display.
    EXPECT_EQ(c.levelField ? level->currentLevel : level->playerAmount, std::stoi(c.shown));
    EXPECT_FALSE(notice->text().empty());
    Type(field, "3");  // good input clears the reason
    EXPECT_TRUE(notice->text().empty());
  }
  // The last good input was 3 racers, so the corrections on the way must not have left extra or
  // missing ones.
  EXPECT_EQ(LiveRacers(*level), 3);
  Type(level->nameInputfields[0], "   ");  // a blank name tag: the default name instead
  EXPECT_EQ(level->nameInputfields[0]->text(), "Player");
  EXPECT_EQ(level->characterScripts[1]->GetPlayerName(), "Player");
  EXPECT_FALSE(notice->text().empty());
}

TEST_F(CreativeModeTest, ASavedCompositionComesBackOnTheNextStartAndWithRestore) {
  LevelInitializer* level = Open();
  // The values chosen here differ from the defaults (level 2, five racers, skin 0, place 0,
  // white), so a restore that merely reset the scene would fail.
  Type(level->levelInputField, "12");
  Type(level->playerInputField, "4");
  level->skinDropdowns[0]->SetValue(2);
  level->skinDropdowns[3]->SetValue(7);
  Type(level->nameInputfields[0], "Ada");
  // Place 4 belongs to the slot of racer 4, who is not in this race of four; the player may still
  // take it.
  level->playerPositionDropdown->SetValue(4);
  // 0.4 is exactly 102 of 255, so the colour survives being stored as whole numbers and can be
  // compared for equality later.
  level->colorPickerSystemGround(Color(1, 0.4f, 0, 1));
  Press("SaveButton");
  // A copy, because the level's own list changes with Restore and the level itself is replaced on
  // the second pass.
  const std::vector<int> places = level->placingUsedPerPlayer;
  // Unsaved changes afterwards are what Restore and the next start leave out.
  level->skinDropdowns[1]->SetValue(9);
  Type(level->playerInputField, "2");
  Press("RestoreButton");
  // The first pass checks Restore in the open scene. The second loads the scene again in the same
  // engine, so the composition has to come from the saved keys.
  for (int start = 0; start < 2; ++start) {
    SCOPED_TRACE(start ? "after a restart" : "after Restore");
    if (start) level = Open();
    engine.Step();
    EXPECT_EQ(level->currentLevel, 12);
    EXPECT_EQ(level->levelInputField->text(), "12");
    EXPECT_EQ(level->playerAmount, 4);
    EXPECT_EQ(LiveRacers(*level), 4);
    EXPECT_EQ(level->characters[4], nullptr);
    EXPECT_EQ(level->skinUsedPerPlayer[0], 2);
    EXPECT_EQ(level->skinUsedPerPlayer[1], 0);
    EXPECT_EQ(level->skinUsedPerPlayer[3], 7);
    EXPECT_EQ(level->skinDropdowns[3]->value(), 7);
    EXPECT_EQ(level->characterScripts[1]->GetPlayerName(), "Ada");
    EXPECT_EQ(level->nameInputfields[0]->text(), "Ada");
    EXPECT_EQ(level->placingUsedPerPlayer, places);
    EXPECT_EQ(level->placingUsedPerPlayer[0], 4);
    EXPECT_EQ(level->playerPositionDropdown->value(), 4);
    // Stops at id 3: slot 4 is empty and has no transform to look at.
    for (int id = 0; id < 4; ++id) ExpectOnItsPlace(*level, id);
    EXPECT_EQ(Ground(), Color(1, 0.4f, 0, 1));
  }
}

TEST_F(CreativeModeTest, StartRaceRunsTheComposedRace) {
  LevelInitializer* level = Open();
  Type(level->playerInputField, "3");
  level->skinDropdowns[0]->SetValue(4);  // the player's racer is re-created before the start
  // The watcher's bubble sits on the race canvas, which stays switched off while the race is being
  // composed.
  Canvas* raceCanvas = level->watcherBubble.object->GetComponentInParent<Canvas>();
  EXPECT_FALSE(raceCanvas->enabled());
  Press("StartRaceButton");
  level->PostPonedAwake();  // a second start adds nothing
  GameManager* gm = level->gameManager.get();
  EXPECT_FALSE(level->creativePanel->activeSelf());
  // The wait is limited to 900 frames, so a race that does not start fails the check below instead
  // of hanging the test.
  for (int frame = 0; frame < 900 && !gm->gameHasStarted; ++frame) engine.Step();
  ASSERT_TRUE(gm->gameHasStarted);
  EXPECT_TRUE(raceCanvas->enabled());
  // The race keeps the five slots of the composition, so code that walks this list has to expect
  // null entries.
  ASSERT_EQ(gm->characterScripts.size(), 5u);
  EXPECT_EQ(gm->characterScripts[3], nullptr);
  EXPECT_EQ(gm->characterScripts[0], level->characterScripts[0]);
  // The skin change replaced the player's racer. The camera and the AI racers must follow the new
  // one, not the object they knew before.
  EXPECT_EQ(level->cameraManager->playerTransform.get(), &level->characters[0]->transform());
  auto* ai = dynamic_cast<AIController*>(level->characterScripts[1]);
  EXPECT_EQ(ai->playerControllerTransform.get(), &level->characters[0]->transform());
  EXPECT_EQ(level->counter->GetComponent<CountingCharacter>()->charactersList,
            level->characterScripts);
  // The panel is gone for good and the operations no longer change the race.
  Key(KeyCode::H);
  EXPECT_FALSE(level->creativePanel->activeSelf());
  // A skin change makes a new racer, so the same pointer after the two operations below proves
  // that they were ignored.
  Character* racer1 = level->characterScripts[1];
  level->skinDropdowns[1]->SetValue(3);
  Type(level->playerInputField, "5");
  EXPECT_EQ(level->characterScripts[1], racer1);
  EXPECT_EQ(LiveRacers(*level), 3);
}

// A player at level 20, before a bonus level and with a drawn course, opens creative mode from
// the menu's button, composes level 7, wins the race (and takes the next one) and goes back to
// the menu: their own progress is what it was.
TEST_F(CreativeModeTest, ThePlayersProgressAfterCreativeModeIsTheProgressBefore) {
  SavedKeys::Name.Set("Ann");
  SavedKeys::SkinUpdate.Set(1);
  SavedKeys::Level.Set(20);
  SavedKeys::BonusLevel.Set(1);
  SavedKeys::ExistingLevel.Set(1);
  for (int k = 0; k < 4; ++k) SavedKeys::ExistingLevelSlot(k).Set(k);
  SavedKeys::Save();
  // An absent key is recorded as nullopt, which keeps it apart from a stored 0. That matters for
  // course slot 0, whose value is 0: deleting the key would otherwise look like no change.
  auto progress = [] {
    std::vector<std::optional<int>> keys;
    for (SavedInt key : {SavedKeys::Level, SavedKeys::BonusLevel, SavedKeys::ExistingLevel,
                         SavedKeys::ExistingLevelSlot(0), SavedKeys::ExistingLevelSlot(1),
                         SavedKeys::ExistingLevelSlot(2), SavedKeys::ExistingLevelSlot(3)})
      keys.push_back(key.Has() ? std::optional<int>(key.Get()) : std::nullopt);
    return keys;
  };
  const auto before = progress();
  ASSERT_TRUE(engine.scenes().LoadNow("MenuScene"));
  engine.Step();
  Press("CreativeButton");
  engine.Step();
  LevelInitializer* level = FindObjectOfType<LevelInitializer>();
  ASSERT_TRUE(level && level->isCreativeMode);
  Type(level->levelInputField, "7");
  Press("SaveButton");
  // The first race leaves by the Next button and the second stays on its end screen, from where
  // the menu button is pressed.
  for (int race = 0; race < 2; ++race) {
    SCOPED_TRACE(race);
    EXPECT_EQ(level->currentLevel, 7);
    Press("StartRaceButton");
    // Fetched again for each race, because Next loads a new scene and the old level and manager go
    // with it.
    GameManager* gm = level->gameManager.get();
    for (int frame = 0; frame < 900 && !gm->gameHasStarted; ++frame) engine.Step();
    ASSERT_TRUE(gm->gameHasStarted);
    EXPECT_EQ(gm->currentLevel, 7);
    // The player's saved bonus level is still set, yet it must not turn the composed race into a
    // bonus race.
    EXPECT_FALSE(gm->isBonusLevel);
    // Declares the player the winner directly, so the test need not run the whole course.
    level->characterScripts[0]->Won();
    for (int frame = 0; frame < 900 && !gm->endScreenIsReady; ++frame) engine.Step();
    ASSERT_TRUE(gm->endScreenIsReady);
    EXPECT_TRUE(gm->playerWon);
    EXPECT_EQ(progress(), before);
    if (race == 1) break;
    Press("NextButton");  // the next race is the composition again
    engine.Step();
    engine.Step();
    level = FindObjectOfType<LevelInitializer>();
    ASSERT_TRUE(level && level->isCreativeMode);
  }
  Press("MenuButton");
  engine.Step();
  engine.Step();
  ASSERT_NE(MainMenuManager::Instance(), nullptr);
  // The menu shows the player's own level 20 and not the composed level 7.
  EXPECT_EQ(MainMenuManager::Instance()->currentLevel, 20);
  EXPECT_EQ(progress(), before);
}

TEST_F(CreativeModeTest, TheAutoplayPilotRacesTheSavedComposition) {
  // Saved before the scene opens and different from the default of five, so two live racers show
  // that the composition was restored before the pilot started the race.
  SavedKeys::CreativeNumberPlayers.Set(2);
  AttachAutoplayPilot(engine);
  LevelInitializer* level = Open();
  engine.Step();
  EXPECT_TRUE(level->creativeRaceStarted);
  EXPECT_EQ(LiveRacers(*level), 2);  // restored before the start
  // The manager is disabled while composing, so this shows that the set-up really went on to the
  // race.
  EXPECT_TRUE(level->gameManager->enabled());
}

TEST_F(CreativeModeTest, AComposedRaceIsNotRecordedButTheNextNormalRaceIs) {
  ReplaySession::In(engine);
  Open();
  // The session exists in both scenes, so it is the kind of race that decides whether a recorder
  // is made.
  EXPECT_EQ(FindObjectOfType<RaceRecorder>(), nullptr);
  ASSERT_TRUE(engine.scenes().LoadNow("GameScene"));
  EXPECT_NE(FindObjectOfType<RaceRecorder>(), nullptr);
  EXPECT_FALSE(SavedKeys::Creative.Has());
}

TEST_F(CreativeModeTest, HShowsAndHidesThePanelButNotWhileTyping) {
  LevelInitializer* level = Open();
  Key(KeyCode::H);
  EXPECT_FALSE(level->creativePanel->activeSelf());
  Key(KeyCode::H);
  EXPECT_TRUE(level->creativePanel->activeSelf());
  // With the name field active the H is part of the text being typed, so the panel has to stay
  // visible.
  level->nameInputfields[0]->ActivateInputField();
  Key(KeyCode::H);
  EXPECT_TRUE(level->creativePanel->activeSelf());
}

// Uses the fixture with captureRun on. Just the panel is missing: the default composition with its
// five racers is still set up.
TEST_F(CreativeCaptureTest, AScreenshotRunShowsTheSceneWithoutThePanel) {
  LevelInitializer* level = Open();
  EXPECT_FALSE(level->creativePanel->activeSelf());
  EXPECT_EQ(LiveRacers(*level), 5);
}

}  // namespace
}  // namespace sprint::test
