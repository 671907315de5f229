#pragma once
// The game's side of recorded races: every race goes to the data folder's replay store, and
// --replay FILE plays one back headless and checks it against the result it had.
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace sprint {

class Engine;

// Every race from now on is recorded with its result line; withStore: kept in the data folder.
void RecordRaces(Engine& engine, bool withStore);
// Opens a window of its own that plays the recorded race (this game with --replay FILE), in the
// language in use; the game goes on. False (with a log line) when it cannot be started.
bool WatchRaceInNewWindow(const std::filesystem::path& file);
// Starts a program (words[0], with the other words as its arguments; no shell) as a window of
// its own that this game reaps when it ends. False when it cannot be started.
bool StartRaceWindow(std::vector<std::string> words);
// Collects the windows that have ended (the game's loop calls it every frame, so a closed window
// never lingers as a finished process); returns how many are still open.
size_t ReapClosedRaceWindows();
// When a recorded race's file was written (the race's end), as "2027-01-05 14:03 UTC"; empty
// when the file cannot tell.
std::string RecordedAt(const std::filesystem::path& file);
// Empty when the replay ended as the race did; otherwise what differs, in one line. A race or a
// replay run with real sound has no sound counts to compare.
std::string ReplayDivergence(const nlohmann::json& recorded, const nlohmann::json& replayed);

}  // namespace sprint
