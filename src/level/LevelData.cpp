/*
 * Reads a level file into a LevelData record by walking a table that pairs each key with the
 * member it fills. The member's type decides which JSON type is accepted, so reading and the list
 * of keys both follow from that one table. A bad value becomes a problem carrying its line, its
 * slot and whether a section id was lost, which lets the level builder replace just that slot. The
 * slot accessors give the builder the numbered fields by index.
 */
#include "level/LevelData.h"

#include <variant>

#include "platform/data/JsonDocument.h"

namespace sprint {

namespace {

// The variant's alternative is the field's type: Store picks its check and its error text by it.
struct LevelField {
  const char* key;
  std::variant<int LevelData::*, std::string LevelData::*, bool LevelData::*> member;
};

// Problems come out in this order, not in the order of the file. A slot's key must begin with its
// word in kOrdinals, or SlotOf cannot place it.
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

const char* const kOrdinals[] = {"first", "second", "third", "fourth"};

// The slot a key is about, or -1 (colorId).
int SlotOf(const std::string& key) {
  // rfind with position 0 matches at the start of the key alone: "secondPlatformId" gives 1,
  // "colorId" matches no word and gives -1.
  for (int k = 0; k < 4; ++k)
    if (key.rfind(kOrdinals[k], 0) == 0) return k;
  return -1;
}

// Stores one value; when its type is wrong the field keeps its default and the text says why and
// what the game does instead.
std::string Store(LevelData& data, const LevelField& field, const nlohmann::json& value) {
  const std::string key = field.key;
  // Messages count slots from 1: "thirdPlatformId" is slot 2 here and "3" in the text. For colorId
  // this is "0", which its message leaves out.
  const std::string slot = std::to_string(SlotOf(key) + 1);
  if (auto* m = std::get_if<int LevelData::*>(&field.member)) {
    if (!value.is_number_integer())
      return "\"" + key + "\" must be a whole number, not " + JsonKindName(value) +
             " (the game does not use it)";
    data.*(*m) = value.get<int>();
  } else if (auto* s = std::get_if<std::string LevelData::*>(&field.member)) {
    if (!value.is_string())
      return "\"" + key + "\" must be a section id in quotes, not " + JsonKindName(value) +
             "; slot " + slot + " gets a random section";
    // An id of 64 passes and one of 65 is refused, leaving the member empty. The type was checked
    // above, which get_ref needs.
    if (value.get_ref<const std::string&>().size() > kMaxIdLength)
      return "\"" + key + "\" is longer than " + std::to_string(kMaxIdLength) +
             " characters; slot " + slot + " gets a random section";
    data.*(*s) = value.get<std::string>();
  } else if (auto* b = std::get_if<bool LevelData::*>(&field.member)) {
    if (!value.is_boolean())
      return "\"" + key + "\" must be true or false, not " + JsonKindName(value) + "; slot " +
             slot + " is not mirrored";
    data.*(*b) = value.get<bool>();
  }
  // An empty text means the value was stored; ReadLevelData adds a problem for anything else.
  return {};
}

}  // namespace

const std::string& LevelData::PlatformId(int slot) const {
  switch (slot) {
    case 0:
      return firstPlatformId;
    case 1:
      return secondPlatformId;
    case 2:
      return thirdPlatformId;
    // The slot is not checked: 3 and any number outside 0 to 3 end up here.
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

std::optional<LevelData> ReadLevelData(std::string_view text,
                                       std::vector<LevelDataProblem>& problems) {
  JsonError error;
  auto doc = ParseJsonDocument(text, error, {64 * 1024, 8});
  // Each way out without a record adds one problem first; LevelInitializer relies on that when it
  // reads problems.front().
  if (!doc) {
    problems.push_back({error.line, error.message});
    return std::nullopt;
  }
  if (!doc->root.is_object()) {
    problems.push_back({1, "a level file holds one JSON object, not " + JsonKindName(doc->root)});
    return std::nullopt;
  }
  LevelData data;
  for (const LevelField& field : kFields) {
    auto it = doc->root.find(field.key);
    // A missing key is no problem at this point; a slot's id then stays empty and is judged when
    // its section is built.
    if (it == doc->root.end()) continue;
    // The last value is true for the text fields, the section ids. A bad "secondPlatformId" gives
    // slot 1 and true, so the slot needs another section; a bad "secondPlatformShouldBeReversed"
    // gives slot 1 and false, and its section is still built, unmirrored.
    if (std::string message = Store(data, field, *it); !message.empty())
      problems.push_back({doc->LineOf(JsonDocument::Child("", field.key)), message,
                          SlotOf(field.key),
                          std::holds_alternative<std::string LevelData::*>(field.member)});
  }
  return data;
}

std::vector<std::string> LevelDataKeys() {
  std::vector<std::string> keys;
  for (const LevelField& field : kFields) keys.emplace_back(field.key);
  return keys;
}

// Level 12 gives "Levels/level12"; the path has no extension, and the builder adds ".json" in its
// log messages.
std::string LevelFilePath(int level) {
  return "Levels/level" + std::to_string(level);
}

}  // namespace sprint
