/*
 * Gives typed access to the preferences store, with the checking done mainly on reading: integers
 * are clamped, texts are shortened and made valid UTF-8, and time stamps may come back empty. The
 * setters write straight through, and flushing is a separate step through SavedKeys::Save, so
 * several writes can share one flush.
 */
#include "progress/SavedKeys.h"

#include <algorithm>
#include <cstdlib>
#include <sstream>

#include "platform/save/PlayerPrefs.h"
#include "platform/ui/Utf8.h"

namespace sprint {

std::string ComposeKey(std::string_view prefix, int number) {
  return std::string(prefix) + std::to_string(number);
}

int SavedInt::Get() const {
  // The default is clamped too, so it has to lie within the bounds.
  return std::clamp(PlayerPrefs::GetInt(key, defaultValue), minValue, maxValue);
}
void SavedInt::Set(int value) const {
  PlayerPrefs::SetInt(key, value);
}
bool SavedInt::Has() const {
  return PlayerPrefs::HasKey(key);
}
void SavedInt::Delete() const {
  PlayerPrefs::DeleteKey(key);
}

int SavedInt::Bounded(int64_t value) const {
  return static_cast<int>(std::clamp<int64_t>(value, minValue, maxValue));
}
int SavedInt::Add(int amount) const {
  // Summed in 64 bits so that the int cannot overflow before clamping: 999,999,990 coins plus 20
  // are saved as 999,999,999.
  const int sum = Bounded(static_cast<int64_t>(Get()) + amount);
  Set(sum);
  return sum;
}

std::string SavedString::Get() const {
  std::string text = PlayerPrefs::GetString(key, defaultValue);
  // Saved texts are outside input (hand edits, other programs): malformed bytes read as U+FFFD,
  // so everything downstream (JSON lines, replays, the name tag) gets valid UTF-8.
  // A code point takes at most four bytes, so only the start of a huge text is decoded.
  const bool cut = maxLength != 0 && text.size() > maxLength * 4;
  // The cut may split a code point, but only past the limit: 64 bytes hold at least 16 whole ones,
  // and the resize drops the broken tail.
  std::u32string start =
      utf8::Decode(cut ? std::string_view(text).substr(0, maxLength * 4) : std::string_view(text));
  if (maxLength != 0 && start.size() > maxLength) start.resize(maxLength);
  return utf8::Encode(start);
}
void SavedString::Set(const std::string& value) const {
  PlayerPrefs::SetString(key, value);
}
bool SavedString::Has() const {
  return PlayerPrefs::HasKey(key);
}
void SavedString::Delete() const {
  PlayerPrefs::DeleteKey(key);
}

// An absent key and an unreadable text both give nothing; callers that must tell them apart ask
// Has first, as ReadLastClaim does.
std::optional<DateTime> SavedTimeStamp::Get() const {
  if (!PlayerPrefs::HasKey(key)) return std::nullopt;
  return DecodeTimeStamp(PlayerPrefs::GetString(key));
}
void SavedTimeStamp::Set(DateTime value) const {
  PlayerPrefs::SetString(key, EncodeTimeStamp(value));
}
bool SavedTimeStamp::Has() const {
  return PlayerPrefs::HasKey(key);
}
void SavedTimeStamp::Delete() const {
  PlayerPrefs::DeleteKey(key);
}

std::string EncodeTimeStamp(DateTime value) {
  // Only the kind is set, with no shift of the clock time, so callers must pass a time that is
  // already UTC.
  value.kind = DateTimeKind::Utc;
  return value.ToSavedText();
}

std::optional<DateTime> DecodeTimeStamp(const std::string& text) {
  return DateTime::ParseSavedText(text);
}

std::string EncodeGroundColor(Color color) {
  std::ostringstream out;
  out << color.r * 255 << ',' << color.g * 255 << ',' << color.b * 255;
  return out.str();
}

Color DecodeGroundColor(const std::string& text) {
  // A channel that is missing or not a number keeps the default, full intensity.
  float channels[3] = {255, 255, 255};
  size_t start = 0;
  for (float& channel : channels) {
    // "10,20" leaves start at 6, past the 5 characters, so blue keeps 255. A trailing comma leaves
    // start at the end instead, and the empty part parses as nothing.
    if (start > text.size()) break;
    size_t comma = text.find(',', start);
    size_t end = comma == std::string::npos ? text.size() : comma;
    std::string part = text.substr(start, end - start);
    char* parsedEnd = nullptr;
    float value = std::strtof(part.c_str(), &parsedEnd);
    // strtof leaves the end pointer at the beginning when it finds no number, which tells a bad
    // part from a real 0.
    if (parsedEnd != part.c_str()) channel = value;
    start = end + 1;
  }
  return {channels[0] / 255, channels[1] / 255, channels[2] / 255, 1};
}

namespace SavedKeys {

// Building the accessor writes nothing; the key appears in the store only once Set is called.
SavedInt Skin(int skinId) {
  return {ComposeKey(kSkinPrefix, skinId), 0};
}
SavedInt ExistingLevelSlot(int slot) {
  return {ComposeKey(kExistingLevelPrefix, slot), 0};
}
SavedInt CreativeSkin(int racer) {
  return {ComposeKey(kCreativeSkinPrefix, racer), 0};
}
SavedInt CreativePlayerPosition(int racer) {
  // Defaulting to the racer's own index gives each racer a different position while nothing is
  // saved.
  return {ComposeKey(kCreativePlayerPositionPrefix, racer), racer};
}
SavedString CreativeName(int racer) {
  return {ComposeKey(kCreativeNamePrefix, racer), "Player", kNameCharacterLimit};
}

bool Save() {
  return PlayerPrefs::Save();
}

}  // namespace SavedKeys

}  // namespace sprint
