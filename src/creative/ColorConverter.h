#pragma once
// The colour picker's colour model. The picker names its coordinates hue, saturation and
// lightness (H, S, L), but they are HSV: L is the value, the largest of the three channels, so a
// colour with L = 1 and S = 0 is white. Channels are 8-bit; H is in degrees [0, 360), S and L
// in [0, 1]. A record keeps the H, S, L it was made from, so a grey or a black picked on the
// field still remembers the hue the player was looking at.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/math/Color.h"

namespace sprint {

struct HSL {
  float H = 0, S = 0, L = 0;
  bool operator==(const HSL&) const = default;
};

struct RGBHSL {
  uint8_t R = 0, G = 0, B = 0, A = 255;
  float H = 0, S = 0, L = 0;

  // H, S, L computed from the channels.
  static RGBHSL FromRGB(uint8_t r, uint8_t g, uint8_t b, uint8_t a = 255);
  // Channels computed from H (any angle: it wraps), S and L (clamped to 0-1).
  static RGBHSL FromHSL(float h, float s, float l, uint8_t a = 255);
  bool operator==(const RGBHSL&) const = default;
  bool SameColor(const RGBHSL& o) const { return R == o.R && G == o.G && B == o.B && A == o.A; }
};

// The text without the spaces around it (what a player types into a field).
std::string_view TrimSpaces(std::string_view text);

class ColorConverter {
 public:
  // Rounds to the nearest integer, a half going to the even neighbour.
  static float Nearest(float x);
  // HSV of channels 0-1. Greys have hue 0.
  static HSL ConvertRGB(float r, float g, float b);
  static float GetHue(float r, float g, float b);
  // Channels of an HSV colour, alpha 255; the record keeps H (wrapped into [0, 360)), S and L.
  static RGBHSL ConvertHSL(float h, float s, float l);
  // A colour with float channels (clamped to 0-1) as a record of 8-bit channels.
  static RGBHSL ConvertColor(Color c);
  static Color ConvertRGBHSL(const RGBHSL& record);
  // A grey has no hue, and a black no saturation either: a colour made from channels takes
  // them from the colour before, so typing a grey keeps the field on the hue it showed.
  static RGBHSL KeepHueOfGreys(RGBHSL color, const RGBHSL& previous);
  // "FF8000", or "FF8000FF" with alpha: two upper-case digits a channel.
  static std::string FormatHex(const RGBHSL& record, bool withAlpha);
  // Six hexadecimal digits, or eight with alpha, after an optional '#' and spaces. Six digits
  // keep the given alpha. Anything else is no colour.
  static std::optional<RGBHSL> ParseHex(std::string_view text, bool withAlpha, uint8_t alpha = 255);
};

}  // namespace sprint
