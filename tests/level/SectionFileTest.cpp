// Section files: what a good file builds, and a table of broken files, each with the line and
// problem it reports and whether the section can still be used.
#include "level/SectionFile.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "TestEngine.h"
#include "content/level/TrackPieces.h"
#include "obstacles/Hazard.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Templates.h"
#include "platform/scene/Transform.h"
#include "race/Checkpoint.h"

namespace sprint::test {
namespace {

// The obstacle the test files place. Its initial values (1, 2 and an empty label) are what an
// instance keeps for a field the file leaves out or gets wrong. It has no canBeReversed of its
// own: that member comes from Hazard.
class Spinner : public Hazard {
 public:
  float speed = 1;
  int arms = 2;
  std::string label;
};

// Builds the catalog the parser checks classes and fields against. The order of the Add calls and
// of the fields matters, because the broken-file table expects the messages to list "Spinner,
// Tile" and "speed, arms, label" in just this order.
ObstacleCatalog SpinnerCatalog() {
  ObstacleCatalog catalog;
  ObstacleClass spinner;
  spinner.name = "Spinner";
  spinner.family = "contact";
  // The component has to be attached here, since the field setters below use the result of
  // GetComponent without a null check.
  spinner.build = [](Transform* parent) {
    GameObject* go = GameObject::Create("Spinner", parent);
    go->AddComponent<Spinner>();
    return go;
  };
  // Each row gives a name, a type, a help text, the lowest and highest value, and the setter. The
  // help text ends up in the range message: speed 40 is reported as outside 0 to 10 (turns a
  // second). canBeReversed is not listed, yet files may set it and messages name it among the
  // fields, so it does not depend on these rows.
  spinner.fields = {
      {"speed", ObstacleFieldType::Float, "turns a second", 0, 10,
       [](GameObject& go, const ObstacleFieldValue& v) {
         // std::get throws when the value holds another type, so a Float field must arrive as a
         // float even if the file writes a whole number such as 4.
         go.GetComponent<Spinner>()->speed = std::get<float>(v);
       }},
      {"arms", ObstacleFieldType::Int, "", 1, 8,
       [](GameObject& go, const ObstacleFieldValue& v) {
         // A value like 2.5 has to be refused while parsing, because this line could not take a
         // float.
         go.GetComponent<Spinner>()->arms = std::get<int>(v);
       }},
      {"label", ObstacleFieldType::Text, "", 1, 0,
       [](GameObject& go, const ObstacleFieldValue& v) {
         go.GetComponent<Spinner>()->label = std::get<std::string>(v);
       }},
  };
  catalog.Add(spinner);
  ObstacleClass tile;  // a tile that fills a gap of the track, 6 by 3
  tile.name = "Tile";
  tile.family = "timed";
  tile.build = [](Transform* parent) { return GameObject::Create("Tile", parent); };
  // The 3 is the length along z. Centred at z 11.5 the tile reaches from 10 to 13, which is
  // exactly the hole in the gap test further down. The 6 equals the width of a floor, x -3 to 3.
  tile.footprintX = 6;
  tile.footprintZ = 3;
  tile.coversGap = true;
  catalog.Add(tile);
  return catalog;
}

class SectionFileTest : public ::testing::Test {
 protected:
  // The kit holds only a pointer to the obstacles member, so the catalog must outlive it. The
  // declaration order below ensures this, as members are destroyed in reverse.
  SectionFileTest() : engine(QuietConfig()), obstacles(SpinnerCatalog()) {
    kit.pieces = &TrackPieceCatalog();
    kit.obstacles = &obstacles;
    // The object is named "Made" on purpose: the test later finds the child as "Checkpoint", which
    // works only if BuildSection gives it that name.
    kit.buildCheckpoint = [](Transform* parent, float) {
      GameObject* go = GameObject::Create("Made", parent);
      go->AddComponent<Checkpoint>();
      return go;
    };
  }
  // Clears the list first, so after each call the problems are those of that text alone. The id
  // "7" and the path are fixed; the path must come back in each reported problem, and the built
  // section is expected to be called Platform_7.
  std::optional<SectionPlan> Parse(const std::string& text) {
    problems.clear();
    return ParseSectionFile(text, "7", "Platforms/Platform_7.json", kit, problems);
  }
  // Declared first, so it exists before the other members and is destroyed after them.
  Engine engine;
  ObstacleCatalog obstacles;
  SectionKit kit;
  ContentProblems problems;
};

// Sets every Spinner field to something other than its default, so a setter that was never called
// would show up in the checks.
const char* kGood = R"({
  "format": 1,
  "pieces": [{"piece": "Floor"}],
  "checkpoint": {"z": 1.5},
  "obstacles": [
    {"class": "Spinner", "position": [1, 0, 12], "rotation": [0, 30, 0],
     "fields": {"speed": 4, "arms": 3, "label": "big", "canBeReversed": true}}
  ],
  "coins": [[0, 0, 5], {"from": [-1, 0, 10], "to": [1, 0, 20], "count": 3}]
})";

