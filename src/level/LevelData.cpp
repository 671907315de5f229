/*
 * Turns the text of a level file into a LevelData. One table pairs each JSON key with the member
 * it fills, and both the reader and LevelDataKeys walk that table, so the keys that are read and
 * the keys that are listed cannot drift apart. Reading stops at the first problem and returns
 * nothing but that problem and its line.
 */
#include "level/LevelData.h"

#include <variant>

#include "level/JsonDocument.h"

namespace sprint {

namespace {

// The variant's type decides which JSON kind Store accepts, so a new field of one of these three
// types needs only a new row in kFields.
struct LevelField {
  const char* key;
  std::variant<int LevelData::*, std::string LevelData::*, bool LevelData::*> member;
};

// The order matters: the content validator takes entries 1 to 4 of LevelDataKeys as the ids of
// slots 0 to 3.
const LevelField kFields[] = {
    {"colorId", &LevelData::colorId},
    {"firstPlatformId", &LevelData::firstPlatformId},
    {"secondPlatformId", &LevelData::secondPlatformId},
    {"thirdPlatformId", &LevelData::thirdPlatformId},
    {"fourthPlatformId", &LevelData::fourthPlatformId},
    {"firstPlatformShouldBeReversed", &LevelData::firstPlatformShouldBeReversed},
    {"secondPlatformShouldBeReversed", &LevelData::secondPlatformShouldBeReversed},
    {"thirdPlatformShouldBeReversed", &LevelData::thirdPlatformShouldBeReversed},
    {"fourthPlatformShouldBeReversed", &LevelData::fourthPlatformShouldBeReversed},
};

constexpr size_t kMaxIdLength = 64;

// Stores one value; an error text when its type is wrong.
std::string Store(LevelData& data, const LevelField& field, const nlohmann::json& value) {
  const std::string key = field.key;
  if (auto* m = std::get_if<int LevelData::*>(&field.member)) {
    // True only for numbers written as integers, so 3 passes while 3.0 and "3" are refused.
    if (!value.is_number_integer())
      return "\"" + key + "\" must be a whole number, not " + JsonKindName(value);
    data.*(*m) = value.get<int>();
  } else if (auto* s = std::get_if<std::string LevelData::*>(&field.member)) {
    if (!value.is_string())
      return "\"" + key + "\" must be a section id in quotes, not " + JsonKindName(value);
    data.*(*s) = value.get<std::string>();
    // Tested after the id is stored; that does no harm because ReadLevelData discards the whole
    // LevelData when Store returns a message.
    if ((data.*(*s)).size() > kMaxIdLength)
      return "\"" + key + "\" is longer than " + std::to_string(kMaxIdLength) + " characters";
  } else if (auto* b = std::get_if<bool LevelData::*>(&field.member)) {
    if (!value.is_boolean())
      return "\"" + key + "\" must be true or false, not " + JsonKindName(value);
    data.*(*b) = value.get<bool>();
  }
  return {};
}

}  // namespace

// Slots count from 0, and a number outside 0 to 2 gives the fourth id. The result refers to a
// member, so it must not outlive this LevelData.
const std::string& LevelData::PlatformId(int slot) const {
  switch (slot) {
    case 0:
      return firstPlatformId;
    case 1:
      return secondPlatformId;
    case 2:
      return thirdPlatformId;
    default:
      return fourthPlatformId;
  }
}

bool LevelData::PlatformShouldBeReversed(int slot) const {
  switch (slot) {
    case 0:
      return firstPlatformShouldBeReversed;
    case 1:
      return secondPlatformShouldBeReversed;
    case 2:
      return thirdPlatformShouldBeReversed;
    default:
      return fourthPlatformShouldBeReversed;
  }
}

std::optional<LevelData> ReadLevelData(std::string_view text, LevelDataProblem& problem) {
  JsonError error;
  auto doc = ParseJsonDocument(text, error, {64 * 1024, 8});
  if (!doc) {
    problem = {error.line, error.message};
    return std::nullopt;
  }
  if (!doc->root.is_object()) {
    problem = {1, "a level file holds one JSON object, not " + JsonKindName(doc->root)};
    return std::nullopt;
  }
  LevelData data;
  for (const LevelField& field : kFields) {
    auto it = doc->root.find(field.key);
    // A missing key is no error: the member keeps its default. Keys outside the table are never
    // looked at.
    if (it == doc->root.end()) continue;
    // An empty message means the value was stored.
    if (std::string message = Store(data, field, *it); !message.empty()) {
      problem = {doc->LineOf(JsonDocument::Child("", field.key)), message};
      return std::nullopt;
    }
  }
  return data;
}

std::vector<std::string> LevelDataKeys() {
  std::vector<std::string> keys;
  for (const LevelField& field : kFields) keys.emplace_back(field.key);
  return keys;
}

// Level 12 gives "Levels/level12", with no ".json" at the end.
std::string LevelFilePath(int level) {
  return "Levels/level" + std::to_string(level);
}

}  // namespace sprint
