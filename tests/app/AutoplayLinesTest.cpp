// A seeded race plays the same after engine work: the result lines of a few seeds and levels,
// recorded in data/autoplay-lines.txt, must come out again. A change that is meant to change
// races (content, tuning) re-records them with scripts/record-autoplay-lines.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <unistd.h>

#include "platform/save/PlayerPrefs.h"

namespace sprint {
namespace {

std::string RunGame(const std::string& arguments) {
  std::string command = std::string(SPOTLIGHT_GAME_EXE) + " " + arguments + " 2>/dev/null";
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return {};
  std::string out;
  std::array<char, 4096> buffer{};
  while (size_t n = fread(buffer.data(), 1, buffer.size(), pipe)) out.append(buffer.data(), n);
  pclose(pipe);
  while (!out.empty() && (out.back() == '\n' || out.back() == '\r')) out.pop_back();
  return out;
}

TEST(AutoplayLinesTest, RecordedSeedsPlayTheSameRace) {
  std::ifstream file(std::filesystem::path(SPOTLIGHT_TESTS_DIR) / "app/data/autoplay-lines.txt");
  ASSERT_TRUE(file) << "tests/app/data/autoplay-lines.txt is missing";
  std::string row;
  int compared = 0;
  while (std::getline(file, row)) {
    if (row.empty() || row[0] == '#') continue;
    std::istringstream fields(row);
    int level = 0;
    uint64_t seed = 0;
    std::string expected;
    fields >> level >> seed >> std::ws;
    std::getline(fields, expected);
    SCOPED_TRACE("level " + std::to_string(level) + ", seed " + std::to_string(seed));
    // A folder of this process's own: other checkouts may run the same test at the same time.
    auto dir = std::filesystem::temp_directory_path() /
               ("spotlight-lines-" + std::to_string(getpid()) + "-" + std::to_string(level) + "-" +
                std::to_string(seed));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    {
      PlayerPrefsStore prefs;
      ASSERT_TRUE(prefs.Open((dir / "prefs.sqlite3").string()));
      prefs.SetInt("Level", level);
      ASSERT_TRUE(prefs.Save());
    }
    std::string line = RunGame("--headless --autoplay --language English --seed " +
                               std::to_string(seed) + " --data-dir " + dir.string());
    std::filesystem::remove_all(dir);
    EXPECT_EQ(line, expected) << "the race played differently; if that is meant (new content or "
                                 "tuning), re-record with scripts/record-autoplay-lines";
    ++compared;
  }
  EXPECT_GT(compared, 0);
}

}  // namespace
}  // namespace sprint