TEST_F(SectionFileTest, GoodFileBuildsItsPiecesCheckpointObstaclesAndCoins) {
  auto plan = Parse(kGood);
  ASSERT_TRUE(plan.has_value());
  // The streamed text is evaluated only when the check fails, that is when the list has an entry,
  // so front() is not called on an empty list.
  EXPECT_TRUE(problems.empty()) << problems.front().Text();
  // One single coin plus a row of three. The row runs from x -1, z 10 to x 1, z 20 with both ends
  // included, giving x -1, 0 and 1 at indices 1 to 3.
  EXPECT_EQ(plan->coins.size(), 4u);
  EXPECT_FLOAT_EQ(plan->coins[2].x, 0);  // the middle of the row of three

  // Without the coin template the section has no coins; with it, one object per coin.
  GameObject* bare = BuildSection(*plan, kit, nullptr);
  EXPECT_EQ(bare->transform().childCount(), 3);  // floor, checkpoint, spinner
  // Registered only after the first build. The same plan is then built again, so BuildSection must
  // leave the plan unchanged.
  engine.templates().Register("Coin", [](Transform* p) { return GameObject::Create("Coin", p); });
  GameObject* section = BuildSection(*plan, kit, nullptr);
  EXPECT_EQ(section->name(), "Platform_7");
  Transform* checkpoint = section->transform().Find("Checkpoint");
  ASSERT_NE(checkpoint, nullptr);
  EXPECT_NE(checkpoint->gameObject().GetComponent<Checkpoint>(), nullptr);
  EXPECT_FLOAT_EQ(checkpoint->localPosition().z, 1.5f);
  Transform* spinnerAt = section->transform().Find("Spinner");
  ASSERT_NE(spinnerAt, nullptr);
  auto* spinner = spinnerAt->gameObject().GetComponent<Spinner>();
  EXPECT_FLOAT_EQ(spinner->speed, 4);
  EXPECT_EQ(spinner->arms, 3);
  EXPECT_EQ(spinner->label, "big");
  EXPECT_TRUE(spinner->canBeReversed);
  EXPECT_FLOAT_EQ(spinnerAt->localPosition().z, 12);
  EXPECT_NEAR(spinnerAt->localEulerAngles().y, 30, 1e-3);
  // Each comparison adds 0 or 1, so this counts the children named "Coin".
  int coins = 0;
  for (Transform* child : section->transform().children())
    coins += child->gameObject().name() == "Coin";
  EXPECT_EQ(coins, 4);
}

// One row of the table. The message is only a part of the expected text, and lines count from 1.
// The obstacle count is compared only when the section is usable, so the 0 in unusable rows is not
// checked.
struct BrokenCase {
  const char* what;
  std::string text;
  int line;
  const char* message;
  bool usable;    // the section is still registered
  int obstacles;  // in the plan (a field that is wrong keeps its obstacle at the default)
};

