/*
 * Tests the colour arithmetic beneath the picker: channels to hue, saturation and value and back,
 * hex text, the mapping between a colour and its place on the field and strip, and the checking of
 * typed numbers. A colour record carries both forms at once, with hue in degrees and the other two
 * from 0 to 1. Although the third is called L, it is the largest channel over 255, so pure red has
 * 1. The mapping tests first fix known positions, then go from colour to position and back.
 */
#include <gtest/gtest.h>

#include "creative/ColorConverter.h"
#include "creative/ColorViewMode.h"
#include "creative/ValueSanitizer.h"

namespace sprint {
namespace {

struct Channels {
  uint8_t r, g, b;
};

// Leaves alpha to the caller. A failure is reported at these lines, so table tests add a trace to
// tell which row it came from.
void ExpectChannels(const RGBHSL& c, Channels want) {
  EXPECT_EQ(c.R, want.r);
  EXPECT_EQ(c.G, want.g);
  EXPECT_EQ(c.B, want.b);
}

TEST(ColorConverterTest, ChannelsToHueSaturationValue) {
  struct Case {
    Channels rgb;
    float h, s, l;
  };
  // Hue is 60 degrees per sixth of the circle, placed by the middle channel. For 64, 32, 0 that is
  // 60 * 32 / 64 = 30, with saturation (64 - 0) / 64 = 1 and value 64 / 255.
  const Case cases[] = {
      {{0, 0, 0}, 0, 0, 0},                           // black
      {{255, 255, 255}, 0, 0, 1},                     // white
      {{128, 128, 128}, 0, 0, 128 / 255.f},           // grey: no hue, no saturation
      {{255, 0, 0}, 0, 1, 1},                         // red
      {{255, 255, 0}, 60, 1, 1},                      // yellow
      {{0, 255, 0}, 120, 1, 1},                       // green
      {{0, 255, 255}, 180, 1, 1},                     // cyan
      {{0, 0, 255}, 240, 1, 1},                       // blue
      {{255, 0, 255}, 300, 1, 1},                     // magenta
      {{255, 0, 128}, 360 - 60 * 128 / 255.f, 1, 1},  // a red leaning to blue: just under 360
      {{255, 128, 0}, 60 * 128 / 255.f, 1, 1},
      {{64, 32, 0}, 30, 1, 64 / 255.f},
  };
  for (const Case& c : cases) {
    // The casts matter: a uint8_t sent to a stream prints as a character, not a number.
    SCOPED_TRACE(testing::Message() << int(c.rgb.r) << "," << int(c.rgb.g) << "," << int(c.rgb.b));
    RGBHSL record = RGBHSL::FromRGB(c.rgb.r, c.rgb.g, c.rgb.b);
    EXPECT_NEAR(record.H, c.h, 1e-3);
    EXPECT_NEAR(record.S, c.s, 1e-5);
    EXPECT_NEAR(record.L, c.l, 1e-5);
  }
  // The float form of the same rule: (1, 0, 0.5) is hue 330, not a degree short of it.
  EXPECT_NEAR(ColorConverter::ConvertRGB(1, 0, 0.5f).H, 330, 1e-4);
}

TEST(ColorConverterTest, HueSaturationValueToChannelsWrapsTheHue) {
  struct Case {
    float h, s, l;
    Channels rgb;
    // The hue the record ends up with, which is the input brought into 0 to 360: -30 gives 330 and
    // 780 - 720 gives 60.
    float keptHue;
  };
  // White and black store the hue they were given, since it could not be worked out again from
  // their channels. For 300, 0.5, 0.8 the top channels are 0.8 * 255 = 204 and the lowest is 204 *
  // (1 - 0.5) = 102.
  const Case cases[] = {
      {120, 1, 1, {0, 255, 0}, 120},
      {360, 1, 1, {255, 0, 0}, 0},      // a whole turn is red again
      {-30, 1, 1, {255, 0, 128}, 330},  // 127.5 rounds to the even 128
      {780, 1, 1, {255, 255, 0}, 60},   // two turns and yellow
      {30, 1, 1, {255, 128, 0}, 30},
      {200, 0, 1, {255, 255, 255}, 200},  // white keeps the hue it was made with
      {200, 1, 0, {0, 0, 0}, 200},
      {0, 0, 0.5f, {128, 128, 128}, 0},
      {300, 0.5f, 0.8f, {204, 102, 204}, 300},
      {90, 2, -1, {0, 0, 0}, 90},  // saturation and value are clamped
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.h << "," << c.s << "," << c.l);
    RGBHSL record = ColorConverter::ConvertHSL(c.h, c.s, c.l);
    ExpectChannels(record, c.rgb);
    EXPECT_EQ(record.A, 255);
    EXPECT_FLOAT_EQ(record.H, c.keptHue);
  }
}

TEST(ColorConverterTest, EveryChannelColourSurvivesTheRoundTrip) {
  // 255 is 17 * 15, so each channel takes 18 values including both ends, 5832 colours in all.
  for (int r = 0; r < 256; r += 15)
    for (int g = 0; g < 256; g += 15)
      for (int b = 0; b < 256; b += 15) {
        RGBHSL there = RGBHSL::FromRGB(r, g, b);
        RGBHSL back = ColorConverter::ConvertHSL(there.H, there.S, there.L);
        // Only the channels have to match; the floats in between may differ slightly. The assert
        // stops at the first bad colour instead of listing thousands.
        ASSERT_TRUE(back.SameColor(there)) << r << "," << g << "," << b;
      }
}

TEST(ColorConverterTest, FloatColoursRoundToChannels) {
  RGBHSL white = ColorConverter::ConvertColor({1, 1, 1, 1});
  // Equality covers all seven fields, so this also fixes white's hue and saturation at 0.
  EXPECT_EQ(white, (RGBHSL{255, 255, 255, 255, 0, 0, 1}));
  RGBHSL odd = ColorConverter::ConvertColor({0.5f, 2, -1, 0.25f});
  ExpectChannels(odd, {128, 255, 0});  // 127.5 to even; out of range clamped
  // 0.25 * 255 = 63.75, which rounds to 64.
  EXPECT_EQ(odd.A, 64);
  Color back = ColorConverter::ConvertRGBHSL(odd);
  // The way back starts from the rounded channels, so the original 0.5 is not recovered.
  EXPECT_FLOAT_EQ(back.r, 128 / 255.f);
  EXPECT_FLOAT_EQ(back.a, 64 / 255.f);
}

TEST(ColorConverterTest, GreysTakeTheHueOfTheColourBefore) {
  RGBHSL before = ColorConverter::ConvertHSL(200, 0.6f, 0.7f);
  // A grey made from channels has hue 0, which would read as red. It borrows the earlier hue but
  // keeps its own saturation of 0.
  RGBHSL grey = ColorConverter::KeepHueOfGreys(RGBHSL::FromRGB(90, 90, 90), before);
  EXPECT_FLOAT_EQ(grey.H, 200);
  EXPECT_FLOAT_EQ(grey.S, 0);
  RGBHSL black = ColorConverter::KeepHueOfGreys(RGBHSL::FromRGB(0, 0, 0), before);
  EXPECT_FLOAT_EQ(black.H, 200);
  // At value 0 the saturation cannot be told from the channels either, so black borrows that as
  // well.
  EXPECT_FLOAT_EQ(black.S, 0.6f);
  // A colour with a hue of its own is left alone.
  RGBHSL green = ColorConverter::KeepHueOfGreys(RGBHSL::FromRGB(0, 200, 0), before);
  EXPECT_FLOAT_EQ(green.H, 120);
}

TEST(ColorConverterTest, HexTextParsesOrIsRefused) {
  struct Case {
    const char* text;
    bool withAlpha;
    bool parses;
    uint8_t r, g, b, a;
  };
  // Spaces at the ends and a single # are allowed; after that there must be exactly six hex
  // digits, or eight where alpha is in use. Rows that are refused leave out the channels, which
  // are then not compared.
  const Case cases[] = {
      {"FF8000", false, true, 255, 128, 0, 255},
      {"ff8000", false, true, 255, 128, 0, 255},
      {"#FF8000", false, true, 255, 128, 0, 255},
      {"  #00ff7f ", false, true, 0, 255, 127, 255},
      {"FF800080", true, true, 255, 128, 0, 128},
      {"#FF800080", true, true, 255, 128, 0, 128},
      {"FF8000", true, true, 255, 128, 0, 77},  // six digits keep the current alpha (77)
      {"FF80", false, false},
      {"FF80", true, false},
      {"FF8000F", true, false},
      {"FF800080", false, false},  // alpha where the picker has none
      {"FF8000FF00", true, false},
      {"GG8000", false, false},
      {"FF 800", false, false},
      {"##FF8000", false, false},
      {"#", false, false},
      {"", false, false},
      {"0x1234", false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // The last argument is the alpha to use when the text has none.
    auto parsed = ColorConverter::ParseHex(c.text, c.withAlpha, c.withAlpha ? 77 : 255);
    // Has to be an assert: going on after a mismatch would read an empty optional below.
    ASSERT_EQ(parsed.has_value(), c.parses);
    if (!c.parses) continue;
    ExpectChannels(*parsed, {c.r, c.g, c.b});
    EXPECT_EQ(parsed->A, c.a);
  }
  EXPECT_EQ(ColorConverter::FormatHex(RGBHSL::FromRGB(255, 128, 0), false), "FF8000");
  // Each channel takes two upper-case digits, padded with a zero: 10 is 0A and 15 is 0F.
  EXPECT_EQ(ColorConverter::FormatHex(RGBHSL::FromRGB(10, 0, 171, 15), true), "0A00AB0F");
}

TEST(ColorViewMappingTest, KnownColoursLieAtKnownCellsAndStripValues) {
  struct Case {
    ColorViewMode mode;
    Channels rgb;
    // Column and row from 0 to 255 with the row counted upwards, so white at (0, 255) is top-left.
    // `strip` runs from 0 to 1.
    Vector2 cell;
    float strip;
  };
  // The strip holds the mode's own coordinate and the field the other two. Hue mode puts
  // saturation across and value up; the saturation and lightness modes put hue across, so green
  // lies at 120 / 360 * 255 = 85. The channel modes go round in turn: red has green across and
  // blue up, green has blue and red, blue has red and green.
  const Case cases[] = {
      {ColorViewMode::Hue, {255, 255, 255}, {0, 255}, 0},  // white: top-left
      {ColorViewMode::Hue, {0, 0, 0}, {0, 0}, 0},
      {ColorViewMode::Hue, {255, 0, 0}, {255, 255}, 0},
      {ColorViewMode::Hue, {0, 0, 255}, {255, 255}, 240 / 360.f},
      {ColorViewMode::Saturation, {0, 255, 0}, {85, 255}, 1},
      {ColorViewMode::Saturation, {128, 128, 128}, {0, 128}, 0},
      {ColorViewMode::Lightness, {0, 0, 255}, {170, 255}, 1},
      {ColorViewMode::Lightness, {0, 0, 0}, {0, 0}, 0},
      {ColorViewMode::Red, {10, 20, 30}, {20, 30}, 10 / 255.f},
      {ColorViewMode::Green, {10, 20, 30}, {30, 10}, 20 / 255.f},
      {ColorViewMode::Blue, {10, 20, 30}, {10, 20}, 30 / 255.f},
      {ColorViewMode::NONE, {10, 20, 30}, {0, 0}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "mode " << static_cast<int>(c.mode) << " colour "
                                    << int(c.rgb.r) << "," << int(c.rgb.g) << "," << int(c.rgb.b));
    RGBHSL color = RGBHSL::FromRGB(c.rgb.r, c.rgb.g, c.rgb.b);
    EXPECT_EQ(ColorViewMapping::FieldCell(c.mode, color), c.cell);
    EXPECT_NEAR(ColorViewMapping::StripValue(c.mode, color), c.strip, 1e-6);
  }
}

TEST(ColorViewMappingTest, TheCellOfAColourShowsThatColour) {
  const ColorViewMode modes[] = {ColorViewMode::Hue,       ColorViewMode::Saturation,
                                 ColorViewMode::Lightness, ColorViewMode::Red,
                                 ColorViewMode::Green,     ColorViewMode::Blue};
  const Channels colours[] = {
      {255, 255, 255}, {0, 0, 0}, {255, 128, 0}, {12, 200, 99}, {60, 60, 200}};
  for (ColorViewMode mode : modes)
    for (Channels rgb : colours) {
      RGBHSL color = RGBHSL::FromRGB(rgb.r, rgb.g, rgb.b);
      // A strip value has to pass through `FieldValue` before `FieldColor` can take it. The colour
      // is thus split into strip and cell, then rebuilt from the two.
      float value = ColorViewMapping::FieldValue(mode, ColorViewMapping::StripValue(mode, color));
      Vector2 cell = ColorViewMapping::FieldCell(mode, color);
      RGBHSL shown = ColorViewMapping::FieldColor(mode, value, static_cast<int>(cell.x),
                                                  static_cast<int>(cell.y));
      SCOPED_TRACE(testing::Message() << "mode " << static_cast<int>(mode) << " colour "
                                      << int(rgb.r) << "," << int(rgb.g) << "," << int(rgb.b));
      // Hue and saturation cells are 1/255 of their range wide: a channel or two off at most.
      EXPECT_NEAR(shown.R, rgb.r, 2);
      EXPECT_NEAR(shown.G, rgb.g, 2);
      EXPECT_NEAR(shown.B, rgb.b, 2);
    }
  // Both ends of the hue strip are red.
  EXPECT_EQ(ColorViewMapping::StripColor(ColorViewMode::Hue, {}, 0), Color::red());
  // Position 255 is a full turn, so it meets position 0 at the same red.
  EXPECT_EQ(ColorViewMapping::StripColor(ColorViewMode::Hue, {}, 255), Color::red());
  EXPECT_EQ(ColorViewMapping::StripColor(ColorViewMode::NONE, {}, 9), Color::clear());
}

TEST(ValueSanitizerTest, TypedNumbersAreCheckedAgainstTheRange) {
  struct Case {
    const char* text;
    int min, max;
    bool wraps;
    // The number to use and whether the text had to be corrected. Spaces at the ends or a plus
    // sign are not corrections.
    SanitizedNumber want;
  };
  // Out-of-range numbers go to the nearest end, even one too long for an int. With `wraps` they
  // turn round by the size of the range, 360 for 0 to 359: 370 gives 10 and -30 gives 330. A
  // fraction is refused as no number rather than cut to 12.
  const Case cases[] = {
      {"42", 0, 255, false, {42, false}},   {" 7 ", 0, 255, false, {7, false}},
      {"+7", 0, 255, false, {7, false}},    {"0", 0, 255, false, {0, false}},
      {"255", 0, 255, false, {255, false}}, {"300", 0, 255, false, {255, true}},
      {"-5", 0, 255, false, {0, true}},     {"99999999999999999999999", 0, 100, false, {100, true}},
      {"abc", 0, 255, false, {17, true}},  // no number: the value shown before
      {"", 0, 255, false, {17, true}},      {"-", 0, 255, false, {17, true}},
      {"12.5", 0, 255, false, {17, true}},  {"360", 0, 359, true, {0, true}},  // a hue turns round
      {"370", 0, 359, true, {10, true}},    {"-30", 0, 359, true, {330, true}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // 17 stands for the value shown before, which comes back when the text holds no whole number.
    EXPECT_EQ(SanitizeNumber(c.text, c.min, c.max, c.wraps, 17), c.want);
  }
  // The picker's tests look for this wording in the log and in the notice by the field, so a
  // change here has to be made there too.
  EXPECT_EQ(RangeMessage(0, 255), "User input was wrong, must be between 0 and 255");
}

}  // namespace
}  // namespace sprint
