// Level building and racer spawning on a small stage: four slots, a start line, five starting
// places, plain section templates (a checkpoint, a mirrorable obstacle and a fixed one) and the
// game's racer and watcher models. Level files come from a resources folder of the test's own.
#include "level/LevelInitializer.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>

#include "TestEngine.h"
#include "content/game/WatcherModel.h"
#include "content/racers/RacerTemplates.h"
#include "obstacles/Hazard.h"
#include "platform/data/Resources.h"
#include "platform/save/PlayerPrefs.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Templates.h"
#include "platform/scene/Transform.h"
#include "platform/services/FileAnalytics.h"
#include "platform/services/Services.h"
#include "progress/SavedKeys.h"
#include "race/Checkpoint.h"
#include "racers/Character.h"

namespace fs = std::filesystem;

namespace sprint::test {
namespace {

// Exactly as many as one race uses: the player, four AI racers and the watcher. The spawning test
// relies on this when it expects no free skin to be left.
constexpr int kSkins = 6;

// Builds a section whose two hazards tell whether it was mirrored. "Mirrored" may be reversed and
// stands at x 1.5 with a yaw of 30, so mirroring gives -1.5 and 330; "Fixed" lacks the flag and
// must stay at x 1. The root's name has to start with "Platform_", because Slots cuts that prefix
// off to get the id.
GameObject* PlainSection(const std::string& id, Transform* parent) {
  GameObject* root = GameObject::Create("Platform_" + id, parent);
  GameObject* checkpoint = GameObject::Create("Checkpoint", &root->transform());
  auto* cp = checkpoint->AddComponent<Checkpoint>();
  cp->line = GameObject::Create("Line", &checkpoint->transform());
  GameObject* mirrored = GameObject::Create("Mirrored", &root->transform());
  mirrored->transform().SetLocalPosition({1.5f, 0, 10});
  mirrored->transform().SetLocalEulerAngles({0, 30, 0});
  mirrored->AddComponent<Hazard>()->canBeReversed = true;
  GameObject* fixed = GameObject::Create("Fixed", &root->transform());
  fixed->transform().SetLocalPosition({1, 0, 14});
  fixed->AddComponent<Hazard>();
  return root;
}

// Each test gets its own resources folder and engine. The usual order is to set the saved keys,
// write a level file if one is wanted, and then call Build, since the initializer reads them while
// it builds the course.
class LevelInitializerTest : public ::testing::Test {
 protected:
  // The folder must exist and its path be known before Config runs, because the engine is
  // constructed with that path.
  LevelInitializerTest() : resources(MakeResources()), engine(Config()) {
    // The services own the recorder; the fixture keeps a plain pointer to read the events from.
    analytics = &Services::Current().SetAnalytics(std::make_unique<RecordingAnalytics>());
    // The registered names must match the paths Build puts in its section lists. The lambda copies
    // the pointer to a string literal, which stays valid after the loop ends.
    for (const char* id : {"R0", "R1", "R2", "B0", "B1", "B2", "B3"})
      engine.templates().Register("Platforms/Platform_" + std::string(id),
                                  [id](Transform* p) { return PlainSection(id, p); });
    RegisterRacerTemplates(engine.templates());
    RegisterWatcherTemplates(engine.templates());
  }
  ~LevelInitializerTest() override { fs::remove_all(resources); }

