#pragma once
// The one table of everything the game keeps in the preferences store: each key with its type
// and the default a reader gets while it is absent. Flags that count by presence are cleared by
// deleting them. Composite keys append a decimal number to a prefix ("Skin_" + id).
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "platform/math/Color.h"
#include "platform/save/DateTime.h"

namespace sprint {

// "Skin_" + 3 -> "Skin_3": the number follows the prefix with no separator.
std::string ComposeKey(std::string_view prefix, int number);

struct SavedInt {
  std::string key;
  int defaultValue = 0;
  // Values outside these bounds (a hand-edited or damaged store) read as the nearest bound.
  int minValue = std::numeric_limits<int>::min();
  int maxValue = std::numeric_limits<int>::max();
  int Get() const;
  void Set(int value) const;
  bool Has() const;
  void Delete() const;
  // The value within the bounds: what a sum may be saved as without overflowing.
  int Bounded(int64_t value) const;
  // Adds to the saved value, saturating at the bounds; the value saved.
  int Add(int amount) const;
};

struct SavedString {
  std::string key;
  std::string defaultValue;
  // Longer saved texts read as their first maxLength characters (code points); 0: no limit.
  // Malformed UTF-8 reads as U+FFFD.
  size_t maxLength = 0;
  std::string Get() const;
  void Set(const std::string& value) const;
  bool Has() const;
  void Delete() const;
};

// A UTC date-time saved as the decimal text of its packed 64-bit form.
struct SavedTimeStamp {
  std::string key;
  // Nothing while the key is absent (or, against expectations, not a number).
  std::optional<DateTime> Get() const;
  void Set(DateTime value) const;
  bool Has() const;
  void Delete() const;
};

// The time-stamp text: ticks since 0001-01-01 plus the UTC kind bits (ticks + 2^62), in decimal.
std::string EncodeTimeStamp(DateTime value);
std::optional<DateTime> DecodeTimeStamp(const std::string& text);

// "Creative_GroundColor": "r,g,b" with each channel on the 0-255 scale; alpha is always 1.
std::string EncodeGroundColor(Color color);
Color DecodeGroundColor(const std::string& text);

namespace SavedKeys {

// The player's profile.
// The longest name the name field takes (its characterLimit) and that a saved name reads as.
inline constexpr size_t kNameCharacterLimit = 16;
inline const SavedString Name{"Name", "Player", kNameCharacterLimit};
// Far beyond any real player's progress, and far enough below the int limit that adding one
// can never overflow.
inline constexpr int kMaxLevel = 999'999;
inline const SavedInt Level{"Level", 1, 1, kMaxLevel};
inline const SavedInt Model{"Model", 0};
// Coins stay far enough below the int limit that a race, a gift or a spin never overflows them;
// every award saturates here (a balance beyond it can only come from a hand edit).
inline constexpr int kMaxCoins = 999'999'999;
inline const SavedInt Coins{"Coins", 0, std::numeric_limits<int>::min(), kMaxCoins};
// Races paid at their end screen so far (the welcome bonus pays a player's first races).
inline const SavedInt RacesPaid{"RacesPaid", 0};
inline constexpr std::string_view kSkinPrefix = "Skin_";
SavedInt Skin(int skinId);  // present (1) when unlocked
inline const SavedInt SkinUpdate{"SkinUpdate", 0};
inline const SavedInt LastSkinUsed{"Last_Skin_Used", -1};
inline const SavedInt ScreenShake{"ScreenShake", 1};
inline const SavedInt Effects{"Effects", 1};
inline const SavedInt Music{"Music", 1};               // 1 = music on
inline const SavedInt MusicVolume{"MusicVolume", 80};  // percent, 0-100
inline const SavedInt TapToRun{"TapToRun", 0};  // 1 = a tap starts running, the next one stops
// The language the player chose in the settings (a name of KnownLanguages());
// absent: the system's language.
inline const SavedString Language{"Language", ""};

// The level sequence.
inline const SavedInt BonusLevel{"BonusLevel", 0};  // presence
inline const SavedInt ExistingLevel{"ExistingLevel", 0};
inline constexpr std::string_view kExistingLevelPrefix = "ExistingLevel_";
SavedInt ExistingLevelSlot(int slot);                 // slots 0-3
inline const SavedInt TutorialBis{"TutorialBis", 0};  // presence

// Menus and their notifications.
inline const SavedInt ShouldOpenSkinMenu{"ShouldOpenSkinMenu", 0};    // presence
inline const SavedInt ShouldOpenWheelMenu{"ShouldOpenWheelMenu", 0};  // presence
// The settings stay open over the menu rebuilt in a newly chosen language.
inline const SavedInt ShouldOpenSettings{"ShouldOpenSettings", 0};              // presence
inline const SavedInt SkinNotificationCleared{"SkinNotificationCleared", 0};    // presence
inline const SavedInt WheelNotificationCleared{"WheelNotificationCleared", 0};  // presence
inline const SavedInt DailyNotificationCleared{"DailyNotificationCleared", 0};  // presence
inline const SavedInt RewardDay{"RewardDay", 1};
inline const SavedTimeStamp LastRewardTime{"LastRewardTime"};
inline const SavedTimeStamp LastSpinTime{"LastSpinTime"};
// Spins paid for with a video and not yet run to their end (the menu was left mid-spin, or the
// video ended during another spin); each is ready at once, whatever the wait. The bound keeps a
// damaged value from overflowing when one is added.
inline constexpr int kMaxSpinsOwed = 999'999;
inline const SavedInt WheelSpinsOwed{"WheelSpinsOwed", 0, 0, kMaxSpinsOwed};
inline const SavedInt WheelParts{"WheelParts", 4};

// Creative mode.
inline const SavedInt Creative{"Creative", 0};  // presence
inline const SavedInt CreativeLevel{"Creative_Level", 2, 1, kMaxLevel};
inline const SavedInt CreativeNumberPlayers{"Creative_NumberPlayers", 5};
inline constexpr std::string_view kCreativeSkinPrefix = "Creative_Skin";
SavedInt CreativeSkin(int racer);  // racers 0-4
inline constexpr std::string_view kCreativePlayerPositionPrefix = "Creative_PlayerPosition";
SavedInt CreativePlayerPosition(int racer);  // racers 0-4; default: its own index
inline constexpr std::string_view kCreativeNamePrefix = "Creative_Name";
SavedString CreativeName(int racer);  // AI racers 1-4
inline const SavedString CreativeGroundColor{"Creative_GroundColor", "255,255,255"};

// Flushes the store after a group of writes.
bool Save();

}  // namespace SavedKeys

}  // namespace sprint
