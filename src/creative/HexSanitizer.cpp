/*
 * Hands the hex field's text to the picker when an edit ends, or puts back the last text shown
 * when it is no colour or the colour is unchanged.
 */
#include "creative/HexSanitizer.h"

#include "creative/ColorPickerSystem.h"
#include "platform/ui/InputField.h"

namespace sprint {

void HexSanitizer::LimitLength(bool usesAlpha) {
  if (InputField* field = input.get()) field->characterLimit = usesAlpha ? 9 : 7;
}

void HexSanitizer::Show(const std::string& hex) {
  // Kept even when no field is set, since EndEdit writes it back over rejected text.
  fallBackHex = hex;
  if (InputField* field = input.get()) field->SetTextWithoutNotify(hex);
}

void HexSanitizer::EndEdit() {
  InputField* field = input.get();
  ColorPickerSystem* picker = colorPickerSystem.get();
  if (!field || !picker) return;
  const RGBHSL& current = picker->currentRGBHSL;
  std::optional<RGBHSL> parsed = ColorConverter::ParseHex(field->text(), picker->usesAlpha,
                                                          picker->usesAlpha ? current.A : 255);
  if (!parsed) {
    Show(fallBackHex);
    return;
  }
  if (parsed->SameColor(current))
    Show(fallBackHex);  // the same colour, perhaps typed in lower case: keep its hue and text
  else
    picker->SetColorFromHexInput(*parsed);
}

}  // namespace sprint
