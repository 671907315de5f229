#pragma once
// Builders that make a finished-looking piece of UI in one line of content code:
//   GameObject* canvas = ui::MakeCanvas("HUD");
//   Image* panel = ui::Panel(canvas, ui::Anchors::Centre({900, 700}), ui::Palette::Panel);
//   ui::Label(panel, "Paused", 72, ui::Anchors::Top(160), ui::Palette::Ink, true);
//   ui::MakeButton(panel, "Resume", [] { ... }, ui::Anchors::Bottom({560, 150}, 60));
// Sizes are in canvas units of the 1080 x 1920 reference layout.
#include <functional>
#include <string>
#include <vector>

#include "platform/math/Color.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"
#include "platform/ui/VerticalLayoutGroup.h"

namespace sprint::ui {

// Bright, friendly colours.
namespace Palette {
inline constexpr Color Panel = Color::Hex(0xFFFFFF);
inline constexpr Color Ink = Color::Hex(0x263238);
inline constexpr Color Primary = Color::Hex(0x2E9BFF);
inline constexpr Color Accent = Color::Hex(0xFFC107);
inline constexpr Color Go = Color::Hex(0x4CD964);
inline constexpr Color Danger = Color::Hex(0xFF4D5E);
inline constexpr Color Field = Color::Hex(0xECEFF4);
inline constexpr Color Dim = Color(0, 0, 0, 0.45f);
}  // namespace Palette

// Where a rectangle goes in its parent.
struct Anchors {
  Vector2 min{0.5f, 0.5f}, max{0.5f, 0.5f}, pivot{0.5f, 0.5f};
  Vector2 position;
  Vector2 size{100, 100};

  // Stretched over the parent, inset on every side.
  static Anchors Fill(float inset = 0);
  // A fixed size at the parent's centre (plus an offset).
  static Anchors Centre(Vector2 size, Vector2 offset = {});
  // A full-width strip along the top or bottom edge (inset from the sides and the edge).
  static Anchors Top(float height, float inset = 0, float sideInset = 0);
  static Anchors Bottom(Vector2 size, float margin = 0);
  // Any anchor point (0..1 of the parent) with a fixed size.
  static Anchors At(Vector2 anchor, Vector2 size, Vector2 offset = {});
  void ApplyTo(RectTransform& rect) const;
};

GameObject* MakeCanvas(const std::string& name, int sortingOrder = 0);
// A canvas in the 3D world (name tags): size in canvas units, unitsPerMetre canvas units a metre;
// it turns to face the main camera.
GameObject* MakeWorldCanvas(const std::string& name, Transform* parent, Vector2 size,
                            float unitsPerMetre = 100);
GameObject* Object(const std::string& name, GameObject* parent, const Anchors& anchors);

Image* Panel(GameObject* parent, const Anchors& anchors, Color colour = Palette::Panel,
             float radius = 40);
Image* Panel(Component* parent, const Anchors& anchors, Color colour = Palette::Panel,
             float radius = 40);
Text* Label(GameObject* parent, const std::string& text, float size,
            const Anchors& anchors = Anchors::Fill(), Color colour = Palette::Ink,
            bool bold = false);
Text* Label(Component* parent, const std::string& text, float size,
            const Anchors& anchors = Anchors::Fill(), Color colour = Palette::Ink,
            bool bold = false);
Button* MakeButton(GameObject* parent, const std::string& label, std::function<void()> onClick,
                   const Anchors& anchors = Anchors::Centre({520, 150}),
                   Color colour = Palette::Primary);
Button* MakeButton(Component* parent, const std::string& label, std::function<void()> onClick,
                   const Anchors& anchors = Anchors::Centre({520, 150}),
                   Color colour = Palette::Primary);
Toggle* MakeToggle(GameObject* parent, const std::string& label, bool isOn, const Anchors& anchors);
Slider* MakeSlider(GameObject* parent, const Anchors& anchors, float minValue = 0,
                   float maxValue = 1);
InputField* MakeInputField(GameObject* parent, const std::string& placeholder,
                           const Anchors& anchors);
Dropdown* MakeDropdown(GameObject* parent, const std::vector<std::string>& options,
                       const Anchors& anchors);
// A vertical scroll view; its content (anchored to the top, full width) is returned in content.
ScrollRect* MakeScrollView(GameObject* parent, const Anchors& anchors, GameObject** content);

}  // namespace sprint::ui
