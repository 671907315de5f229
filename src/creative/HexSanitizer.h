#pragma once
// The colour picker's hexadecimal field: RRGGBB, or RRGGBBAA when the picker edits alpha, in
// either case, with or without a leading '#'. Six digits keep the current alpha. Text that is
// no such colour (too short, too long, not hexadecimal) gives back the last text the picker
// wrote.
#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/Object.h"

namespace sprint {

class ColorPickerSystem;
class InputField;

class HexSanitizer : public Behaviour {
 public:
  Ref<InputField> input;
  std::string fallBackHex = "000000";
  Ref<ColorPickerSystem> colorPickerSystem;

  // Room for a '#' and eight digits (six without alpha).
  void LimitLength(bool usesAlpha);
  // Writes the picker's colour as the field's text.
  void Show(const std::string& hex);
  void EndEdit();
};

}  // namespace sprint
