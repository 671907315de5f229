/*
 * Holds the current colour and passes each change on to the controls. Input arrives by two routes.
 * Controls that have already placed themselves go through SetColorFromXYPicker, which refreshes
 * the fields and the strip's texture; typed colours and colours set from code go through
 * ApplyTypedColor, which also moves the strip, the field and the cursor. Both store the colour
 * with UpdateCurrentColor before refreshing anything, because the refreshing methods read
 * currentRGBHSL.
 */
#include "creative/ColorPickerSystem.h"

#include <algorithm>
#include <cmath>

#include "creative/ColorPickerSlider.h"
#include "creative/ColorPickerTexturizer.h"
#include "creative/HexSanitizer.h"
#include "creative/ValueSanitizer.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"

namespace sprint {

void ColorPickerSystem::Start() {
  if (HexSanitizer* hex = hexInput.get()) hex->LimitLength(usesAlpha);
  SetMode(CurrentMode);
  ShowInFields();
  // Passing the current colour to itself counts as no change, so this paints the preview and the
  // materials without raising onColorChanged.
  UpdateCurrentColor(currentRGBHSL);
}

ColorPropertyUI* ColorPickerSystem::Property(ColorProperty which) const {
  return colorPropertiesList[static_cast<size_t>(which)].get();
}

void ColorPickerSystem::UpdateCurrentColor(const RGBHSL& color) {
  // Compared before the assignment, which would otherwise make the two colours equal and silence
  // the event.
  bool changed = !color.SameColor(currentRGBHSL);
  currentRGBHSL = color;
  if (!usesAlpha) currentRGBHSL.A = 255;
  Color shown = GetCurrentColor();
  if (Image* preview = imageCurrentColor.get()) preview->color = shown;
  for (const MaterialPtr& material : materialsToModify)
    if (material) material->SetColor(shown);
  // Raised once the preview and materials are set but before the callers refresh the fields, so a
  // listener should read GetCurrentColor and not the controls.
  if (changed) onColorChanged.Invoke(shown);
}

Color ColorPickerSystem::GetCurrentColor() const {
  return ColorConverter::ConvertRGBHSL(currentRGBHSL);
}

void ColorPickerSystem::UpdateCurrentColorNotHSL(Color color) {
  SetColorFromHexInput(ColorConverter::ConvertColor(color));
}

void ColorPickerSystem::ShowInFields() {
  if (usesInputFields)
    for (const Ref<ColorPropertyUI>& property : colorPropertiesList)
      if (ColorPropertyUI* p = property.get()) p->SetValueFromSystem(currentRGBHSL);
  if (HexSanitizer* hex = hexInput.get())
    hex->Show(ColorConverter::FormatHex(currentRGBHSL, usesAlpha));
  if (!usesAlpha) return;
  if (Slider* slider = sliderAlpha.get()) slider->SetValueWithoutNotify(currentRGBHSL.A);
  if (ValueSanitizer* field = inputAlpha.get()) field->Show(currentRGBHSL.A);
}

// The order matters: the handle moves first because the field is painted for strip->value(). In
// Hue mode a hue of 180 puts the strip at 0.5, and the field is then painted for 180 degrees.
void ColorPickerSystem::FollowColor() {
  ColorPickerSlider* strip = sliderRGBHSL.get();
  if (strip) {
    strip->ChangeSliderTexture(CurrentMode, currentRGBHSL);
    strip->ChangeSliderValue(CurrentMode, currentRGBHSL);
  }
  if (ColorPickerTexturizer* field = colorPickerTwoD.get()) {
    if (strip) field->UpdatePicker(strip->value());
    field->PlaceCursor(currentRGBHSL);
  }
}

void ColorPickerSystem::SetMode(ColorViewMode mode) {
  // Going through the matching property keeps the radio buttons in agreement with the mode; if no
  // property has this mode, the buttons stay as they are.
  for (const Ref<ColorPropertyUI>& property : colorPropertiesList)
    if (ColorPropertyUI* p = property.get(); p && p->colorViewType == mode) return SetMode(*p);
  CurrentMode = mode;
  FollowColor();
}

void ColorPickerSystem::SetMode(ColorPropertyUI& property) {
  for (const Ref<ColorPropertyUI>& other : colorPropertiesList)
    if (ColorPropertyUI* p = other.get(); p && p->radioButton)
      p->radioButton->SetIsOnWithoutNotify(p == &property);
  CurrentMode = property.colorViewType;
  FollowColor();
}

void ColorPickerSystem::RGBHSL_SliderValueChanged(float value) {
  ColorPickerTexturizer* field = colorPickerTwoD.get();
  if (!field || CurrentMode == ColorViewMode::NONE) return;
  // The field must take the new value first, since ColorUnderCursor works from what the field last
  // showed. In Red mode a strip at 0.2 gives red 51, with green and blue from the cursor's cell.
  field->UpdatePicker(value);
  SetColorFromXYPicker(field->ColorUnderCursor(currentRGBHSL.A));
}

// Leaves the handle, the field and the cursor where they are, so converting the colour back to a
// position cannot shift a control during a drag.
void ColorPickerSystem::SetColorFromXYPicker(const RGBHSL& color) {
  UpdateCurrentColor(color);
  ShowInFields();
  if (ColorPickerSlider* strip = sliderRGBHSL.get())
    strip->ChangeSliderTexture(CurrentMode, currentRGBHSL);
}

void ColorPickerSystem::SetColorFromHexInput(const RGBHSL& color) {
  // RGB channels give a grey no hue of its own, so the current colour goes along to supply one.
  // The HSL inputs skip this step because they carry a hue.
  ApplyTypedColor(ColorConverter::KeepHueOfGreys(color, currentRGBHSL));
}

void ColorPickerSystem::ApplyTypedColor(const RGBHSL& color) {
  UpdateCurrentColor(color);
  ShowInFields();
  FollowColor();
}

void ColorPickerSystem::SetColorFromRGBInputs() {
  auto channel = [this](ColorProperty which) {
    ColorPropertyUI* p = Property(which);
    // Expects 0-255 from the field, as the cast keeps only the low eight bits; a missing field
    // counts as 0.
    return static_cast<uint8_t>(p ? p->value() : 0);
  };
  SetColorFromHexInput(RGBHSL::FromRGB(channel(ColorProperty::Red), channel(ColorProperty::Green),
                                       channel(ColorProperty::Blue), currentRGBHSL.A));
}

void ColorPickerSystem::SetColorFromHSLInputs() {
  auto number = [this](ColorProperty which) {
    ColorPropertyUI* p = Property(which);
    return static_cast<float>(p ? p->value() : 0);
  };
  // Hue passes in degrees, while the percentages become fractions: a saturation of 50 becomes 0.5.
  ApplyTypedColor(RGBHSL::FromHSL(number(ColorProperty::Hue),
                                  number(ColorProperty::Saturation) / 100,
                                  number(ColorProperty::Lightness) / 100, currentRGBHSL.A));
}

void ColorPickerSystem::Alpha_SliderValueChanged(float value) {
  RGBHSL color = currentRGBHSL;
  // Clamped before the cast, because converting a float outside the byte's range is undefined.
  // 254.9 becomes 254 and 300 becomes 255.
  color.A = static_cast<uint8_t>(std::clamp(std::trunc(value), 0.f, 255.f));
  SetColorFromXYPicker(color);
}

void ColorPickerSystem::SetAlphaFromInput() {
  ValueSanitizer* field = inputAlpha.get();
  if (!field) return;
  RGBHSL color = currentRGBHSL;
  color.A = static_cast<uint8_t>(std::clamp(field->value(), 0, 255));
  SetColorFromXYPicker(color);
}

}  // namespace sprint