  // Static because it runs in the constructor's initializer list, before the other members exist.
  // The process id keeps test processes running side by side apart, and the first remove_all
  // clears what an earlier process with the same id may have left.
  static fs::path MakeResources() {
    fs::path dir = fs::temp_directory_path() / ("level-init-test-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir / "Levels");
    // The shipped tunings: the racers' names and speeds are read from them.
    fs::copy(fs::path(ResourceStore::DefaultRoot()) / "Tuning", dir / "Tuning");
    return dir;
  }
  // Reads resources, so it may be called only once that member is initialized.
  EngineConfig Config() const {
    EngineConfig config = QuietConfig();
    config.resourceDir = resources.string();
    return config;
  }
  // The stream is a temporary that is closed at the end of the statement, so the text is fully
  // written before a following Build reads it. A second call for the same level replaces the file.
  void WriteLevel(int level, const std::string& text) const {
    std::ofstream(resources / "Levels" / ("level" + std::to_string(level) + ".json")) << text;
  }

  // A fresh stage and initializer; its scene start runs when the construction closes.
  LevelInitializer* Build(bool creative = false) {
    // All fields of the initializer have to be filled between this call and EndConstruction,
    // because the scene start works from them.
    engine.BeginConstruction();
    GameObject* stage = GameObject::Create("Stage");
    auto* level =
        GameObject::Create("Level", &stage->transform())->AddComponent<LevelInitializer>();
    for (int k = 0; k < 4; ++k) {
      GameObject* slot = GameObject::Create("Slot", &stage->transform());
      // The slots lie 26 apart, at z 0, 26, 52 and 78. The starting line at -6 is 6 in front of
      // the first one, and the tutorial's line at 46 is 6 in front of slot 2, where the tutorial
      // course begins.
      slot->transform().SetPosition({0, 0, 26.f * static_cast<float>(k)});
      level->platforms.push_back(&slot->transform());
    }
    GameObject* line = GameObject::Create("StartingLine", &stage->transform());
    line->transform().SetPosition({0, 0, -6});
    level->startingLine = &line->transform();
    level->tutorialStartingLinePosition = {0, 0, 46};
    for (int place = 0; place < 5; ++place) {
      GameObject* p = GameObject::Create("Place", &line->transform());
      // Five places spaced 0.8 apart and centred on the line: x is -1.6, -0.8, 0, 0.8 and 1.6.
      // They all differ, so x alone identifies a place.
      p->transform().SetLocalPosition({-1.6f + 0.8f * static_cast<float>(place), 0, 0});
      level->startingPositions.push_back(&p->transform());
    }
    // The position in this list is the number saved for a slot of a drawn course. Because entry i
    // is called R followed by i, tests can turn a saved index straight into a section id.
    level->possibleSequences = {"Platforms/Platform_R0", "Platforms/Platform_R1",
                                "Platforms/Platform_R2"};
    level->possibleBonusSequences = {"Platforms/Platform_B0", "Platforms/Platform_B1",
                                     "Platforms/Platform_B2", "Platforms/Platform_B3"};
    level->sandMaterials = {Material::Create(Color::white())};
    level->hazardMaterial = Material::Create(Color::white());
    level->subHazardMaterial = Material::Create(Color::white());
    // Each list varies a single channel in steps of 0.1, so a painted material reveals the index
    // it was given: 0.4 means colour 4.
    for (int i = 0; i < 5; ++i) {
      float v = static_cast<float>(i) / 10;
      level->groundColorList.push_back(Color(v, 0, 0, 1));
      level->hazardColorList.push_back(Color(0, v, 0, 1));
      level->subHazardColorList.push_back(Color(0, 0, v, 1));
    }
    // The three lists run in parallel, with the skin number as the index into each.
    for (int skin = 0; skin < kSkins; ++skin) {
      level->playerModelTemplates.push_back(PlayerTemplateName(skin));
      level->aiModelTemplates.push_back(AITemplateName(skin));
      level->watcherModelTemplates.push_back(GameWatcherTemplateName(skin));
    }
    // Must be set before the construction closes; the scene start would otherwise run as a normal
    // game.
    level->isCreativeMode = creative;
    engine.EndConstruction();
    return level;
  }

  // The section id in each slot ("" for an empty slot).
  static std::vector<std::string> Slots(const LevelInitializer& level) {
    std::vector<std::string> ids;
    for (Transform* slot : level.platforms) {
      std::string id;
      // Destroyed sections can still be listed as children after a rebuild, so only living ones
      // count. The 9 is the length of "Platform_", which leaves "R0" of "Platform_R0".
      for (Transform* child : slot->children())
        if (child->gameObject().alive()) id = child->gameObject().name().substr(9);
      ids.push_back(id);
    }
    return ids;
  }
  // Takes the last child of the slot without asking whether it is alive, and gives null for an
  // empty slot; the other helpers expect a section that exists.
  static GameObject* Section(const LevelInitializer& level, int slot) {
    auto& children = level.platforms[static_cast<size_t>(slot)]->children();
    return children.empty() ? nullptr : &children.back()->gameObject();
  }
  static bool CheckpointShows(GameObject* section) {
    return section->transform()
        .Find("Checkpoint")
        ->gameObject()
        .GetComponent<Checkpoint>()
        ->usingFlags;
  }

  // Must stay declared before engine: members are initialized in declaration order, and the
  // engine's configuration needs this path.
  fs::path resources;
  Engine engine;
  RecordingAnalytics* analytics = nullptr;
};

TEST_F(LevelInitializerTest, TutorialWinsOverTheBonusFlagAndALevelFile) {
  // Level 1 competes here with a set bonus flag and a level file that names R1 throughout. Finding
  // R0 in the last two slots shows that neither of them was used.
  SavedKeys::Level.Set(1);
  SavedKeys::BonusLevel.Set(1);
  WriteLevel(1, R"({"firstPlatformId": "R1", "secondPlatformId": "R1",
                    "thirdPlatformId": "R1", "fourthPlatformId": "R1"})");
  LevelInitializer* level = Build();
  EXPECT_EQ(Slots(*level), (std::vector<std::string>{"", "", "R0", "R0"}));
  EXPECT_FALSE(CheckpointShows(Section(*level, 2)));
  EXPECT_TRUE(CheckpointShows(Section(*level, 3)));
  // The line moves from its usual -6 to the tutorial position, past the two empty slots.
  EXPECT_FLOAT_EQ(level->startingLine->localPosition().z, 46);
  EXPECT_TRUE(level->instantiatedSequences.empty());
  // Three racers on the three middle places; racers 3 and 4 exist, switched off.
  ASSERT_EQ(level->characters.size(), 5u);
  EXPECT_FALSE(level->characters[3]->activeSelf());
  EXPECT_FALSE(level->characters[4]->activeSelf());
  // Only racers that take part have an entry here, so there are three although five characters
  // exist. Places 1 to 3 are the middle ones of 0 to 4.
  ASSERT_EQ(level->placingUsedPerPlayer.size(), 3u);
  for (int place : level->placingUsedPerPlayer) EXPECT_TRUE(place >= 1 && place <= 3) << place;
}

TEST_F(LevelInitializerTest, ARandomCourseIsStoredAndRebuiltUntilTheLevelIsWon) {
  // No level file is written for this level, so the course has to be drawn.
  SavedKeys::Level.Set(5);
  LevelInitializer* first = Build();
  std::vector<std::string> drawn = Slots(*first);
  EXPECT_EQ(SavedKeys::ExistingLevel.Get(), 1);
  // The first section of the course hides its checkpoint and the next one shows it, as with slots
  // 2 and 3 in the tutorial.
  EXPECT_FALSE(CheckpointShows(Section(*first, 0)));
  EXPECT_TRUE(CheckpointShows(Section(*first, 1)));
  // The saved number is an index into possibleSequences; 2, for example, must mean that R2 lies in
  // the slot.
  for (int k = 0; k < 4; ++k)
    EXPECT_EQ("R" + std::to_string(SavedKeys::ExistingLevelSlot(k).Get()),
              drawn[static_cast<size_t>(k)]);
  // A rebuild destroys the recorded sections and lays the stored ones again.
  first->InitLevel();
  engine.Step();
  EXPECT_EQ(Slots(*first), drawn);
  // Build makes a new stage and a new initializer, so an equal course can come only from the saved
  // keys and not from the first object.
  EXPECT_EQ(Slots(*Build()), drawn);
}

TEST_F(LevelInitializerTest, StoredIndexBeyondTheListIsRedrawnForThatSlotOnly) {
  SavedKeys::Level.Set(5);
  SavedKeys::ExistingLevel.Set(1);
  // Three regular sections exist, so 7 is the one index out of range. Slots 0, 1 and 3 must come
  // back as R0, R1 and R2.
  const int stored[] = {0, 1, 7, 2};
  for (int k = 0; k < 4; ++k) SavedKeys::ExistingLevelSlot(k).Set(stored[k]);
  std::vector<std::string> slots = Slots(*Build());
  EXPECT_EQ(slots[0], "R0");
  EXPECT_EQ(slots[1], "R1");
  EXPECT_EQ(slots[3], "R2");
  // The replacement is written back over the 7, so the key and the section in the slot agree
  // again.
  EXPECT_EQ(slots[2], "R" + std::to_string(SavedKeys::ExistingLevelSlot(2).Get()));
  EXPECT_LT(SavedKeys::ExistingLevelSlot(2).Get(), 3);
}

TEST_F(LevelInitializerTest, CreativeModeBuildsItsOwnLevelAndLeavesThePlayersProgress) {
  // A player at level 20 before a bonus level, with a drawn course, and a composition of level 1
  // (which creative mode raises to 2: it never builds the tutorial).
  SavedKeys::Level.Set(20);
  SavedKeys::BonusLevel.Set(1);
  SavedKeys::ExistingLevel.Set(1);
  // Stores 0, 1, 2, 0, a valid course that the checks below can recognize as untouched.
  for (int k = 0; k < 4; ++k) SavedKeys::ExistingLevelSlot(k).Set(k % 3);
  SavedKeys::CreativeLevel.Set(1);
  SavedKeys::Save();
  LevelInitializer* level = Build(/*creative=*/true);
  EXPECT_EQ(level->currentLevel, 2);
  EXPECT_FALSE(level->isBonusLevel);
  // The bonus key is set, yet creative mode must ignore it: a bonus course would give ids starting
  // with B.
  for (const std::string& id : Slots(*level))
    EXPECT_EQ(id.substr(0, 1), "R") << "a regular course, not the bonus one";
  EXPECT_TRUE(SavedKeys::Creative.Has());
  // From here on the player's own keys are compared with the values set above; a creative race may
  // neither advance the level nor replace the stored course.
  EXPECT_EQ(SavedKeys::Level.Get(), 20);
  EXPECT_TRUE(SavedKeys::BonusLevel.Has());
  EXPECT_EQ(SavedKeys::ExistingLevel.Get(), 1);
  for (int k = 0; k < 4; ++k) EXPECT_EQ(SavedKeys::ExistingLevelSlot(k).Get(), k % 3);
  EXPECT_EQ(SavedKeys::CreativeLevel.Get(), 1);
  EXPECT_EQ(level->characters.size(), 5u);
  // A normal scene afterwards deletes the creative flag.
  Build();
  EXPECT_FALSE(SavedKeys::Creative.Has());
}

TEST_F(LevelInitializerTest, ColourIndexFollowsGroupsOfThreeLevels) {
  struct Row {
    int level;
    bool bonus;
    int colours;
    int index;
  };
  // The regular rows follow (level - 1) / 3, wrapped at the number of colours: level 15 gives 4,
  // and level 16 gives 5, which wraps to 0. A bonus level counts as the level before it, so 16
  // gives 4 and 19 gives 5. Level 0 shows that a value below the first group wraps to the last
  // colour instead of going negative.
  const Row rows[] = {{1, false, 5, 0},  {3, false, 5, 0},  {4, false, 5, 1}, {4, true, 5, 0},
                      {15, false, 5, 4}, {16, false, 5, 0}, {16, true, 5, 4}, {7, true, 5, 1},
                      {2, false, 1, 0},  {19, true, 6, 5},  {0, false, 5, 4}};
  for (const Row& r : rows)
    EXPECT_EQ(LevelInitializer::ColorIndex(r.level, r.bonus, r.colours), r.index)
        << "level " << r.level << (r.bonus ? " bonus" : "");
  // The bonus level with level 16 paints every material with colour 4.
  SavedKeys::Level.Set(16);
  SavedKeys::BonusLevel.Set(1);
  LevelInitializer* level = Build();
  // Each material has its own channel to check, and all three must show 4 / 10. The regular level
  // 16 would have given 0.
  EXPECT_FLOAT_EQ(level->sandMaterials[0]->color.r, 0.4f);
  EXPECT_FLOAT_EQ(level->hazardMaterial->color.g, 0.4f);
  EXPECT_FLOAT_EQ(level->subHazardMaterial->color.b, 0.4f);
}

TEST_F(LevelInitializerTest, BonusLevelUsesEachOfFourBonusSectionsOnce) {
  SavedKeys::Level.Set(7);
  SavedKeys::BonusLevel.Set(1);
  std::vector<std::string> slots = Slots(*Build());
  // The order is random, so the ids are compared as a set. Four different ids in four slots leave
  // no room for a repeat.
  EXPECT_EQ(std::set<std::string>(slots.begin(), slots.end()),
            (std::set<std::string>{"B0", "B1", "B2", "B3"}));
  // A bonus draw is not recorded as the level's stored course.
  EXPECT_FALSE(SavedKeys::ExistingLevel.Has());
}

TEST_F(LevelInitializerTest, LevelFileInAnyKeyOrderMirrorsOnlyTheFlaggedSlots) {
  SavedKeys::Level.Set(6);
  // The file starts with a UTF-8 byte order mark, lists its keys out of order and has one the game
  // does not know; none of that may disturb the reading. B1 also shows that a file may place a
  // bonus section in a regular level.
  WriteLevel(6,
             "\xEF\xBB\xBF{\"fourthPlatformId\": \"R0\", \"thirdPlatformShouldBeReversed\": true,"
             " \"colorId\": 3, \"note\": \"ignored\", \"thirdPlatformId\": \"R2\","
             " \"secondPlatformId\": \"B1\", \"firstPlatformId\": \"R1\"}");
  LevelInitializer* level = Build();
  EXPECT_EQ(Slots(*level), (std::vector<std::string>{"R1", "B1", "R2", "R0"}));
  EXPECT_EQ(level->instantiatedSequences.size(), 4u);
  for (int k = 0; k < 4; ++k) {
    Transform* mirrored = Section(*level, k)->transform().Find("Mirrored");
    Transform* fixed = Section(*level, k)->transform().Find("Fixed");
    // The slots lie at x 0, so the world position equals the offset inside the section. Only slot
    // 2, the third platform, is flagged: 1.5 becomes -1.5 there, and the yaw turns from 30 to 360
    // - 30 = 330.
    EXPECT_FLOAT_EQ(mirrored->position().x, k == 2 ? -1.5f : 1.5f) << "slot " << k;
    EXPECT_NEAR(mirrored->eulerAngles().y, k == 2 ? 330.f : 30.f, 1e-3) << "slot " << k;
    // Holds for the flagged slot as well, because this hazard does not have canBeReversed set.
    EXPECT_FLOAT_EQ(fixed->position().x, 1);
  }
  // Every slot was filled from the file, so there is no draw to store.
  EXPECT_FALSE(SavedKeys::ExistingLevel.Has());
}

TEST_F(LevelInitializerTest, LevelFilesThatDoNotReadLogOneLineAndTheCourseIsDrawn) {
  struct Case {
    const char* text;
    const char* logged;
  };
  const Case cases[] = {
      {"{\"firstPlatformId\": \"R1\",\n", "Levels/level8.json:2: not valid JSON"},
      {"[\"R1\", \"R2\"]", "Levels/level8.json:1: a level file holds one JSON object"},
      {"", "not valid JSON"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    SavedKeys::Level.Set(8);
    // Without this the second case would find the course stored by the first, and the check for a
    // new draw would prove nothing.
    SavedKeys::ExistingLevel.Delete();
    WriteLevel(8, c.text);
    // Emptied before each build so that the count below covers one build only: a bad file has to
    // give exactly one error line.
    engine.log().Clear();
    std::vector<std::string> slots = Slots(*Build());
    EXPECT_TRUE(engine.log().Contains(c.logged));
    EXPECT_EQ(engine.log().Count(LogLevel::Error), 1u);
    EXPECT_EQ(SavedKeys::ExistingLevel.Get(), 1);  // a random draw, stored
    for (const std::string& id : slots) EXPECT_EQ(id[0], 'R');
  }
}

TEST_F(LevelInitializerTest, ABadValueCostsItsOwnSlotAtMostAndTheRestOfTheFileCounts) {
  struct Case {
    const char* text;
    const char* logged;
    bool firstSlotKept;  // the bad value was a mirror flag: the section stays, unmirrored
  };
  // The messages count slots from 1 while the checks below count from 0, so "slot 1" is slots[0]
  // and the third platform's flag belongs to slot 2. Each case has one bad value next to good
  // ones, which must still take effect.
  const Case cases[] = {
      {"{\n\"firstPlatformId\": 1, \"secondPlatformId\": \"B1\", \"thirdPlatformId\": \"B2\","
       " \"fourthPlatformId\": \"B3\", \"thirdPlatformShouldBeReversed\": true}",
       "Levels/level8.json:2: \"firstPlatformId\" must be a section id in quotes, not a number; "
       "slot 1 gets a random section",
       false},
      {"{\"firstPlatformId\": \"B0\", \"secondPlatformId\": \"B1\", \"thirdPlatformId\": \"B2\","
       " \"fourthPlatformId\": \"B3\", \"thirdPlatformShouldBeReversed\": true,\n"
       "\"firstPlatformShouldBeReversed\": \"yes\"}",
       "Levels/level8.json:2: \"firstPlatformShouldBeReversed\" must be true or false, not a text; "
       "slot 1 is not mirrored",
       true},
      {"{\"colorId\": \"red\", \"firstPlatformId\": \"B0\", \"secondPlatformId\": \"B1\","
       " \"thirdPlatformId\": \"B2\", \"fourthPlatformId\": \"B3\","
       " \"thirdPlatformShouldBeReversed\": true}",
       "\"colorId\" must be a whole number, not a text (the game does not use it)", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    SavedKeys::Level.Set(8);
    SavedKeys::ExistingLevel.Delete();
    WriteLevel(8, c.text);
    engine.log().Clear();
    LevelInitializer* level = Build();
    std::vector<std::string> slots = Slots(*level);
    EXPECT_TRUE(engine.log().Contains(c.logged));
    EXPECT_EQ(engine.log().Count(LogLevel::Error), 1u);
    EXPECT_EQ(slots[0],
              c.firstSlotKept ? "B0" : "R" + std::to_string(SavedKeys::ExistingLevelSlot(0).Get()));
    EXPECT_EQ(std::vector<std::string>(slots.begin() + 1, slots.end()),
              (std::vector<std::string>{"B1", "B2", "B3"}));
    EXPECT_FLOAT_EQ(Section(*level, 2)->transform().Find("Mirrored")->position().x, -1.5f)
        << "the good flag still mirrors its slot";
    // Slot 0 is unmirrored in all three cases, also where its own flag could not be read.
    EXPECT_FLOAT_EQ(Section(*level, 0)->transform().Find("Mirrored")->position().x, 1.5f);
  }
}

TEST_F(LevelInitializerTest, AStandInSectionIsStoredSoEveryTryRunsTheSameCourse) {
  SavedKeys::Level.Set(9);
  WriteLevel(9, R"({"firstPlatformId": "../Platform_R1", "secondPlatformId": "R2",
                    "thirdPlatformId": "Nope", "fourthPlatformId": "B0"})");
  std::vector<std::string> slots = Slots(*Build());
  EXPECT_TRUE(engine.log().Contains("no section \"../Platform_R1\" for slot 1"));
  EXPECT_TRUE(engine.log().Contains("no section \"Nope\" for slot 3"));
  EXPECT_EQ(slots[1], "R2");
  EXPECT_EQ(slots[3], "B0");
  EXPECT_EQ(slots[0], "R" + std::to_string(SavedKeys::ExistingLevelSlot(0).Get()));
  EXPECT_EQ(slots[2], "R" + std::to_string(SavedKeys::ExistingLevelSlot(2).Get()));
  EXPECT_EQ(SavedKeys::ExistingLevel.Get(), 1);
  // The file is read again on every build and still has its bad ids, so only the saved indices can
  // keep the course the same; a new draw each time would soon differ.
  for (int tries = 0; tries < 5; ++tries) EXPECT_EQ(Slots(*Build()), slots);
  // Won: the next level (here the same file again) gets a draw of its own.
  SavedKeys::ExistingLevel.Delete();
  SavedKeys::ExistingLevelSlot(0).Set(7);  // no longer a section: not reused
  Build();
  // With the stored mark deleted the slot is drawn again, and the new index, 0 to 2, takes the
  // place of the 7.
  EXPECT_LT(SavedKeys::ExistingLevelSlot(0).Get(), 3);
}

TEST_F(LevelInitializerTest, SpawningUsesEverySkinOnceDistinctNamesAndAPermutationOfPlaces) {
  SavedKeys::Level.Set(2);
  // Skin 3 is the player's choice, and it is the value the analytics event must carry at the end.
  SavedKeys::Model.Set(3);
  LevelInitializer* level = Build();
  ASSERT_EQ(level->characterScripts.size(), 5u);
  std::set<std::string> models, names;
  for (size_t id = 0; id < 5; ++id) {
    Character* racer = level->characterScripts[id];
    EXPECT_EQ(racer->GetPlayerId(), static_cast<int>(id));
    EXPECT_EQ(&racer->gameObject(), level->characters[id]);
    // Racer 0 is the player, so only the names of the four AI racers go into the set. It drops
    // duplicates, and its size of 4 proves them distinct.
    if (id > 0) names.insert(racer->GetPlayerName());
    // Each racer stands on the place recorded for it.
    Vector3 place =
        level->startingPositions[static_cast<size_t>(level->placingUsedPerPlayer[id])]->position();
    // placingUsedPerPlayer is indexed by racer and holds an index into startingPositions, so x
    // must match the place looked up that way.
    EXPECT_FLOAT_EQ(racer->transform().position().x, place.x);
  }
  EXPECT_EQ(names.size(), 4u);
  // Sorted as a copy, since the original order says which racer has which place. Getting 0 to 4
  // shows that no place is shared or left out.
  std::vector<int> places = level->placingUsedPerPlayer;
  std::sort(places.begin(), places.end());
  EXPECT_EQ(places, (std::vector<int>{0, 1, 2, 3, 4}));
  // Six skins: the player's, four AI racers' and the watcher's are all different.
  EXPECT_TRUE(level->freeSkinIds.empty());
  ASSERT_NE(level->counter, nullptr);
  // The watcher is turned half round from the default direction.
  EXPECT_NEAR(level->counter->transform().eulerAngles().y, 180, 1e-3);
  // The skin changed since the last race: one analytics event; the same skin again: none.
  ASSERT_EQ(analytics->events.size(), 1u);
  EXPECT_EQ(analytics->events[0].names, std::vector<std::string>{"skin_used"});
  EXPECT_EQ(analytics->events[0].fields.at("skin_ID"), 3);
  // The recorder belongs to the fixture and keeps its events across builds, so an unchanged count
  // means that the second race with skin 3 sent nothing.
  Build();
  EXPECT_EQ(analytics->events.size(), 1u);
}

}  // namespace
}  // namespace sprint::test
