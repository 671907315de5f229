#pragma once
// Which coordinate the picker's strip controls; the square field shows the other two.
//   mode        strip          field x          field y
//   Hue         H              S                L (value)
//   Saturation  S              H                L
//   Lightness   L              H                S
//   Red         R              G                B
//   Green       G              B                R
//   Blue        B              R                G
// The strip and the field have 256 steps a side: step i of 0-255 stands for i / 255 of the
// coordinate's range (a hue step for i * 360 / 255 degrees, so both ends are red). The strip's
// value runs 0-1 and the field's cells are addressed with y up from the lower-left corner.
#include "creative/ColorConverter.h"
#include "platform/math/Vector3.h"

namespace sprint {

enum class ColorViewMode {
  Hue = 0,
  Saturation = 1,
  Lightness = 2,
  Red = 3,
  Green = 4,
  Blue = 5,
  NONE = 6
};

inline constexpr int kColorSteps = 256;

class ColorViewMapping {
 public:
  // Where the strip stands for the colour (0-1).
  static float StripValue(ColorViewMode mode, const RGBHSL& color);
  // The field's third coordinate for a strip value: degrees for Hue, 0-1 for the others.
  static float FieldValue(ColorViewMode mode, float stripValue);
  // Step i (0-255) of the strip: the colour with the strip's coordinate at i and the others
  // taken from the colour. Fully transparent in mode NONE.
  static Color StripColor(ColorViewMode mode, const RGBHSL& color, int i);
  // Cell (x, y) of the field, 0-255 each, for the field's third coordinate (see FieldValue).
  static RGBHSL FieldColor(ColorViewMode mode, float value, int x, int y);
  // The cell where the colour lies on the field ((0, 0) in mode NONE).
  static Vector2 FieldCell(ColorViewMode mode, const RGBHSL& color);
};

}  // namespace sprint
