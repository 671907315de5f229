#pragma once
// One numeric field of the colour picker (red, green, blue, hue, saturation or lightness) with
// the radio button that puts its coordinate on the strip.
#include "creative/ColorViewMode.h"
#include "creative/ValueSanitizer.h"
#include "platform/scene/Component.h"
#include "platform/scene/Object.h"

namespace sprint {

class ColorPickerSystem;
class InputField;
class Toggle;

// The fields in the picker's order.
enum class ColorProperty { Red = 0, Green = 1, Blue = 2, Hue = 3, Saturation = 4, Lightness = 5 };
inline constexpr int kColorPropertyCount = 6;

class ColorPropertyUI : public Behaviour {
 public:
  Ref<InputField> inputField;
  Ref<Toggle> radioButton;
  Ref<ValueSanitizer> sanitizer;
  Ref<ColorPickerSystem> colorPickerSystem;
  ColorViewMode colorViewType = ColorViewMode::NONE;

  // The radio button was turned on.
  void SelectThisMode();
  // Shows the colour's value of this coordinate: the hue in whole degrees, saturation and
  // lightness in percent, channels 0-255.
  void SetValueFromSystem(const RGBHSL& color);
  // The number the field holds.
  int value() const;
};

}  // namespace sprint
