/*
 * Turns the text typed in a numeric field into a whole number within the field's range and passes
 * a change on to the picker. EndEdit checks the text, reports a correction, writes the result back
 * through Show and then calls the picker method for the field's type. The number last shown is
 * kept as the fallback for the next edit.
 */
#include "creative/ValueSanitizer.h"

#include <algorithm>

#include "creative/ColorConverter.h"
#include "creative/ColorPickerSystem.h"
#include "platform/Log.h"
#include "platform/ui/InputField.h"

namespace sprint {

SanitizedNumber SanitizeNumber(std::string_view text, int min, int max, bool wraps, int fallback) {
  text = TrimSpaces(text);
  bool negative = false;
  if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  // A lone sign is empty by now and a second sign is no digit, so both give the fallback.
  if (text.empty() ||
      !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
    return {fallback, true};
  // Saturates far beyond any range, so a long run of digits is just "too large".
  long long magnitude = 0;
  for (char c : text) magnitude = std::min(magnitude * 10 + (c - '0'), 1'000'000'000'000LL);
  long long number = negative ? -magnitude : magnitude;
  if (number >= min && number <= max) return {static_cast<int>(number), false};
  if (wraps && max >= min) {
    long long span = static_cast<long long>(max) - min + 1;
    // The remainder of a negative number is negative, so span is added before the second
    // remainder. With 0 to 359, -30 stays -30, becomes 330 and is kept.
    long long turned = ((number - min) % span + span) % span + min;
    return {static_cast<int>(turned), true};
  }
  return {static_cast<int>(std::clamp<long long>(number, min, max)), true};
}

std::string RangeMessage(int min, int max) {
  return "User input was wrong, must be between " + std::to_string(min) + " and " +
         std::to_string(max);
}

void ValueSanitizer::Show(int value) {
  value_ = value;
  if (InputField* field = input.get()) field->SetTextWithoutNotify(std::to_string(value));
}

void ValueSanitizer::EndEdit() {
  InputField* field = input.get();
  if (!field) return;
  SanitizedNumber checked = SanitizeNumber(field->text(), minValue, maxValue, wraps, value_);
  if (checked.wasWrong) {
    std::string message = RangeMessage(minValue, maxValue);
    Log::Error(message);
    onWrongInput.Invoke(message);
  }
  // Must be compared before Show overwrites value_. Typing 300 where 255 is both shown and the
  // maximum is reported, but leaves the picker alone.
  bool changed = checked.value != value_;
  Show(checked.value);
  ColorPickerSystem* picker = system.get();
  if (!changed || !picker) return;
  switch (type) {
    case Type::Alpha:
      picker->SetAlphaFromInput();
      break;
    case Type::HSL:
      picker->SetColorFromHSLInputs();
      break;
    case Type::RGB:
      picker->SetColorFromRGBInputs();
      break;
  }
}

}  // namespace sprint
