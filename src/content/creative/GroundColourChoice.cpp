#include "content/creative/GroundColourChoice.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "level/LevelInitializer.h"
#include "platform/GameObject.h"
#include "platform/ui/UiBuilder.h"

namespace sprint {

namespace {

struct GroundChoice {
  Color current = Color::white();
  std::vector<Ref<Text>> marks;  // the tick on each swatch
  std::vector<Color> colours;
  std::vector<MaterialPtr> ground;

  void Apply(Color colour) {
    current = colour.WithAlpha(1);
    for (const MaterialPtr& material : ground)
      if (material) material->SetColor(current);
    for (size_t i = 0; i < marks.size(); ++i)
      if (Text* mark = marks[i].get())
        mark->SetText(Same(colours[i], current) ? "\xE2\x9C\x93" : "");
  }
  static bool Same(Color a, Color b) {
    auto near = [](float x, float y) { return x - y < 0.5f / 255 && y - x < 0.5f / 255; };
    return near(a.r, b.r) && near(a.g, b.g) && near(a.b, b.b);
  }
};

}  // namespace

void BuildGroundColourChoice(GameObject* row, LevelInitializer& level, Vector2 span) {
  auto choice = std::make_shared<GroundChoice>();
  choice->ground = level.sandMaterials;
  choice->colours = {Color::Hex(0xffffff), Color::Hex(0xf6e7c8), Color::Hex(0xffd6a5),
                     Color::Hex(0xcaffbf), Color::Hex(0x9bf6ff), Color::Hex(0xbdb2ff),
                     Color::Hex(0xffadad), Color::Hex(0x5c677d)};
  const float pitch = span.y / static_cast<float>(choice->colours.size());
  const float size = std::min(pitch - 12, 80.f);
  for (size_t i = 0; i < choice->colours.size(); ++i) {
    const Color colour = choice->colours[i];
    Button* swatch = ui::MakeButton(
        row, "", [choice, colour] { choice->Apply(colour); },
        ui::Anchors::At({0, 0.5f}, {size, size},
                        {span.x + pitch * (static_cast<float>(i) + 0.5f), 0}),
        colour);
    swatch->gameObject().SetName("Ground" + std::to_string(i + 1));
    Text* mark = swatch->GetComponentInChildren<Text>();
    mark->color = ui::Palette::Ink;
    mark->outlineWidth = 0;
    choice->marks.emplace_back(mark);
  }
  level.colorPickerSystemGround = [choice](Color colour) { choice->Apply(colour); };
  level.groundColorOfPicker = [choice] { return choice->current; };
}

}  // namespace sprint
