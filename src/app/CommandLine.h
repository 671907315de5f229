#pragma once
// The game's command line. Every option is one row of a table, so each feature adds its own.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace sprint {

struct AppOptions {
  bool headless = false;
  std::optional<int> frames;  // stop after this many frames
  std::optional<uint64_t> seed;
  std::string dataDir;
  std::string language;
  std::string cohort;
  std::string scene;  // name or build index; empty: the menu
  int windowWidth = 540, windowHeight = 960;
  bool fullscreen = false;
  std::string screenshotPath;          // non-empty: render one frame to this PNG and exit
  std::optional<double> screenshotAt;  // game seconds of that frame
  bool autoplay = false;     // a pilot plays the player's racer (headless: one race, a JSON line)
  std::string pilot;         // with autoplay: "careful", "human", "reckless"; empty: careful
  std::optional<int> level;  // start the game at this level (writes "Level", clears the draw)
  bool bonus = false;        // with --level: play it as the bonus level
  bool validateContent = false;
  std::string saveCopies;       // non-empty: a copy of the store after every save goes here
  std::string scriptPath;       // non-empty: run this script of steps, then exit
  std::string replayPath;       // non-empty: play this recorded race back and check its result
  std::string ads;              // "complete", "close", "unavailable"; empty: the countdown
  std::optional<bool> consent;  // whether consent rules apply (default: they do not)
  std::string exportSoundsDir;  // non-empty: write every sound of the game there as WAV and exit
  std::string exportIconDir;    // non-empty: write the game's icon there at every size and exit
  bool startupReport = false;   // print how long the window took to show its first frame
  bool frameReport = false;     // print how the window's frames kept up with the clock
  bool help = false;
};

struct ParseResult {
  AppOptions options;
  std::string error;  // empty when the command line is good
  bool ok() const { return error.empty(); }
};

ParseResult ParseCommandLine(const std::vector<std::string>& args);
std::string UsageText();
// The browser build's options from its address: "level=5&seed=3&headless=1" gives
// {"--level=5", "--seed=3", "--headless"}, the same names as the command line. A flag is on
// alone or with 1, yes or true and off with 0, no or false; values are percent-decoded.
std::vector<std::string> ArgsFromQuery(const std::string& query);
// Text percent-encoded for a value in such an address.
std::string QueryValue(const std::string& text);

}  // namespace sprint
