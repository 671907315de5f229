/*
 * Checks the typed keys that sit over the store of named preferences: what an absent key reads,
 * how numbered key names are built, and how names, time stamps and colours turn into text and
 * back. Several tests write through one side and read through the other, which fixes both the
 * spelling of a key and the format of its text.
 */
#include "progress/SavedKeys.h"

#include <gtest/gtest.h>

#include "TestEngine.h"
#include "platform/save/PlayerPrefs.h"

namespace sprint {
namespace {

TEST(SavedKeys, AbsentKeysReadTheirDefaults) {
  Engine engine{test::QuietConfig()};
  EXPECT_EQ(SavedKeys::Name.Get(), "Player");
  EXPECT_EQ(SavedKeys::Level.Get(), 1);
  EXPECT_EQ(SavedKeys::LastSkinUsed.Get(), -1);
  EXPECT_EQ(SavedKeys::ScreenShake.Get(), 1);
  EXPECT_EQ(SavedKeys::WheelParts.Get(), 4);
  EXPECT_EQ(SavedKeys::RewardDay.Get(), 1);
  EXPECT_EQ(SavedKeys::CreativeLevel.Get(), 2);
  EXPECT_EQ(SavedKeys::CreativeNumberPlayers.Get(), 5);
  // The default of this key is its own number, while CreativeName reads the same default for
  // number 2 as the plain name does.
  EXPECT_EQ(SavedKeys::CreativePlayerPosition(3).Get(), 3);
  EXPECT_EQ(SavedKeys::CreativeName(2).Get(), "Player");
  EXPECT_EQ(SavedKeys::CreativeGroundColor.Get(), "255,255,255");
  EXPECT_FALSE(SavedKeys::BonusLevel.Has());
  EXPECT_FALSE(SavedKeys::LastSpinTime.Get().has_value());
}

TEST(SavedKeys, NamesReadAsTheirFirstSixteenCharacters) {
  Engine engine{test::QuietConfig()};
  const std::string e = "\xc3\xa9";  // one character, two bytes
  struct Case {
    std::string saved, read;
  };
  // Sixteen characters in 32 bytes: a limit that counted bytes would cut this after eight.
  std::string sixteenE;
  for (int i = 0; i < 16; ++i) sixteenE += e;
  // A replacement counts as one character, so two stray bytes take 2 of the 16 places and leave 14
  // for letters. The three bytes of the surrogate become a single one.
  const Case cases[] = {
      {"Zo\xc3\xab", "Zo\xc3\xab"},
      {std::string(16, 'x'), std::string(16, 'x')},
      {std::string(1 << 20, 'x'), std::string(16, 'x')},
      {sixteenE + e + e, sixteenE},
      {"\xff\xfe" + std::string(30, 'y'), "\xef\xbf\xbd\xef\xbf\xbd" + std::string(14, 'y')},
      // Short names with malformed bytes (a stray byte, a cut sequence, an encoded surrogate)
      // read as U+FFFD too: a race end writes the name into JSON, which takes only valid UTF-8.
      {"A\xff", "A\xef\xbf\xbd"},
      {"B\xc3", "B\xef\xbf\xbd"},
      {"\xed\xa0\x80", "\xef\xbf\xbd"},
  };
  for (const Case& c : cases) {
    // Written past the typed keys, so the raw text is in the store and the trimming has to happen
    // on reading.
    PlayerPrefs::SetString("Name", c.saved);
    PlayerPrefs::SetString("Creative_Name3", c.saved);
    EXPECT_EQ(SavedKeys::Name.Get(), c.read);
    EXPECT_EQ(SavedKeys::CreativeName(3).Get(), c.read);
  }
}

TEST(SavedKeys, CompositeKeysAppendTheNumber) {
  // Saves are found by these exact strings. Some put an underscore before the number and some do
  // not, and changing either would make existing values read as absent.
  EXPECT_EQ(SavedKeys::Skin(12).key, "Skin_12");
  EXPECT_EQ(SavedKeys::ExistingLevelSlot(3).key, "ExistingLevel_3");
  EXPECT_EQ(SavedKeys::CreativeSkin(0).key, "Creative_Skin0");
  EXPECT_EQ(SavedKeys::CreativePlayerPosition(4).key, "Creative_PlayerPosition4");
  EXPECT_EQ(SavedKeys::CreativeName(1).key, "Creative_Name1");
}

TEST(SavedKeys, FlagsCountByPresence) {
  Engine engine{test::QuietConfig()};
  SavedKeys::SkinNotificationCleared.Set(0);  // written as 0, still present
  EXPECT_TRUE(SavedKeys::SkinNotificationCleared.Has());
  SavedKeys::SkinNotificationCleared.Delete();
  EXPECT_FALSE(PlayerPrefs::HasKey("SkinNotificationCleared"));
}

TEST(SavedKeys, TimeStampIsTicksPlusTheUtcKindBitsInDecimal) {
  Engine engine{test::QuietConfig()};
  DateTime claimed = DateTime::FromYmdHms(2026, 12, 22, 23, 40, 5);
  // Ticks stay below 2^62, so the sum sets the kind bits and leaves the ticks as they were.
  EXPECT_EQ(EncodeTimeStamp(claimed), std::to_string(claimed.ticks + (int64_t{1} << 62)));
  // 0001-01-01 00:00:00 UTC is 2^62 exactly.
  EXPECT_EQ(EncodeTimeStamp(DateTime{0, DateTimeKind::Utc}), "4611686018427387904");

  SavedKeys::LastRewardTime.Set(claimed);
  EXPECT_EQ(PlayerPrefs::GetString("LastRewardTime"), EncodeTimeStamp(claimed));
  ASSERT_TRUE(SavedKeys::LastRewardTime.Get().has_value());
  EXPECT_EQ(SavedKeys::LastRewardTime.Get()->ticks, claimed.ticks);
  PlayerPrefs::SetString("LastSpinTime", "not a number");
  EXPECT_FALSE(SavedKeys::LastSpinTime.Get().has_value());
}

TEST(SavedKeys, GroundColorTextRoundTrips) {
  // On the 0 to 255 scale 0.5 is 127.5. Rounded to 128 it would come back as about 0.502 and fail,
  // so the text has to keep the fraction.
  Color c = DecodeGroundColor(EncodeGroundColor(Color(1, 0.5f, 0)));
  EXPECT_FLOAT_EQ(c.r, 1);
  EXPECT_FLOAT_EQ(c.g, 0.5f);
  EXPECT_FLOAT_EQ(c.b, 0);
  EXPECT_FLOAT_EQ(c.a, 1);
  // 51 / 255 = 0.2. The unreadable green and the missing blue each fall back to 1.
  Color partial = DecodeGroundColor("51,x");
  EXPECT_FLOAT_EQ(partial.r, 0.2f);
  EXPECT_FLOAT_EQ(partial.g, 1);
  EXPECT_FLOAT_EQ(partial.b, 1);
}

}  // namespace
}  // namespace sprint
