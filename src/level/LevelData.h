#pragma once
// The record of a level file: the sections of the four slots and whether each is mirrored.
// Level files are JSON text resources at "Levels/level" + number; see resources/Levels/README.md.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sprint {

struct LevelData {
  int colorId = -1;  // kept with the record; the colour follows the level number
  std::string firstPlatformId;
  std::string secondPlatformId;
  std::string thirdPlatformId;
  std::string fourthPlatformId;
  bool firstPlatformShouldBeReversed = false;
  bool secondPlatformShouldBeReversed = false;
  bool thirdPlatformShouldBeReversed = false;
  bool fourthPlatformShouldBeReversed = false;

  // Slot k's section id and mirror flag (k = 0..3).
  const std::string& PlatformId(int slot) const;
  bool PlatformShouldBeReversed(int slot) const;
};

struct LevelDataProblem {
  int line = 1;
  std::string message;  // says what the game does instead
  int slot = -1;        // the slot whose section id (or mirror flag) the value was for
  bool sectionId = false;
};

// Fills a record from a level file's text: keys missing keep their defaults, keys the record does
// not have are ignored, a byte-order mark is accepted. A key with a value of the wrong type keeps
// its default and adds a problem; the other keys still count. Text that is not a JSON object gives
// nothing and its one problem.
std::optional<LevelData> ReadLevelData(std::string_view text,
                                       std::vector<LevelDataProblem>& problems);

// The keys a level file may hold, in declaration order.
std::vector<std::string> LevelDataKeys();

// The resource path of a level's file: "Levels/level" + the number in decimal.
std::string LevelFilePath(int level);

}  // namespace sprint