TEST_F(SectionFileTest, BrokenFilesNameTheirLineAndLeaveOutWhatTheyCannotUse) {
  const std::string floorAndCheckpoint =
      R"("pieces": [{"piece": "Floor"}], "checkpoint": {"z": 1})";
  const std::string firstFloor = R"("pieces": [{"piece": "Floor"})";  // more pieces follow
  // Trouble with the format or checkpoint makes a section unusable, while a bad piece, obstacle,
  // key or coin is left out and the rest stays. The floor's default length is 26, so one placed at
  // z 20 reaches z 46 and is refused. In the lane gap case the floors cover z 0 to 10 and 12 to
  // 26; the hole is reported but the section is still usable.
  const BrokenCase cases[] = {
      {"not JSON", "{\n  \"format\": 1,\n  \"pieces\": [\n}\n", 4, "not valid JSON", false, 0},
      {"a list, not an object", "[1, 2]", 1, "one JSON object", false, 0},
      {"another format", "{\"format\": 2, " + floorAndCheckpoint + "}", 1, "format 2", false, 0},
      {"no format", "{" + floorAndCheckpoint + "}", 1, "no \"format\"", false, 0},
      {"no checkpoint", "{\"format\": 1,\n\"pieces\": [{\"piece\": \"Floor\"}]}", 1,
       "no \"checkpoint\"", false, 0},
      {"checkpoint over a gap",
       "{\"format\": 1, \"pieces\": [{\"piece\": \"Floor\", \"position\": [0, 0, 5]}],\n"
       "\"checkpoint\": {\"z\": 1}}",
       2, "not over a track piece", false, 0},
      {"nested too deeply",
       "{\"format\": 1, \"name\": " + std::string(20, '[') + std::string(20, ']') + "}", 1,
       "nested more than", false, 0},
      {"unknown class",
       "{\"format\": 1, " + floorAndCheckpoint + ",\n\"obstacles\": [\n{\"class\": \"Spiner\"}]}",
       3, "unknown obstacle class \"Spiner\" (known: Spinner, Tile)", true, 0},
      {"unknown field",
       "{\"format\": 1, " + floorAndCheckpoint +
           ",\n\"obstacles\": [{\"class\": \"Spinner\", \"fields\": {\n\"sped\": 2}}]}",
       3, "has no field \"sped\" (its fields: speed, arms, label, canBeReversed", true, 1},
      {"wrong type",
       "{\"format\": 1, " + floorAndCheckpoint +
           ",\n\"obstacles\": [{\"class\": \"Spinner\", \"fields\": {\"arms\": 2.5}}]}",
       2, "\"arms\" must be a whole number, not a number", true, 1},
      {"out of range",
       "{\"format\": 1, " + floorAndCheckpoint +
           ",\n\"obstacles\": [{\"class\": \"Spinner\", \"fields\": {\"speed\": 40}}]}",
       2, "is 40, outside 0 to 10 (turns a second)", true, 1},
      {"off the track",
       "{\"format\": 1, " + floorAndCheckpoint +
           ",\n\"obstacles\": [{\"class\": \"Spinner\", \"position\": [9, 0, 5]}]}",
       2, "at x 9, z 5 is off the track", true, 0},
      {"outside the section",
       "{\"format\": 1, " + floorAndCheckpoint +
           ",\n\"obstacles\": [{\"class\": \"Spinner\", \"position\": [0, 0, 30]}]}",
       2, "outside the section", true, 0},
      // Coordinates are bounded by the section's box, whatever the number (a float holds 1e30).
      {"a floor far across",
       "{\"format\": 1, " + firstFloor +
           ",\n{\"piece\": \"Floor\", \"position\": [1e30, 0, 0]}], \"checkpoint\": {\"z\": 1}}",
       2,
       "\"Floor\" at x 1e+30, y 0, z 0 is outside the section (x -10 to 10, y -10 to 20, z 0 to "
       "26)",
       true, 0},
      {"an obstacle far behind",
       "{\"format\": 1, " + floorAndCheckpoint +
           ",\n\"obstacles\": [{\"class\": \"Spinner\", \"position\": [0, 0, -2147483649]}]}",
       2, "is outside the section (x -14 to 14, y -10 to 20, z -1 to 27)", true, 0},
      {"an obstacle far up",
       "{\"format\": 1, " + floorAndCheckpoint +
           ",\n\"obstacles\": [{\"class\": \"Spinner\", \"position\": [0, 25, 5]}]}",
       2, "\"Spinner\" at x 0, y 25, z 5 is outside the section", true, 0},
      {"a floor past the section's end",
       "{\"format\": 1, " + firstFloor +
           ",\n{\"piece\": \"Floor\", \"position\": [0, 0, 20]}], \"checkpoint\": {\"z\": 1}}",
       2,
       "\"Floor\" from x -3 to 3, z 20 to 46 reaches outside the section (x -10 to 10, z 0 to 26)",
       true, 0},
      {"turned past a turn",
       "{\"format\": 1, " + floorAndCheckpoint +
           ",\n\"obstacles\": [{\"class\": \"Spinner\", \"rotation\": [0, 1e30, 0]}]}",
       2, "\"Spinner\" turns more than a turn (angles -360 to 360 degrees)", true, 0},
      {"position not three numbers",
       "{\"format\": 1, " + floorAndCheckpoint +
           ",\n\"obstacles\": [{\"class\": \"Spinner\", \"position\": [0, 1]}]}",
       2, "\"position\" must be a list of three numbers", true, 0},
      {"a huge wall",
       "{\"format\": 1, " + firstFloor +
           ",\n{\"piece\": \"Wall\", \"position\": [5, 0, 8], \"fields\": {\"size\": [1, 1e30, "
           "1]}}], \"checkpoint\": {\"z\": 1}}",
       2, "field \"size\" is 1e+30, outside 0.1 to 26", true, 0},
      {"gap in the lanes",
       "{\"format\": 1, \"pieces\": [{\"piece\": \"Floor\", \"fields\": {\"length\": 10}},\n"
       "{\"piece\": \"Floor\", \"position\": [0, 0, 12], \"fields\": {\"length\": 14}}],"
       " \"checkpoint\": {\"z\": 1}}",
       1, "without floor from z 10", true, 0},
      {"wall in the lanes",
       "{\"format\": 1, \"pieces\": [{\"piece\": \"Floor\"},\n{\"piece\": "
       "\"Wall\", \"position\": [1, 0, 8]}], \"checkpoint\": {\"z\": 1}}",
       2, "stands in the running lanes", true, 0},
      {"unknown key", "{\"format\": 1, " + floorAndCheckpoint + ",\n\"obstacle\": []}", 2,
       "unknown key \"obstacle\" in a section", true, 0},
      {"bad coin", "{\"format\": 1, " + floorAndCheckpoint + ",\n\"coins\": [[0, 1]]}", 2,
       "a coin must be a list of three numbers", true, 0},
  };
  for (const BrokenCase& c : cases) {
    SCOPED_TRACE(c.what);
    auto plan = Parse(c.text);
    EXPECT_EQ(plan.has_value(), c.usable);
    // One file may report several problems, so the expected one may stand anywhere in the list.
    auto found = std::find_if(problems.begin(), problems.end(), [&](const ContentProblem& p) {
      return p.message.find(c.message) != std::string::npos;
    });
    // Stops the whole test, not just this row, because found is dereferenced below.
    ASSERT_NE(found, problems.end())
        << (problems.empty() ? "no problem" : problems.front().message);
    EXPECT_EQ(found->file, "Platforms/Platform_7.json");
    EXPECT_EQ(found->line, c.line) << found->message;
    // A misspelt class or a bad position drops the obstacle (0), while a wrong field value keeps
    // it (1).
    if (plan) {
      EXPECT_EQ(static_cast<int>(plan->obstacles.size()), c.obstacles);
    }
  }
}

