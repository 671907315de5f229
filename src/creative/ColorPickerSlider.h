#pragma once
// The colour picker's strip: a slider 0-1 over a 256-step texture of the coordinate it sets
// (every hue, or the colour with its saturation, value, red, green or blue running 0-255). The
// texture is written again only when its steps change, so dragging across the field in hue mode
// never touches it.
#include <array>

#include "creative/ColorViewMode.h"
#include "platform/render/Texture2D.h"
#include "platform/scene/Component.h"
#include "platform/scene/Object.h"

namespace sprint {

class ColorPickerSystem;
class Image;
class Slider;

class ColorPickerSlider : public Behaviour {
 public:
  Ref<Slider> sliderColorPicker;
  Ref<ColorPickerSystem> colorPickerSystem;
  Ref<Image> sliderImage;
  TexturePtr colorPickerSliderTexture;
  ColorViewMode currentMode = ColorViewMode::NONE;

  // The strip shows the mode's coordinate for the colour.
  void ChangeSliderTexture(ColorViewMode mode, const RGBHSL& color);
  // The strip's handle moves to where the colour lies (without telling the picker).
  void ChangeSliderValue(ColorViewMode mode, const RGBHSL& color);
  // The player moved the strip.
  void ValueChanged();
  float value() const;
  // How many times the texture has been written (an unchanged strip is not).
  int textureWrites() const { return textureWrites_; }

 private:
  std::array<Color, kColorSteps> steps_{};
  int textureWrites_ = 0;
};

}  // namespace sprint
