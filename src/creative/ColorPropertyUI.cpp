/*
 * Ties one numeric field to one coordinate of the colour. colorViewType decides both which
 * coordinate SetValueFromSystem shows and which mode the picker takes when this property is
 * selected.
 */
#include "creative/ColorPropertyUI.h"

#include <cmath>

#include "creative/ColorPickerSystem.h"

namespace sprint {

void ColorPropertyUI::SelectThisMode() {
  if (ColorPickerSystem* picker = colorPickerSystem.get()) picker->SetMode(*this);
}

void ColorPropertyUI::SetValueFromSystem(const RGBHSL& c) {
  ValueSanitizer* field = sanitizer.get();
  if (!field) return;
  switch (colorViewType) {
    case ColorViewMode::Hue:
      // Rounded down so that 359.7 shows as 359; the nearest whole number would be 360, a full
      // turn.
      field->Show(static_cast<int>(std::floor(c.H)));
      break;
    case ColorViewMode::Saturation:
      // Fractions show as percentages, so 0.456 appears as 46.
      field->Show(static_cast<int>(ColorConverter::Nearest(c.S * 100)));
      break;
    case ColorViewMode::Lightness:
      field->Show(static_cast<int>(ColorConverter::Nearest(c.L * 100)));
      break;
    case ColorViewMode::Red:
      field->Show(c.R);
      break;
    case ColorViewMode::Green:
      field->Show(c.G);
      break;
    case ColorViewMode::Blue:
      field->Show(c.B);
      break;
    case ColorViewMode::NONE:
      break;
  }
}

int ColorPropertyUI::value() const {
  ValueSanitizer* field = sanitizer.get();
  return field ? field->value() : 0;
}

}  // namespace sprint
