#include "app/RaceReplays.h"

#ifdef __EMSCRIPTEN__
#include "app/CommandLine.h"
#include "platform/sdl/web/WebPage.h"
#else
#include <spawn.h>
#include <sys/wait.h>
#endif

#include <chrono>
#include <ctime>
#include <vector>

#include "app/Autoplay.h"
#include "language/LanguageScript.h"
#include "platform/Application.h"
#include "platform/Log.h"
#include "platform/data/JsonText.h"
#include "platform/scene/Engine.h"
#include "replay/ReplaySession.h"

namespace sprint {

void RecordRaces(Engine& engine, bool withStore) {
  ReplaySession& session = ReplaySession::In(engine);
  session.readResult = [&engine](long frames, int startingCoins, size_t firstSound) {
    return nlohmann::json::parse(
        AutoplayResultJson(ReadRaceResult(engine, frames, startingCoins, firstSound)));
  };
  if (!withStore) return;
  session.store = ReplayStore::InDataFolder(engine.application().persistentDataPath());
  // A run that keeps no progress shows the stored races but adds none.
  session.store->keepsRaces = engine.application().keepsProgress();
  if (session.store->keepsRaces) session.store->RemoveUnfinishedFiles();
}

namespace {
// The language whose texts the game shows, for the replay's window to show the same ones (empty
// before the string table is built: the window then picks its own).
std::string ShownLanguage() {
  return LanguageScript::language().empty() ? std::string() : LanguageScript::languageInUse();
}
}  // namespace

#ifndef __EMSCRIPTEN__
namespace {
// The replay windows this game opened and has not yet seen end.
std::vector<pid_t>& OpenedWindows() {
  static std::vector<pid_t> opened;
  return opened;
}
}  // namespace
#endif

std::string RecordedAt(const std::filesystem::path& file) {
  std::error_code ec;
  const auto written = std::filesystem::last_write_time(file, ec);
  if (ec) return {};
  // The file clock counts from its own epoch: carry the distance from now over to the wall clock.
  const auto wall = std::chrono::system_clock::now() +
                    std::chrono::duration_cast<std::chrono::system_clock::duration>(
                        written - std::filesystem::file_time_type::clock::now());
  const std::time_t at = std::chrono::system_clock::to_time_t(wall);
  std::tm utc{};
  if (!gmtime_r(&at, &utc)) return {};
  char text[32];
  if (!std::strftime(text, sizeof text, "%Y-%m-%d %H:%M UTC", &utc)) return {};
  return text;
}

#ifdef __EMSCRIPTEN__
// The page opens no windows of its own: it plays a race in itself.
size_t ReapClosedRaceWindows() {
  return 0;
}

bool StartRaceWindow(std::vector<std::string>) {
  return false;
}

bool WatchRaceInNewWindow(const std::filesystem::path& file) {
  // The page plays it: the same page, opened on the race, the game one step back in history.
  std::string query = "replay=" + QueryValue(file.string());
  if (const std::string language = ShownLanguage(); !language.empty())
    query += "&language=" + QueryValue(language);
  web::OpenWithQuery(query);
  return true;
}
#else
size_t ReapClosedRaceWindows() {
  std::vector<pid_t>& opened = OpenedWindows();
  if (!opened.empty())
    std::erase_if(opened, [](pid_t pid) { return waitpid(pid, nullptr, WNOHANG) != 0; });
  return opened.size();
}

bool StartRaceWindow(std::vector<std::string> words) {
  if (words.empty()) return false;
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  pid_t pid = 0;
  if (posix_spawn(&pid, words[0].c_str(), nullptr, nullptr, argv.data(), environ) != 0)
    return false;
  OpenedWindows().push_back(pid);
  return true;
}

bool WatchRaceInNewWindow(const std::filesystem::path& file) {
  ReapClosedRaceWindows();
  std::error_code ec;
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec) {
    Log::Warning("the race cannot be shown: this game's own program is not found");
    return false;
  }
  // Arguments straight to the program, no shell: nothing in the path can run as a command.
  std::vector<std::string> words = {self.string(), "--replay", file.string()};
  if (std::string language = ShownLanguage(); !language.empty()) {
    words.push_back("--language");
    words.push_back(std::move(language));
  }
  if (!StartRaceWindow(std::move(words))) {
    Log::Warning("the race cannot be shown: its window does not start");
    return false;
  }
  return true;
}
#endif

std::string ReplayDivergence(const nlohmann::json& recorded, const nlohmann::json& replayed) {
  nlohmann::json a = recorded, b = replayed;
  if (a.value("sounds", nlohmann::json::object()).empty() ||
      b.value("sounds", nlohmann::json::object()).empty()) {
    a.erase("sounds");
    b.erase("sounds");
  }
  // A music loop goes on from scene to scene (a race after a race keeps its music), so whether
  // a race started one tells nothing about the race.
  for (nlohmann::json* line : {&a, &b})
    if (auto sounds = line->find("sounds"); sounds != line->end() && sounds->is_object())
      for (const char* music : {"MenuMusic", "RaceMusic"}) sounds->erase(music);
  // Whether the race's saves reached the disk is the machine's, not the race's: a replay plays
  // on a profile of its own.
  a.erase("saved");
  b.erase("saved");
  if (a == b) return {};
  std::string differs;
  for (const auto& [key, value] : a.items()) {
    auto other = b.find(key);
    if (other != b.end() && *other == value) continue;
    if (!differs.empty()) differs += ", ";
    differs += key + " " + JsonText(value) + " in the race, " +
               (other == b.end() ? std::string("missing") : JsonText(*other)) + " in the replay";
  }
  return differs.empty() ? std::string("the replay's result has fields the race's lacks") : differs;
}

}  // namespace sprint
