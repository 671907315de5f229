#pragma once
// Checks a numeric field of the colour picker when its edit ends. The text must be a whole
// number in [minValue, maxValue]. Anything else logs "User input was wrong, must be between
// {min} and {max}" (and tells onWrongInput, which shows it by the field) and is corrected: a number
// out of range goes to the nearest end (a hue turns round instead, so 370 is 10), text that is no
// number gives back the value the field showed. The picker then takes the number, unless it is the
// one the field already showed: tabbing through a field must not move the colour by a rounding.
#include <string>
#include <string_view>

#include "platform/scene/Component.h"
#include "platform/scene/Object.h"
#include "platform/ui/UiEvent.h"

namespace sprint {

class ColorPickerSystem;
class InputField;

struct SanitizedNumber {
  int value = 0;
  bool wasWrong = false;
  bool operator==(const SanitizedNumber&) const = default;
};

// The typed text as a number in [min, max] (see above); fallback when it is no number.
SanitizedNumber SanitizeNumber(std::string_view text, int min, int max, bool wraps, int fallback);
std::string RangeMessage(int min, int max);

class ValueSanitizer : public Behaviour {
 public:
  enum class Type { RGB = 0, HSL = 1, Alpha = 2 };

  Ref<InputField> input;
  Ref<ColorPickerSystem> system;
  Type type = Type::RGB;
  int minValue = 0;
  int maxValue = 255;
  bool wraps = false;  // a hue: out-of-range numbers turn round
  // Told the message whenever an edit had to be put right, so the player sees why.
  UiEvent<const std::string&> onWrongInput;

  // Shows a value of the picker's colour; it is also what bad text falls back to.
  void Show(int value);
  // The field's number (what it last showed, or the checked text after an edit).
  int value() const { return value_; }
  void EndEdit();

 private:
  int value_ = 0;
};

}  // namespace sprint
