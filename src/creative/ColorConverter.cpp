/*
 * Converts colours between 8-bit channels, the picker's H, S, L, float colours and hexadecimal
 * text, with the RGBHSL record as the meeting point. A record made from channels computes its H,
 * S, L; one made from H, S, L computes its channels and keeps those coordinates instead of
 * deriving them again from rounded values. ParseHex and ConvertColor build their records through
 * FromRGB, and a caller can then use KeepHueOfGreys to carry over what a grey or black cannot
 * express. No state is shared between calls.
 */
#include "creative/ColorConverter.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace sprint {

namespace {

uint8_t Channel(float unit) {
  // The clamp comes first because casting an out-of-range float to uint8_t is undefined. 0.5 gives
  // 127.5, which rounds to the even 128.
  return static_cast<uint8_t>(ColorConverter::Nearest(std::clamp(unit, 0.f, 1.f) * 255.f));
}

float Unit(float v) {
  // A clamp alone would let NaN through, so non-finite input, infinity included, becomes 0.
  return std::isfinite(v) ? std::clamp(v, 0.f, 1.f) : 0.f;
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

std::string_view TrimSpaces(std::string_view text) {
  auto space = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
  while (!text.empty() && space(text.front())) text.remove_prefix(1);
  while (!text.empty() && space(text.back())) text.remove_suffix(1);
  return text;
}

RGBHSL RGBHSL::FromRGB(uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
  HSL hsl = ColorConverter::ConvertRGB(r / 255.f, g / 255.f, b / 255.f);
  return {r, g, b, a, hsl.H, hsl.S, hsl.L};
}

RGBHSL RGBHSL::FromHSL(float h, float s, float l, uint8_t a) {
  RGBHSL record = ColorConverter::ConvertHSL(h, s, l);
  record.A = a;
  return record;
}

float ColorConverter::Nearest(float x) {
  return std::nearbyint(x);
}

float ColorConverter::GetHue(float r, float g, float b) {
  float max = std::max({r, g, b}), min = std::min({r, g, b}), d = max - min;
  if (d <= 0) return 0;
  float h;
  // The largest channel sets the base angle, 0, 120 or 240, and the other two shift it by at most
  // 60 either way: 1, 0, 0.5 gives -30, which becomes 330.
  if (r == max)
    h = 60 * std::fmod((g - b) / d, 6.f);
  else if (g == max)
    h = 60 * ((b - r) / d + 2);
  else
    h = 60 * ((r - g) / d + 4);
  // A whole turn, so that reds leaning to blue land just below 360 (the colour's true hue).
  if (h < 0) h += 360;
  // Adding 360 to a tiny negative hue can round to exactly 360, which is outside the range.
  return h >= 360 ? 0 : h;
}

HSL ColorConverter::ConvertRGB(float r, float g, float b) {
  float max = std::max({r, g, b}), min = std::min({r, g, b});
  // Black would divide by zero here, so its saturation is set to 0.
  return {GetHue(r, g, b), max <= 0 ? 0 : (max - min) / max, max};
}

RGBHSL ColorConverter::ConvertHSL(float h, float s, float l) {
  // Any angle names a hue: 360 is red again, -30 is 330.
  h = std::isfinite(h) ? std::fmod(h, 360.f) : 0;
  if (h < 0) h += 360;
  if (h >= 360) h = 0;
  s = Unit(s);
  l = Unit(l);
  float c = s * l;
  float x = c * (1 - std::abs(std::fmod(h / 60, 2.f) - 1));
  float r = 0, g = 0, b = 0;
  // Each 60 degree sector gives c to the strongest channel and x to the middle one. H 30 with S
  // and L 1 has c 1 and x 0.5 in sector 0, so the channels become 255, 128, 0.
  switch (static_cast<int>(h / 60)) {
    case 0:
      r = c, g = x;
      break;
    case 1:
      r = x, g = c;
      break;
    case 2:
      g = c, b = x;
      break;
    case 3:
      g = x, b = c;
      break;
    case 4:
      r = x, b = c;
      break;
    default:
      r = c, b = x;
      break;
  }
  // Raising all three channels by m brings the largest up to l.
  float m = l - c;
  return {Channel(m + r), Channel(m + g), Channel(m + b), 255, h, s, l};
}

RGBHSL ColorConverter::ConvertColor(Color c) {
  RGBHSL record = RGBHSL::FromRGB(Channel(Unit(c.r)), Channel(Unit(c.g)), Channel(Unit(c.b)));
  record.A = Channel(Unit(c.a));
  return record;
}

Color ColorConverter::ConvertRGBHSL(const RGBHSL& record) {
  return {record.R / 255.f, record.G / 255.f, record.B / 255.f, record.A / 255.f};
}

RGBHSL ColorConverter::KeepHueOfGreys(RGBHSL color, const RGBHSL& previous) {
  if (color.L <= 0) color.S = previous.S;
  // Black is tested again because its S may just have become positive above.
  if (color.S <= 0 || color.L <= 0) color.H = previous.H;
  return color;
}

std::string ColorConverter::FormatHex(const RGBHSL& record, bool withAlpha) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  std::string out;
  auto put = [&](uint8_t v) {
    out += kDigits[v >> 4];
    out += kDigits[v & 15];
  };
  put(record.R);
  put(record.G);
  put(record.B);
  if (withAlpha) put(record.A);
  return out;
}

std::optional<RGBHSL> ColorConverter::ParseHex(std::string_view text, bool withAlpha,
                                               uint8_t alpha) {
  text = TrimSpaces(text);
  if (!text.empty() && text.front() == '#') text.remove_prefix(1);
  // Only lengths 6 and 8 pass, so text[i + 1] stays inside the text and i / 2 never exceeds 3.
  if (text.size() != 6 && !(withAlpha && text.size() == 8)) return std::nullopt;
  uint8_t channels[4] = {0, 0, 0, alpha};
  for (size_t i = 0; i < text.size(); i += 2) {
    int high = HexDigit(text[i]), low = HexDigit(text[i + 1]);
    if (high < 0 || low < 0) return std::nullopt;
    channels[i / 2] = static_cast<uint8_t>(high * 16 + low);
  }
  return RGBHSL::FromRGB(channels[0], channels[1], channels[2], channels[3]);
}

}  // namespace sprint
