#pragma once
// The colour picker's square field: 256 x 256 cells of the two coordinates the strip does not
// set, with a cursor on the chosen cell. A press or a drag picks the cell under the pointer
// (outside the field, the nearest cell on its edge); with the keyboard's focus, the arrow keys
// move the cursor 8 cells at a time. The field may have any size on screen: cell (x, y), y up
// from the lower-left corner, sits at x / 255 and y / 255 of its rectangle. The texture is
// written again only when the mode or the strip's value changes.
#include "creative/ColorViewMode.h"
#include "platform/render/Texture2D.h"
#include "platform/scene/Object.h"
#include "platform/ui/PointerEvents.h"
#include "platform/ui/Selectable.h"

namespace sprint {

class ColorPickerSystem;
class Image;
class RectTransform;

class ColorPickerTexturizer : public Selectable,
                              public IBeginDragHandler,
                              public IDragHandler,
                              public IKeyboardMoveHandler {
 public:
  static constexpr int kKeyboardStep = 8;  // cells an arrow key moves the cursor

  TexturePtr colorPickerTexture;
  Ref<Image> colorPickerImage;
  Ref<RectTransform> colorPickerCursor;
  Ref<RectTransform> rectTransform;  // the field's rectangle
  Ref<ColorPickerSystem> colorPickerSystem;
  Ref<Graphic> focusRing;  // shown while the keyboard's focus is on the field

  // Shows the field for the strip's value (nothing in mode NONE).
  void UpdatePicker(float stripValue);
  // Writes the field of the mode for its third coordinate (degrees for hue, else 0-1).
  void GenerateTexture(ColorViewMode mode, float value);
  // Picks the cell under a screen point (pixels, origin bottom-left).
  void SelectColor(Vector2 screenPosition);
  // Picks a cell (clamped to the field).
  void SelectCell(Vector2 cell);
  // The colour of the cell under the cursor, with the given alpha.
  RGBHSL ColorUnderCursor(uint8_t alpha) const;
  void PlaceCursor(Vector2 cell);
  // Where the colour lies on the field of the current mode.
  void PlaceCursor(const RGBHSL& color);
  Vector2 cursorCell() const { return cursorCell_; }
  int textureWrites() const { return textureWrites_; }

  void OnPointerDown(const PointerEventData& event) override;
  void OnBeginDrag(const PointerEventData& event) override { SelectColor(event.position); }
  void OnDrag(const PointerEventData& event) override { SelectColor(event.position); }
  void OnKeyboardMove(int x, int y) override;
  void LateUpdate() override;

 private:
  ColorViewMode mode() const;
  ColorViewMode shownMode_ = ColorViewMode::NONE;
  float shownValue_ = 0;
  Vector2 cursorCell_;
  int textureWrites_ = 0;
};

}  // namespace sprint
