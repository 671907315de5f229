/*
 * Reads the game's content files and gathers what is wrong with them into one list, sorted by file
 * and line. ValidateContent runs the checks in turn, and each appends to the shared list instead
 * of stopping the run. The section check comes first because it fills two sets of ids, the usable
 * and the mirrorable sections, that the checks of section lists and levels look names up in.
 * Folder listings serve to report files that are never read.
 */
#include "content/ContentValidator.h"

#include <algorithm>
#include <filesystem>
#include <set>

#include "language/GameLanguages.h"
#include "language/TextIds.h"
#include "language/TranslationCheck.h"
#include "language/TranslationFile.h"
#include "level/BalanceTargets.h"
#include "level/CourseTables.h"
#include "level/LevelData.h"
#include "level/SectionLibrary.h"
#include "menus/RewardTable.h"
#include "platform/data/ContentFile.h"
#include "platform/data/JsonDocument.h"
#include "platform/data/Resources.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "tuning/Tunings.h"

namespace fs = std::filesystem;

namespace sprint {

namespace {

// Bounds each folder listing. The cut is made before sorting, so which files of a larger folder
// are left out depends on the directory's own order.
constexpr size_t kMaxFiles = 2000;

// Names of the regular files of a resources sub-folder, in name order.
std::vector<std::string> FilesIn(const ResourceStore& resources, const char* folder) {
  std::vector<std::string> names;
  std::error_code ec;
  // With an error code instead of exceptions, a folder that is absent or cannot be opened gives an
  // empty list.
  fs::directory_iterator it(fs::path(resources.root()) / folder, ec), end;
  for (; !ec && it != end && names.size() < kMaxFiles; it.increment(ec))
    if (it->is_regular_file(ec)) names.push_back(it->path().filename().string());
  // Directory order is unspecified; sorting makes the reports come out alike on every run.
  std::sort(names.begin(), names.end());
  return names;
}

bool EndsWith(const std::string& s, std::string_view end) {
  return s.size() >= end.size() && s.compare(s.size() - end.size(), end.size(), end) == 0;
}

// "level12.json" -> 12; nothing for names the game never reads ("level012.json", "Level3.json").
std::optional<int> LevelNumberOf(const std::string& name) {
  if (name.rfind("level", 0) != 0 || !EndsWith(name, ".json")) return std::nullopt;
  // Cuts 5 characters of "level" and 5 of ".json". The two cannot overlap, so the name has at
  // least 10 characters and the length cannot wrap.
  std::string digits = name.substr(5, name.size() - 10);
  // Six digits at most keep the number within int for stoi, which would throw on a larger one.
  if (digits.empty() || digits.size() > 6 || digits[0] == '0' ||
      !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
    return std::nullopt;
  return std::stoi(digits);
}

// Whether a mirrored slot would move anything of the section: an obstacle that allows it.
bool HasMirrorableObstacle(const SectionPlan& plan) {
  // The field counts only as a true boolean; a value of another type under the same name is passed
  // over.
  for (const PlacedClass& obstacle : plan.obstacles)
    for (const auto& [name, value] : obstacle.hazardFields)
      if (name == "canBeReversed" && std::get_if<bool>(&value) && std::get<bool>(value))
        return true;
  return false;
}

// Fills usable with the ids the library loaded and mirrorable with the plans that have a
// reversible obstacle.
void CheckSections(const ResourceStore& resources, const std::shared_ptr<const SectionKit>& kit,
                   std::set<std::string>& usable, std::set<std::string>& mirrorable,
                   ContentProblems& problems) {
  SectionLibrary::Loaded loaded = SectionLibrary::LoadAll(resources, kit, nullptr);
  problems.insert(problems.end(), loaded.problems.begin(), loaded.problems.end());
  for (const auto& plan : loaded.plans)
    if (HasMirrorableObstacle(*plan)) mirrorable.insert(plan->id);
  // Each plan is built once under a temporary object, for the problems that only building brings
  // up; destroying the object discards the results.
  GameObject* scratch = GameObject::Create("ContentCheck");
  for (const auto& plan : loaded.plans) BuildSection(*plan, *kit, &scratch->transform(), &problems);
  Destroy(scratch);
  usable.insert(loaded.ids.begin(), loaded.ids.end());
  for (const std::string& name : FilesIn(resources, "Platforms")) {
    // The 14 is 9 characters of "Platform_" plus 5 of ".json": "Platform_A1.json" has 16
    // characters, which leaves the id "A1".
    bool read = name == "README.md" || name == "Sections.json" ||
                (name.rfind("Platform_", 0) == 0 && EndsWith(name, ".json") &&
                 SectionLibrary::IsValidId(name.substr(9, name.size() - 14)));
    if (!read)
      problems.push_back({"Platforms/" + name, 1,
                          "is never read: section files are named Platform_<id>.json, the id of "
                          "letters, digits, '_' or '-'"});
  }
}

void CheckSectionLists(const ResourceStore& resources, const std::set<std::string>& usable,
                       ContentProblems& problems) {
  auto lists = ReadContentFile(resources, SectionLists::kFile, problems, ReadSectionLists);
  if (!lists) return;
  // The two vectors run in parallel: lines[i] is where ids[i] stands in the file, so they must
  // have the same length.
  auto check = [&](const std::vector<std::string>& ids, const std::vector<int>& lines) {
    for (size_t i = 0; i < ids.size(); ++i)
      if (!usable.count(ids[i]))
        problems.push_back({SectionLists::kFile, lines[i],
                            "section \"" + ids[i] + "\" has no usable section file"});
  };
  check(lists->regular, lists->regularLines);
  check(lists->bonus, lists->bonusLines);
}

// The tunings files as the game reads them; any other file there is never read.
void CheckTunings(const ResourceStore& resources, ContentProblems& problems) {
  // Called for the problems it reports; the values are not used here.
  Tunings::Read(resources, problems);
  // A tunings file added to the game must be added to this set and to the message below, or it is
  // reported as never read.
  std::set<std::string> read = {"README.md"};
  for (const char* file : {RacerTuning::kFile, WatcherTuning::kFile, SkinPriceTuning::kFile,
                           CoinTuning::kFile, RacerNameList::kFile})
    read.insert(fs::path(file).filename().string());
  for (const std::string& name : FilesIn(resources, "Tuning"))
    if (!read.count(name))
      problems.push_back({"Tuning/" + name, 1,
                          "is never read: the tunings are Racers.json, Watcher.json, "
                          "Skins.json, Coins.json and RacerNames.json"});
}

// Goes over the text twice: ReadLevelData yields the values and their problems, then the JSON
// document yields the keys and the lines they stand on.
void CheckLevelFile(const ResourceStore& resources, const std::string& name,
                    const std::set<std::string>& usable, const std::set<std::string>& mirrorable,
                    ContentProblems& problems) {
  const std::string file = "Levels/" + name;
  auto text = resources.LoadText(file);
  if (!text) {
    problems.push_back({file, 1, "cannot be read"});
    return;
  }
  std::vector<LevelDataProblem> read;
  auto data = ReadLevelData(*text, read);
  // Slots whose section id was already reported as a bad value; they are skipped below so that one
  // mistake gives one problem.
  std::set<int> badIds;
  for (const LevelDataProblem& problem : read) {
    problems.push_back({file, problem.line, problem.message});
    if (problem.sectionId) badIds.insert(problem.slot);
  }
  // The problems found while reading are in the list by now, so returning early loses none of
  // them.
  if (!data) return;
  JsonError error;
  auto doc = ParseJsonDocument(*text, error);
  if (!doc) return;
  // The order of these keys matters below: entries 1 to 4 are the section ids of the four slots
  // and entries 5 to 8 their mirror flags. Slot index 2 uses entries 3 and 7.
  const std::vector<std::string> keys = LevelDataKeys();
  for (auto it = doc->root.begin(); it != doc->root.end(); ++it)
    if (std::find(keys.begin(), keys.end(), it.key()) == keys.end())
      problems.push_back({file, doc->LineOf(JsonDocument::Child("", it.key())),
                          "unknown key \"" + it.key().substr(0, 64) + "\" (the game ignores it)"});
  for (int slot = 0; slot < 4; ++slot) {
    const std::string& id = data->PlatformId(slot);
    const std::string key = keys[static_cast<size_t>(slot) + 1];
    if (badIds.count(slot)) continue;  // reported with its value
    if (!usable.count(id))
      problems.push_back({file, doc->LineOf(JsonDocument::Child("", key)),
                          id.empty() ? "no \"" + key + "\": slot " + std::to_string(slot + 1) +
                                           " gets a random section"
                                     : "\"" + key + "\" names section \"" + id.substr(0, 64) +
                                           "\", which has no usable section file"});
    const std::string flag = keys[static_cast<size_t>(slot) + 5];
    // Asks for a usable section first, so a section without a file is not also reported as having
    // nothing to mirror.
    if (data->PlatformShouldBeReversed(slot) && usable.count(id) && !mirrorable.count(id))
      problems.push_back({file, doc->LineOf(JsonDocument::Child("", flag)),
                          "\"" + flag + "\" mirrors nothing: no obstacle of section \"" + id +
                              "\" sets \"canBeReversed\""});
  }
}

void CheckLevels(const ResourceStore& resources, const std::set<std::string>& usable,
                 const std::set<std::string>& mirrorable, ContentProblems& problems) {
  for (const std::string& name : FilesIn(resources, "Levels")) {
    if (name == "README.md") continue;
    // A misnamed file gets this one problem, and its contents are not checked.
    if (!LevelNumberOf(name)) {
      problems.push_back({"Levels/" + name, 1,
                          "is never read: level files are named level<N>.json, N without "
                          "leading zeros"});
      continue;
    }
    CheckLevelFile(resources, name, usable, mirrorable, problems);
  }
}

// English.xml holds every text the game asks for, and each other known language has its file,
// checked against English.xml as it stands (words added there need their translations); any
// other file there is never read.
void CheckLanguages(const ResourceStore& resources, ContentProblems& problems) {
  const std::vector<std::string>& known = KnownLanguages();
  const std::vector<std::string> files = FilesIn(resources, "Languages");
  // Compares exact names from the listing, so a file that differs only in case counts as missing
  // even where the file system would open it. It also tells a missing file from an unreadable one.
  auto present = [&](const std::string& name) {
    return std::find(files.begin(), files.end(), name) != files.end();
  };
  TranslationFile english;
  const std::string englishFile = "Languages/English.xml";
  if (!present("English.xml")) {
    problems.push_back({englishFile, 1, "is missing: the game shows no texts"});
  } else if (auto text = resources.LoadText(englishFile)) {
    ContentProblems found = CheckEnglishTexts(englishFile, *text, GameTextIds());
    problems.insert(problems.end(), found.begin(), found.end());
    // Parsed even when the check above found problems, since the translations are compared with
    // whatever words the file has.
    english = TranslationFile::Parse(*text);
  } else {
    problems.push_back({englishFile, 1, "cannot be read"});
  }
  for (const std::string& language : known) {
    if (language == "English") continue;
    const std::string file = "Languages/" + language + ".xml";
    if (!present(language + ".xml")) {
      problems.push_back({file, 1, "is missing: " + language + " shows English"});
      continue;
    }
    // Stands after the test for a missing file, which needs no English text; only the comparison
    // does.
    if (!english.ok) continue;  // nothing to hold it against
    if (auto text = resources.LoadText(file)) {
      ContentProblems found = CheckTranslation(file, *text, english);
      problems.insert(problems.end(), found.begin(), found.end());
    } else {
      problems.push_back({file, 1, "cannot be read"});
    }
  }
  for (const std::string& name : files) {
    // Drops the 4 characters of ".xml": "French.xml" is looked up as "French".
    const bool read = name == "README.md" ||
                      (EndsWith(name, ".xml") && IsKnownLanguage(name.substr(0, name.size() - 4)));
    if (!read)
      problems.push_back({"Languages/" + name, 1,
                          "is never read: text files are named <Language>.xml after a "
                          "language the game knows (English, French, ChineseSimplified, ...)"});
  }
}

}  // namespace

ContentProblems ValidateContent(const ResourceStore& resources,
                                std::shared_ptr<const SectionKit> kit) {
  ContentProblems problems;
  std::set<std::string> usable, mirrorable;
  // Must run before the section lists and levels are checked: with the sets still empty, every
  // section they name would be reported as unusable.
  CheckSections(resources, kit, usable, mirrorable, problems);
  CheckSectionLists(resources, usable, problems);
  // The tables returned by these three calls are dropped; reading them is the check, and it adds
  // to problems.
  ReadContentFile(resources, PaletteTable::kFile, problems, ReadPaletteTable);
  ReadContentFile(resources, RewardTable::kFile, problems, ReadRewardTable);
  ReadContentFile(resources, BalanceTargets::kFile, problems, ReadBalanceTargets);
  CheckTunings(resources, problems);
  CheckLevels(resources, usable, mirrorable, problems);
  CheckLanguages(resources, problems);
  // Stable, so problems on the same line of a file stay in the order the checks found them.
  std::stable_sort(problems.begin(), problems.end(),
                   [](const ContentProblem& a, const ContentProblem& b) {
                     return a.file != b.file ? a.file < b.file : a.line < b.line;
                   });
  return problems;
}

}  // namespace sprint
