#pragma once
// A colour picker: a square field with a cursor, a strip that sets the field's third coordinate,
// six numeric fields (red, green, blue, hue, saturation, value) whose radio buttons choose the
// strip's coordinate, a hexadecimal field, an alpha slider with its field, a preview, and
// materials that take the chosen colour. Every control updates the others; the colour lives in
// currentRGBHSL.
//
// Code that embeds the picker sets the colour with UpdateCurrentColorNotHSL, reads it with
// GetCurrentColor and hears every change (the player's or its own) on onColorChanged.
#include <array>
#include <vector>

#include "creative/ColorPropertyUI.h"
#include "creative/ColorViewMode.h"
#include "platform/render/Material.h"
#include "platform/scene/Component.h"
#include "platform/scene/Object.h"
#include "platform/ui/UiEvent.h"

namespace sprint {

class ColorPickerSlider;
class ColorPickerTexturizer;
class HexSanitizer;
class Image;
class InputField;
class Slider;
class ValueSanitizer;

class ColorPickerSystem : public Behaviour {
 public:
  bool usesAlpha = true;
  bool usesInputFields = true;
  // Red, Green, Blue, Hue, Saturation, Lightness (indexed by ColorProperty).
  std::array<Ref<ColorPropertyUI>, kColorPropertyCount> colorPropertiesList;
  Ref<HexSanitizer> hexInput;
  Ref<ColorPickerSlider> sliderRGBHSL;
  Ref<Slider> sliderAlpha;  // 0-255
  Ref<ValueSanitizer> inputAlpha;
  Ref<ColorPickerTexturizer> colorPickerTwoD;
  std::vector<MaterialPtr> materialsToModify;
  RGBHSL currentRGBHSL = RGBHSL::FromRGB(255, 255, 255);
  Ref<Image> imageCurrentColor;
  ColorViewMode CurrentMode = ColorViewMode::Hue;
  // The colour changed (channels or alpha).
  UiEvent<Color> onColorChanged;

  void Start() override;

  // Sets the colour (channels 0-1; alpha too when usesAlpha, else it stays 1).
  void UpdateCurrentColorNotHSL(Color color);
  Color GetCurrentColor() const;

  // The strip takes the property's coordinate.
  void SetMode(ColorPropertyUI& property);
  void SetMode(ColorViewMode mode);
  // The strip stands at value (0-1): the field shows it and the cell under the cursor is taken.
  void RGBHSL_SliderValueChanged(float value);
  void Alpha_SliderValueChanged(float value);
  void SetColorFromXYPicker(const RGBHSL& color);
  void SetColorFromHexInput(const RGBHSL& color);
  void SetColorFromRGBInputs();
  void SetColorFromHSLInputs();
  void SetAlphaFromInput();
  ColorPropertyUI* Property(ColorProperty which) const;

 private:
  void UpdateCurrentColor(const RGBHSL& color);
  // A colour typed or set from code: every control follows it.
  void ApplyTypedColor(const RGBHSL& color);
  // Numeric fields, hex field and alpha controls show the current colour.
  void ShowInFields();
  // Strip and field follow the current colour: strip texture and handle, field, cursor.
  void FollowColor();
};

}  // namespace sprint
