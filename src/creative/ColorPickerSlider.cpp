/*
 * Keeps the strip and the picker in step. The picker pushes its colour in through the two Change
 * methods, which repaint the one-row texture and move the handle, and ValueChanged hands the
 * handle's position back.
 */
#include "creative/ColorPickerSlider.h"

#include "creative/ColorPickerSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"

namespace sprint {

void ColorPickerSlider::ChangeSliderTexture(ColorViewMode mode, const RGBHSL& color) {
  currentMode = mode;
  std::array<Color, kColorSteps> steps;
  for (int i = 0; i < kColorSteps; ++i) steps[i] = ColorViewMapping::StripColor(mode, color, i);
  // The counter lets the first call through even if its steps equal the initial steps_; without it
  // such a strip would never get a texture.
  if (steps == steps_ && textureWrites_ > 0) return;
  steps_ = steps;
  if (!colorPickerSliderTexture)
    colorPickerSliderTexture = std::make_shared<Texture2D>(kColorSteps, 1);
  Texture2D& texture = *colorPickerSliderTexture;
  for (int i = 0; i < kColorSteps; ++i) texture.SetPixel(i, 0, steps[i]);
  texture.Apply();
  ++textureWrites_;
  if (Image* image = sliderImage.get()) image->texture = colorPickerSliderTexture;
}

void ColorPickerSlider::ChangeSliderValue(ColorViewMode mode, const RGBHSL& color) {
  if (mode == ColorViewMode::NONE) return;
  // A notifying set could come back through ValueChanged while the picker is still following a
  // colour.
  if (Slider* slider = sliderColorPicker.get())
    slider->SetValueWithoutNotify(ColorViewMapping::StripValue(mode, color));
}

void ColorPickerSlider::ValueChanged() {
  if (ColorPickerSystem* picker = colorPickerSystem.get())
    picker->RGBHSL_SliderValueChanged(value());
}

float ColorPickerSlider::value() const {
  Slider* slider = sliderColorPicker.get();
  return slider ? slider->value() : 0;
}

}  // namespace sprint