TEST_F(SectionFileTest, ATileThatFillsAGapKeepsTheLanesCovered) {
  // The floors cover z 0 to 10 and 13 to 26, leaving z 10 to 13 open. The outer brace is left off
  // so that each parse can close the object with or without obstacles.
  const std::string gap = R"({"format": 1, "pieces": [{"piece": "Floor", "fields": {"length": 10}},
    {"piece": "Floor", "position": [0, 0, 13], "fields": {"length": 13}}],
    "checkpoint": {"z": 1})";
  Parse(gap + "}");
  // Has to be an ASSERT, because the next line reads the first entry.
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_NE(problems[0].message.find("without floor from z 10"), std::string::npos);
  auto plan = Parse(gap + R"(, "obstacles": [{"class": "Tile", "position": [0, 0, 11.5]}]})");
  ASSERT_TRUE(plan.has_value());
  EXPECT_TRUE(problems.empty()) << problems.front().Text();
  EXPECT_EQ(plan->obstacles.size(), 1u);
}

TEST_F(SectionFileTest, ByteOrderMarkIsAccepted) {
  // The three bytes are the UTF-8 byte order mark. They are not JSON, so the parser has to step
  // over them before it reads the object.
  EXPECT_TRUE(Parse("\xEF\xBB\xBF" + std::string(kGood)).has_value());
  EXPECT_TRUE(problems.empty());
}

}  // namespace
}  // namespace sprint::test
