/*
 * Converts between colours and positions on the strip and the field, keeping no state. StripValue
 * and FieldCell turn a colour into positions, while StripColor and FieldColor turn positions into
 * colours. The two field methods must agree on the axes of each mode, or the cursor would land on
 * a cell of another colour.
 */
#include "creative/ColorViewMode.h"

#include <algorithm>

namespace sprint {

namespace {

// The last step's index is also the divisor: 256 steps have 255 intervals between them, so step
// 255 stands for exactly 1.
constexpr float kTop = kColorSteps - 1;

uint8_t Byte(int v) {
  // Without the clamp the cast would wrap, turning 300 into 44 instead of 255.
  return static_cast<uint8_t>(std::clamp(v, 0, 255));
}

float Step(int i) {
  return static_cast<float>(std::clamp(i, 0, 255)) / kTop;
}

}  // namespace

float ColorViewMapping::StripValue(ColorViewMode mode, const RGBHSL& c) {
  switch (mode) {
    case ColorViewMode::Hue:
      return c.H / 360;
    case ColorViewMode::Saturation:
      return c.S;
    case ColorViewMode::Lightness:
      return c.L;
    case ColorViewMode::Red:
      // kTop is a float, so 51 gives 0.2; an integer division would give 0 for every channel value
      // below 255.
      return c.R / kTop;
    case ColorViewMode::Green:
      return c.G / kTop;
    case ColorViewMode::Blue:
      return c.B / kTop;
    case ColorViewMode::NONE:
      break;
  }
  return 0;
}

float ColorViewMapping::FieldValue(ColorViewMode mode, float stripValue) {
  stripValue = std::clamp(stripValue, 0.f, 1.f);
  // A strip at 0.5 means 180 degrees in Hue mode and 0.5 in the others.
  return mode == ColorViewMode::Hue ? stripValue * 360 : stripValue;
}

Color ColorViewMapping::StripColor(ColorViewMode mode, const RGBHSL& c, int i) {
  float t = Step(i);
  uint8_t step = Byte(i);
  switch (mode) {
    case ColorViewMode::Hue:
      // Full saturation and value whatever the colour, so the hue strip is the same for every c.
      return ColorConverter::ConvertRGBHSL(ColorConverter::ConvertHSL(t * 360, 1, 1));
    case ColorViewMode::Saturation:
      return ColorConverter::ConvertRGBHSL(ColorConverter::ConvertHSL(c.H, t, c.L));
    case ColorViewMode::Lightness:
      return ColorConverter::ConvertRGBHSL(ColorConverter::ConvertHSL(c.H, c.S, t));
    case ColorViewMode::Red:
      return ColorConverter::ConvertRGBHSL({step, c.G, c.B});
    case ColorViewMode::Green:
      return ColorConverter::ConvertRGBHSL({c.R, step, c.B});
    case ColorViewMode::Blue:
      return ColorConverter::ConvertRGBHSL({c.R, c.G, step});
    case ColorViewMode::NONE:
      break;
  }
  return Color::clear();
}

RGBHSL ColorViewMapping::FieldColor(ColorViewMode mode, float value, int x, int y) {
  float u = Step(x), v = Step(y);
  uint8_t bx = Byte(x), by = Byte(y);
  // Used only by the red, green and blue modes, where 0.2 becomes 51. In Hue mode value is in
  // degrees, and the clamp keeps even that within a byte before the cast.
  auto third = static_cast<uint8_t>(ColorConverter::Nearest(std::clamp(value, 0.f, 1.f) * kTop));
  switch (mode) {
    case ColorViewMode::Hue:
      return ColorConverter::ConvertHSL(value, u, v);
    case ColorViewMode::Saturation:
      return ColorConverter::ConvertHSL(u * 360, value, v);
    case ColorViewMode::Lightness:
      return ColorConverter::ConvertHSL(u * 360, v, value);
    case ColorViewMode::Red:
      return RGBHSL::FromRGB(third, bx, by);
    case ColorViewMode::Green:
      // The arguments run red, green, blue, so y supplies red and x supplies blue, matching the
      // Green case in FieldCell.
      return RGBHSL::FromRGB(by, third, bx);
    case ColorViewMode::Blue:
      return RGBHSL::FromRGB(bx, by, third);
    case ColorViewMode::NONE:
      break;
  }
  return {};
}

Vector2 ColorViewMapping::FieldCell(ColorViewMode mode, const RGBHSL& c) {
  // The inverse of Step: 0.2 goes to cell 51, and a value outside 0-1 goes to the nearest edge.
  auto cell = [](float unit) { return ColorConverter::Nearest(std::clamp(unit, 0.f, 1.f) * kTop); };
  switch (mode) {
    case ColorViewMode::Hue:
      return {cell(c.S), cell(c.L)};
    case ColorViewMode::Saturation:
      return {cell(c.H / 360), cell(c.L)};
    case ColorViewMode::Lightness:
      return {cell(c.H / 360), cell(c.S)};
    case ColorViewMode::Red:
      // Channels already run 0-255 like the cells, so they need no scaling.
      return {static_cast<float>(c.G), static_cast<float>(c.B)};
    case ColorViewMode::Green:
      return {static_cast<float>(c.B), static_cast<float>(c.R)};
    case ColorViewMode::Blue:
      return {static_cast<float>(c.R), static_cast<float>(c.G)};
    case ColorViewMode::NONE:
      break;
  }
  return {0, 0};
}

}  // namespace sprint
