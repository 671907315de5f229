/*
 * Paints the square field and turns pointer and keyboard input into a colour for the picker. A
 * pointer position becomes a cell in SelectColor and continues to SelectCell, where keyboard moves
 * enter directly. SelectCell places the cursor, then sends the picker the colour under it. That
 * colour is computed from shownMode_ and shownValue_, so GenerateTexture has to run for a mode
 * before its cells are picked.
 */
#include "creative/ColorPickerTexturizer.h"

#include <algorithm>

#include "creative/ColorPickerSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace sprint {

ColorViewMode ColorPickerTexturizer::mode() const {
  ColorPickerSystem* picker = colorPickerSystem.get();
  return picker ? picker->CurrentMode : ColorViewMode::NONE;
}

void ColorPickerTexturizer::UpdatePicker(float stripValue) {
  ColorViewMode m = mode();
  if (m == ColorViewMode::NONE) return;
  GenerateTexture(m, ColorViewMapping::FieldValue(m, stripValue));
}

void ColorPickerTexturizer::GenerateTexture(ColorViewMode m, float value) {
  if (m == ColorViewMode::NONE) return;
  // A repaint converts 65,536 cells, so an unchanged field is skipped. Exact comparison is enough,
  // since the same strip value gives the same float.
  if (textureWrites_ > 0 && m == shownMode_ && value == shownValue_) return;
  shownMode_ = m;
  shownValue_ = value;
  if (!colorPickerTexture)
    colorPickerTexture = std::make_shared<Texture2D>(kColorSteps, kColorSteps);
  Texture2D& texture = *colorPickerTexture;
  constexpr int kTopRow = kColorSteps - 1;
  for (int y = 0; y < kColorSteps; ++y) {
    // The cell's y runs up while the texture's rows run down, so y = 0 lands in row 255, at byte
    // 261,120, and y = 255 in row 0.
    uint8_t* row =
        texture.data() + static_cast<size_t>(kTopRow - y) * kColorSteps * 4;  // rows run down
    for (int x = 0; x < kColorSteps; ++x) {
      RGBHSL cell = ColorViewMapping::FieldColor(m, value, x, y);
      uint8_t* pixel = row + static_cast<size_t>(x) * 4;
      pixel[0] = cell.R;
      pixel[1] = cell.G;
      pixel[2] = cell.B;
      pixel[3] = 255;
    }
  }
  texture.Apply();
  ++textureWrites_;
  if (Image* image = colorPickerImage.get()) image->texture = colorPickerTexture;
}

void ColorPickerTexturizer::SelectColor(Vector2 screen) {
  RectTransform* field = rectTransform.get();
  if (!field) return;
  auto corners = field->GetWorldCorners();  // bottom-left, top-left, top-right, bottom-right
  float width = corners[2].x - corners[0].x, height = corners[2].y - corners[0].y;
  // A rectangle without area would lead to a division by zero below.
  if (width <= 0 || height <= 0) return;
  // On a field 510 pixels wide, a press 102 pixels from the left gives 0.2 and so cell 51. Points
  // outside give cells below 0 or above 255, which SelectCell clamps.
  auto cell = [](float t) { return ColorConverter::Nearest(t * (kColorSteps - 1)); };
  SelectCell({cell((screen.x - corners[0].x) / width), cell((screen.y - corners[0].y) / height)});
}

void ColorPickerTexturizer::SelectCell(Vector2 cell) {
  ColorPickerSystem* picker = colorPickerSystem.get();
  if (!picker || mode() == ColorViewMode::NONE) return;
  constexpr float kLast = kColorSteps - 1;
  PlaceCursor(Vector2{std::clamp(cell.x, 0.f, kLast), std::clamp(cell.y, 0.f, kLast)});
  // Read after PlaceCursor, because the colour comes from cursorCell_. Cells have no alpha of
  // their own, so the current one is carried over.
  picker->SetColorFromXYPicker(ColorUnderCursor(picker->currentRGBHSL.A));
}

void ColorPickerTexturizer::OnPointerDown(const PointerEventData& event) {
  Selectable::OnPointerDown(event);
  SelectColor(event.position);
}

void ColorPickerTexturizer::OnKeyboardMove(int x, int y) {
  // May step past the edge: from 250 a move right asks for 258, and SelectCell settles on 255.
  SelectCell({cursorCell_.x + static_cast<float>(x * kKeyboardStep),
              cursorCell_.y + static_cast<float>(y * kKeyboardStep)});
}

void ColorPickerTexturizer::LateUpdate() {
  Selectable::LateUpdate();
  if (Graphic* ring = focusRing.get()) ring->SetEnabled(hasKeyboardFocus());
}

RGBHSL ColorPickerTexturizer::ColorUnderCursor(uint8_t alpha) const {
  // Uses the mode and value last painted, so the colour matches the cell on show.
  RGBHSL color = ColorViewMapping::FieldColor(
      shownMode_, shownValue_, static_cast<int>(cursorCell_.x), static_cast<int>(cursorCell_.y));
  color.A = alpha;
  return color;
}

void ColorPickerTexturizer::PlaceCursor(Vector2 cell) {
  cursorCell_ = cell;
  if (RectTransform* cursor = colorPickerCursor.get()) {
    // Anchors are fractions of the parent, so the cursor keeps its cell when the field is resized:
    // cell 51 sits at 0.2.
    Vector2 anchor{cell.x / (kColorSteps - 1), cell.y / (kColorSteps - 1)};
    cursor->SetAnchors(anchor, anchor);
    cursor->SetAnchoredPosition({0, 0});
  }
}

void ColorPickerTexturizer::PlaceCursor(const RGBHSL& color) {
  PlaceCursor(ColorViewMapping::FieldCell(mode(), color));
}

}  // namespace sprint
