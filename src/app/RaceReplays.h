#pragma once
// The game's side of recorded races: every race goes to the data folder's replay store, and
// --replay FILE plays one back headless and checks it against the result it had.
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

namespace sprint {

class Engine;

// Every race from now on is recorded with its result line; withStore: kept in the data folder.
void RecordRaces(Engine& engine, bool withStore);
// Opens a window of its own that plays the recorded race (this game with --replay FILE), in the
// language in use; the game goes on. False (with a log line) when it cannot be started.
bool WatchRaceInNewWindow(const std::filesystem::path& file);
// Empty when the replay ended as the race did; otherwise what differs, in one line. A race or a
// replay run with real sound has no sound counts to compare.
std::string ReplayDivergence(const nlohmann::json& recorded, const nlohmann::json& replayed);

}  // namespace sprint
