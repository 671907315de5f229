/*
 * A small value type for colours, with named constants, a conversion from packed hex and
 * channel-by-channel arithmetic that Lerp builds on. The operators treat alpha like the other
 * channels and do not clamp, so sums and differences can leave 0-1.
 */
#pragma once
// RGBA colour, floats 0-1.
#include <algorithm>
#include <cstdint>

namespace sprint {

struct Color {
  float r = 0, g = 0, b = 0, a = 1;
  constexpr Color() = default;
  constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}

  static constexpr Color white() { return {1, 1, 1, 1}; }
  static constexpr Color black() { return {0, 0, 0, 1}; }
  static constexpr Color clear() { return {0, 0, 0, 0}; }
  static constexpr Color red() { return {1, 0, 0, 1}; }
  static constexpr Color green() { return {0, 1, 0, 1}; }
  static constexpr Color blue() { return {0, 0, 1, 1}; }
  static constexpr Color yellow() { return {1, 0.92f, 0.016f, 1}; }
  // From 0xRRGGBB.
  static constexpr Color Hex(uint32_t rgb, float alpha = 1) {
    // Bits above the low 24 are masked away, so alpha comes only from the parameter. 0xFF8000
    // gives r 1, g 128/255 (about 0.502) and b 0.
    return {((rgb >> 16) & 0xff) / 255.f, ((rgb >> 8) & 0xff) / 255.f, (rgb & 0xff) / 255.f, alpha};
  }

  constexpr Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
  constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
  constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
  constexpr bool operator==(const Color&) const = default;
  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

  static Color Lerp(Color x, Color y, float t) {
    // Clamping t keeps the result between x and y, alpha included.
    t = std::clamp(t, 0.f, 1.f);
    return x + (y - x) * t;
  }
};

}  // namespace sprint
