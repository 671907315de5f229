#pragma once
// The colour picker as a finished piece of interface, for any panel that needs a colour:
//   ColorPickerSystem* picker = BuildColorPicker(card, ui::Anchors::Centre(kColorPickerSize));
//   picker->materialsToModify.push_back(groundMaterial);
//   picker->UpdateCurrentColorNotHSL(savedColour);
//   picker->onColorChanged.AddListener([](Color c) { ... });
//   Color chosen = picker->GetCurrentColor();
// Laid out for kColorPickerSize canvas units; anchors of another size scale it to fit (keeping
// its proportions). The field is on the left with the strip under it, the preview and the six
// numeric fields on the right, the hex field and alpha along the bottom. Tab walks the fields.
#include "creative/ColorPickerSystem.h"
#include "platform/ui/UiBuilder.h"

namespace sprint {

inline constexpr Vector2 kColorPickerSize{960, 804};

struct ColorPickerOptions {
  bool usesAlpha = true;
  bool card = true;  // on a rounded white card of its own
  Color initial = Color::white();
  ColorViewMode mode = ColorViewMode::Hue;
};

ColorPickerSystem* BuildColorPicker(GameObject* parent, const ui::Anchors& anchors,
                                    const ColorPickerOptions& options = {});

}  // namespace sprint
