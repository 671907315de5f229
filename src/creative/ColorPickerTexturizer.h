#pragma once
// The colour picker's square field: 256 x 256 cells of the two coordinates the strip does not
// set, with a cursor on the chosen cell. A press or a drag picks the cell under the pointer
// (outside the field, the nearest cell on its edge). The field may have any size on screen:
// cell (x, y), y up from the lower-left corner, sits at x / 255 and y / 255 of its rectangle.
// The texture is written again only when the mode or the strip's value changes.
#include "creative/ColorViewMode.h"
#include "platform/Component.h"
#include "platform/Object.h"
#include "platform/render/Texture2D.h"
#include "platform/ui/PointerEvents.h"

namespace sprint {

class ColorPickerSystem;
class Image;
class RectTransform;

class ColorPickerTexturizer : public Behaviour,
                              public IPointerDownHandler,
                              public IBeginDragHandler,
                              public IDragHandler {
 public:
  TexturePtr colorPickerTexture;
  Ref<Image> colorPickerImage;
  Ref<RectTransform> colorPickerCursor;
  Ref<RectTransform> rectTransform;  // the field's rectangle
  Ref<ColorPickerSystem> colorPickerSystem;

  // Shows the field for the strip's value (nothing in mode NONE).
  void UpdatePicker(float stripValue);
  // Writes the field of the mode for its third coordinate (degrees for hue, else 0-1).
  void GenerateTexture(ColorViewMode mode, float value);
  // Picks the cell under a screen point (pixels, origin bottom-left).
  void SelectColor(Vector2 screenPosition);
  // The colour of the cell under the cursor, with the given alpha.
  RGBHSL ColorUnderCursor(uint8_t alpha) const;
  void PlaceCursor(Vector2 cell);
  // Where the colour lies on the field of the current mode.
  void PlaceCursor(const RGBHSL& color);
  Vector2 cursorCell() const { return cursorCell_; }
  int textureWrites() const { return textureWrites_; }

  void OnPointerDown(const PointerEventData& event) override { SelectColor(event.position); }
  void OnBeginDrag(const PointerEventData& event) override { SelectColor(event.position); }
  void OnDrag(const PointerEventData& event) override { SelectColor(event.position); }

 private:
  ColorViewMode mode() const;
  ColorViewMode shownMode_ = ColorViewMode::NONE;
  float shownValue_ = 0;
  Vector2 cursorCell_;
  int textureWrites_ = 0;
};

}  // namespace sprint
