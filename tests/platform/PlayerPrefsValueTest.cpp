/*
 * Checks how a stored cell and its kind number become a typed preference value, and how a cell is
 * described for the log. Small builders make cells of one type, and a table pairs each with the
 * value it must give or with nothing. A cell is accepted when it stands for its kind exactly,
 * whatever form it was stored in; otherwise decoding fails and must name a problem.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/save/PlayerPrefsValue.h"

namespace sprint {
namespace {

using Type = PrefsCell::Type;

// This and the next two helpers fill only the member that matches the type and leave the others
// zero or empty.
PrefsCell Integer(int64_t v) {
  return {Type::Integer, v, 0, {}};
}
PrefsCell Real(double v) {
  return {Type::Real, 0, v, {}};
}
PrefsCell Text(std::string v) {
  return {Type::Text, 0, 0, std::move(v)};
}

TEST(PlayerPrefsValueTest, CellsReadAsTheirNumberWhenTheyAreOneExactly) {
  const int64_t kInt = static_cast<int64_t>(PrefsKind::Int);
  const int64_t kFloat = static_cast<int64_t>(PrefsKind::Float);
  const int64_t kString = static_cast<int64_t>(PrefsKind::String);
  struct Case {
    const char* what;
    int64_t kind;
    PrefsCell cell;
    std::optional<PrefsValue> expected;  // nothing: the cell cannot be used
  };
  // Whole reals and numeric text pass as ints, but nothing is rounded or cut: 7.9 is refused, and
  // so is 4294967301, which is 2^32 + 5 and would otherwise read as 5. The lengths given for the
  // zero-byte strings keep all three bytes.
  const Case cases[] = {
      {"int", kInt, Integer(7), 7},
      {"int as text", kInt, Text("7"), 7},
      {"int as text with blanks", kInt, Text(" -7\n"), -7},
      {"int as a whole real", kInt, Real(7.0), 7},
      {"int as text of a whole real", kInt, Text("7.0"), 7},
      {"negative int is kept (the reader clamps)", kInt, Integer(-5), -5},
      {"largest int", kInt, Integer(2147483647), 2147483647},
      {"smallest int", kInt, Integer(-2147483648LL), std::numeric_limits<int>::min()},
      {"int with a fraction", kInt, Real(7.9), std::nullopt},
      {"int past 32 bits", kInt, Integer(4294967301LL), std::nullopt},
      {"int past 32 bits as text", kInt, Text("4294967301"), std::nullopt},
      {"int as a huge real", kInt, Real(1e300), std::nullopt},
      {"int as NaN", kInt, Real(std::nan("")), std::nullopt},
      {"int as words", kInt, Text("seven"), std::nullopt},
      {"int as text past 64 bits", kInt, Text("99999999999999999999999"), std::nullopt},
      {"int as empty text", kInt, Text(""), std::nullopt},
      {"int as NULL", kInt, {}, std::nullopt},
      {"int as binary", kInt, {Type::Blob, 0, 0, "\x07"}, std::nullopt},
      {"float", kFloat, Real(0.5), 0.5f},
      {"float as int", kFloat, Integer(3), 3.0f},
      {"float as text", kFloat, Text("0.25"), 0.25f},
      {"float past its range", kFloat, Real(1e300), std::nullopt},
      {"float as infinity text", kFloat, Text("inf"), std::nullopt},
      {"string", kString, Text("Zo\xc3\xab"), std::string("Zo\xc3\xab")},
      {"string with a zero byte", kString, Text(std::string("a\0b", 3)), std::string("a\0b", 3)},
      {"time stamp typed in as a number", kString, Integer(5248), std::string("5248")},
      {"string as NULL", kString, {}, std::nullopt},
      {"string as binary", kString, {Type::Blob, 0, 0, "xy"}, std::nullopt},
      {"unknown kind", 9, Integer(1), std::nullopt},
      {"kind that is not a number", -1, Integer(1), std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    DecodedPrefsValue decoded = DecodePrefsValue(c.kind, c.cell);
    EXPECT_EQ(decoded.ok, c.expected.has_value());
    // If a value was expected but decoding failed, the check above has already reported it, and
    // there is no value to compare.
    if (c.expected && decoded.ok) {
      EXPECT_EQ(decoded.value, *c.expected);
    } else if (!c.expected) {
      EXPECT_FALSE(decoded.problem.empty());
    }
  }
}

TEST(PlayerPrefsValueTest, LongOrBinaryCellsAreAbridgedForTheLog) {
  std::string shown = DescribePrefsCell(Text(std::string(100000, 'x') + "\x01"));
  EXPECT_LT(shown.size(), 80u);
  // The size reported is that of the whole cell, 100000 letters plus one control byte, not of the
  // shortened text.
  EXPECT_NE(shown.find("100001 bytes"), std::string::npos);
  // The escape ends before z, which is not a hex digit, so the cell holds three bytes and the
  // control byte is shown as a question mark.
  EXPECT_EQ(DescribePrefsCell(Text("a\x01z")), "\"a?z\"");
  EXPECT_EQ(DescribePrefsCell({}), "NULL");
}

}  // namespace
}  // namespace sprint
