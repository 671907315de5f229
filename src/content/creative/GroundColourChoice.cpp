/*
 * Fills a row with quick colour buttons and a button that opens the picker's card. The picker
 * holds the one current colour: quick buttons and the level set it there, its change event moves
 * the tick, and the level reads the colour back from it. The card is built first because the row's
 * buttons and the level's two functions all refer to it. They do so through Refs, so a call after
 * the picker is gone does nothing or gives white.
 */
#include "content/creative/GroundColourChoice.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "content/creative/ColorPickerBuilder.h"
#include "level/LevelInitializer.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/UiBuilder.h"

namespace sprint {

namespace {

using ui::Anchors;

const Color kQuickColours[] = {Color::Hex(0xffffff), Color::Hex(0xf6e7c8), Color::Hex(0xffd6a5),
                               Color::Hex(0xcaffbf), Color::Hex(0x9bf6ff), Color::Hex(0xbdb2ff),
                               Color::Hex(0xffadad)};

// The tick on the quick colour that is the picker's colour.
struct QuickMarks {
  // Marks pair with kQuickColours by index, so they must be added in the order of that array.
  std::vector<Ref<Text>> marks;
  void Show(Color current) {
    auto same = [current](Color c) {
      // Half of one 8-bit step is allowed, which absorbs rounding when a colour passes through the
      // picker. A channel of 128/255 still differs from 127/255, and alpha is not compared.
      auto near = [](float x, float y) { return std::abs(x - y) < 0.5f / 255; };
      return near(c.r, current.r) && near(c.g, current.g) && near(c.b, current.b);
    };
    for (size_t i = 0; i < marks.size(); ++i)
      if (Text* mark = marks[i].get()) mark->SetText(same(kQuickColours[i]) ? "\xE2\x9C\x93" : "");
  }
};

// The picker on a card of its own with a title and Done; hidden until asked for.
ColorPickerSystem* PickerCard(GameObject* canvas, LevelInitializer& level, GameObject** cardOut) {
  const Vector2 size{kColorPickerSize.x + 40, kColorPickerSize.y + 240};
  // Top right: over the far end of the course, clear of the racers on a short screen.
  Image* card =
      ui::Panel(canvas, {{1, 1}, {1, 1}, {1, 1}, {-24, -24}, size}, ui::Palette::Panel, 40);
  card->gameObject().SetName("GroundPicker");
  Text* title =
      ui::Label(card, "Ground colour", 56, Anchors::Top(110, 20), ui::Palette::Primary, true);
  title->wrap = false;
  ColorPickerOptions options;
  options.usesAlpha = false;  // the ground is opaque; the saved colour has no alpha
  options.card = false;
  ColorPickerSystem* picker = BuildColorPicker(
      &card->gameObject(), {{0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -120}, kColorPickerSize}, options);
  // The materials are handed over here, so the level's sand materials must be in its list before
  // the panel is built.
  picker->materialsToModify = level.sandMaterials;
  GameObject* cardObject = &card->gameObject();
  ui::MakeButton(
      card, "Done", [cardObject] { cardObject->SetActive(false); }, Anchors::Bottom({420, 100}, 24),
      ui::Palette::Go)
      ->gameObject()
      .SetName("GroundPickerDone");
  // The card starts hidden, but its picker stays in use: the quick colours and the level set
  // colours through it whether the card is open or not.
  cardObject->SetActive(false);
  *cardOut = cardObject;
  return picker;
}

}  // namespace

void BuildGroundColourChoice(GameObject* row, GameObject* canvas, LevelInitializer& level) {
  GameObject* card = nullptr;
  ColorPickerSystem* picker = PickerCard(canvas, level, &card);
  Ref<ColorPickerSystem> pickerRef(picker);
  // Shared ownership keeps the marks alive after this function returns, for the picker's listener
  // and the level's function.
  auto marks = std::make_shared<QuickMarks>();

  const float width = RectOf(row)->sizeDelta().x;
  // Seven colours and the picker button make eight equal slots. A row 592 wide gives a pitch of 74
  // and a size of min(62, 80) = 62; the first button is centred at 37 and the last at 555.
  const float pitch = width / static_cast<float>(std::size(kQuickColours) + 1);
  const float size = std::min(pitch - 12, 80.f);
  auto at = [&](size_t i) {
    return Anchors::At({0, 0.5f}, {size, size}, {pitch * (static_cast<float>(i) + 0.5f), 0});
  };
  for (size_t i = 0; i < std::size(kQuickColours); ++i) {
    const Color colour = kQuickColours[i];
    Button* swatch = ui::MakeButton(
        row, "",
        [pickerRef, colour] {
          if (pickerRef) pickerRef->UpdateCurrentColorNotHSL(colour);
        },
        at(i), colour);
    swatch->gameObject().SetName("Ground" + std::to_string(i + 1));
    Text* mark = swatch->GetComponentInChildren<Text>();
    mark->color = ui::Palette::Ink;
    mark->outlineWidth = 0;
    marks->marks.emplace_back(mark);
  }
  Ref<GameObject> cardRef(card);
  ui::MakeButton(
      row, "\xE2\x80\xA2\xE2\x80\xA2\xE2\x80\xA2",
      [cardRef] {
        if (cardRef) cardRef->SetActive(!cardRef->activeSelf());
      },
      at(std::size(kQuickColours)), ui::Palette::Primary)
      ->gameObject()
      .SetName("GroundPickerButton");

  picker->onColorChanged.AddListener([marks](Color colour) { marks->Show(colour); });
  level.colorPickerSystemGround = [pickerRef, marks](Color colour) {
    if (!pickerRef) return;
    pickerRef->UpdateCurrentColorNotHSL(colour);
    // The tick is refreshed from the picker's own value, so it is right even if setting the colour
    // raised no change event.
    marks->Show(pickerRef->GetCurrentColor());
  };
  level.groundColorOfPicker = [pickerRef] {
    return pickerRef ? pickerRef->GetCurrentColor() : Color::white();
  };
}

}  // namespace sprint
