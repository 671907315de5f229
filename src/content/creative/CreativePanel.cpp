/*
 * Lays out the creative card from small row helpers and ties each control to an operation of the
 * LevelInitializer. Controls are stored in the level's fields, and most callbacks pass no value,
 * or only a racer's id, so the level has to work from those stored controls. The callbacks hold
 * the level by reference, so it must outlive the panel. Rows are placed by distance from the top
 * of the card, the footer by distance from its bottom. The lists of racer controls are appended
 * to, so the panel is to be built once for a level.
 */
#include "content/creative/CreativePanel.h"

#include <memory>
#include <string>
#include <vector>

#include "content/creative/GroundColourChoice.h"
#include "content/game/HudStyle.h"
#include "content/racers/RacerSkins.h"
#include "level/LevelInitializer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/ui/UiBuilder.h"
#include "progress/SavedKeys.h"

namespace sprint {

namespace {

using ui::Anchors;
namespace Palette = ui::Palette;

constexpr float kPanelWidth = 640;
constexpr float kRowHeight = 96;
// Rows are 96 high, so a pitch of 112 leaves a gap of 16 between neighbours.
constexpr float kRowPitch = 112;
constexpr float kInner = kPanelWidth - 48;  // row width inside the card's margins
constexpr float kLabelWidth = 200;
const Color kCard = Color(1, 1, 1, 0.94f);

// A row of the card, its top `y` below the top of its parent.
GameObject* Row(GameObject* parent, const std::string& name, float y, float height = kRowHeight) {
  return ui::Object(name, parent, {{0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -y}, {kInner, height}});
}

Text* RowLabel(GameObject* row, const std::string& text, float width = kLabelWidth) {
  // The offset is that of the label's centre, so half the width puts its left edge on the row's
  // left edge. The other controls placed with Anchors::At follow the same arithmetic.
  Text* label =
      ui::Label(row, text, 40, Anchors::At({0, 0.5f}, {width, kRowHeight}, {width / 2, 0}),
                Palette::Ink, true);
  label->alignment = TextAnchor::MiddleLeft;
  label->bestFit = true;
  return label;
}

InputField* Field(GameObject* row, const std::string& name, Anchors anchors,
                  InputField::ContentType type, int characterLimit) {
  InputField* field = ui::MakeInputField(row, "", anchors);
  field->gameObject().SetName(name);
  field->contentType = type;
  field->characterLimit = characterLimit;
  return field;
}

Dropdown* List(GameObject* row, const std::string& name, const std::vector<std::string>& options,
               Anchors anchors) {
  Dropdown* list = ui::MakeDropdown(row, options, anchors);
  list->gameObject().SetName(name);
  list->itemHeight = 80;
  return list;
}

// "Level" or "Racers": − [number] +, the field applied when its edit ends or a step is pressed.
InputField* NumberRow(GameObject* card, const std::string& name, const std::string& word, float y,
                      int characterLimit, std::function<void()> apply) {
  GameObject* row = Row(card, name + "Row", y);
  RowLabel(row, word);
  const float stepSize = kRowHeight;
  // With kInner at 592 the field is 592 - 200 - 192 - 24 = 176 wide. From the left that gives the
  // label 0 to 200, minus 200 to 296, the field 308 to 484 and plus 496 to 592, with 12 free on
  // each side of the field.
  const float fieldWidth = kInner - kLabelWidth - 2 * stepSize - 24;
  InputField* field = Field(row, name + "Field",
                            Anchors::At({0, 0.5f}, {fieldWidth, kRowHeight},
                                        {kLabelWidth + stepSize + 12 + fieldWidth / 2, 0}),
                            InputField::ContentType::IntegerNumber, characterLimit);
  field->onEndEdit.AddListener([apply](const std::string&) { apply(); });
  Ref<InputField> ref(field);
  // Both buttons share this step. The new number is written without notification and apply is then
  // called directly, so the change is applied by one explicit call. The Ref is tested first
  // because the buttons' callbacks may be kept longer than the field.
  auto step = [ref, apply](int by) {
    if (!ref) return;
    int now = 0;
    try {
      // std::stoi throws on text without a leading number and also on one too large for an int. In
      // both cases now stays 0, so plus writes 1 and minus writes -1. No range is checked here;
      // that is left to apply.
      now = std::stoi(ref->text());
    } catch (...) {  // an empty or cleared field steps from zero; the operation corrects it
    }
    ref->SetTextWithoutNotify(std::to_string(now + by));
    apply();
  };
  ui::MakeButton(
      row, "\xE2\x88\x92", [step] { step(-1); },
      Anchors::At({0, 0.5f}, {stepSize, kRowHeight}, {kLabelWidth + stepSize / 2, 0}),
      Palette::Primary)
      ->gameObject()
      .SetName(name + "Down");
  ui::MakeButton(
      row, "+", [step] { step(+1); },
      Anchors::At({1, 0.5f}, {stepSize, kRowHeight}, {-stepSize / 2, 0}), Palette::Primary)
      ->gameObject()
      .SetName(name + "Up");
  return field;
}

std::vector<std::string> SkinNames() {
  std::vector<std::string> names;
  // Names are taken in the order of RacerSkins(), so an index chosen in a skin dropdown is also
  // the index of that skin.
  for (const RacerSkin& skin : RacerSkins()) names.push_back(skin.name);
  return names;
}

// One row per racer: who it is, its name (the player's racer shows the profile's name) and skin.
void RacerRows(GameObject* card, LevelInitializer& level, float y) {
  const std::vector<std::string> skins = SkinNames();
  const float nameWidth = 250;
  // 592 - 70 - 250 - 24 = 248: the badge takes 0 to 70, the name 82 to 332 and the skin list 344
  // to 592, with gaps of 12.
  const float skinWidth = kInner - 70 - nameWidth - 24;
  for (int id = 0; id < LevelInitializer::kRacers; ++id) {
    GameObject* row = Row(card, "Racer" + std::to_string(id + 1) + "Row", y + id * kRowPitch);
    Image* badge = ui::Panel(row, Anchors::At({0, 0.5f}, {70, 70}, {35, 0}),
                             id == 0 ? Palette::Accent : Palette::Primary, 35);
    badge->shadow = false;
    ui::Label(badge, std::to_string(id + 1), 40, Anchors::Fill(), Color::white(), true);
    Anchors nameAt = Anchors::At({0, 0.5f}, {nameWidth, kRowHeight}, {82 + nameWidth / 2, 0});
    // Id 0 is the player. The saved name is read once, while the panel is built, and shown as
    // plain text with no field to edit it.
    if (id == 0) {
      Image* you = ui::Panel(row, nameAt, Palette::Field, kRowHeight * 0.25f);
      you->shadow = false;
      Text* name = ui::Label(you, SavedKeys::Name.Get(), 38, Anchors::Fill(20), Palette::Ink, true);
      name->alignment = TextAnchor::MiddleLeft;
      name->bestFit = true;
      name->wrap = false;
    } else {
      InputField* name = Field(row, "Racer" + std::to_string(id + 1) + "Name", nameAt,
                               InputField::ContentType::Standard,
                               static_cast<int>(SavedKeys::kNameCharacterLimit));
      name->onEndEdit.AddListener([&level, id](const std::string&) { level.UpdatePlayerName(id); });
      // The player's row adds no field here, so this list runs one behind the ids: racer id 2 has
      // its name field at index 1 but its dropdown and row at index 2. The callbacks therefore
      // pass the id, not a list index. Giving the player a field would shift the list.
      level.nameInputfields.push_back(name);
    }
    Dropdown* skin = List(row, "Racer" + std::to_string(id + 1) + "Skin", skins,
                          Anchors::At({1, 0.5f}, {skinWidth, kRowHeight}, {-skinWidth / 2, 0}));
    skin->onValueChanged.AddListener([&level, id](int) { level.UpdateSkin(id); });
    level.skinDropdowns.push_back(skin);
    level.playerEditors.push_back(row);
  }
}

// Save, Restore (the last saved composition), Start, a line for corrections and the key hint.
void Footer(GameObject* card, LevelInitializer& level) {
  Text* notice = ui::Label(card, "", 32, {{0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 330}, {kInner, 84}},
                           Palette::Danger, true);
  notice->gameObject().SetName("CreativeNotice");
  notice->bestFit = true;
  Ref<Text> noticeRef(notice);
  // The level keeps this callback, so the notice is reached through a Ref and a message is dropped
  // once the text is gone. Corrections and the Save message share the one line, and each sets its
  // own colour first because the other may have left a different one.
  level.onCreativeInputCorrected = [noticeRef](const std::string& why) {
    if (!noticeRef) return;
    noticeRef->color = Palette::Danger;
    noticeRef->SetText(why);
  };
  // Half is (592 - 20) / 2 = 286. Centred at -153 and 153, the two buttons cover -296 to -10 and
  // 10 to 296, the full row width with 20 between them.
  const float half = (kInner - 20) / 2;
  ui::MakeButton(
      card, "Save",
      [&level, noticeRef] {
        // Saving comes before the test of the notice, so the preferences are stored even when
        // there is no text left to confirm it.
        level.SaveCreativePreferences();
        if (!noticeRef) return;
        noticeRef->color = Color::Hex(0x2e9d4f);
        noticeRef->SetText("Saved: creative mode opens on this race next time");
      },
      Anchors::At({0.5f, 0}, {half, 110}, {-half / 2 - 10, 250}), Palette::Primary)
      ->gameObject()
      .SetName("SaveButton");
  ui::MakeButton(
      card, "Restore", [&level] { level.ResetCreativePreferences(); },
      Anchors::At({0.5f, 0}, {half, 110}, {half / 2 + 10, 250}), Color::Hex(0x90a4ae))
      ->gameObject()
      .SetName("RestoreButton");
  ui::MakeButton(
      card, "Start race", [&level] { level.PostPonedAwake(); },
      Anchors::At({0.5f, 0}, {kInner, 130}, {0, 110}), Palette::Go)
      ->gameObject()
      .SetName("StartRaceButton");
  Text* hint =
      ui::Label(card, "H hides the panel  \xC2\xB7  Tab moves  \xC2\xB7  Return presses", 28,
                Anchors::At({0.5f, 0}, {kInner, 50}, {0, 30}), Palette::Ink.WithAlpha(0.6f));
  hint->wrap = false;
  hint->bestFit = true;
}

}  // namespace

GameObject* BuildCreativePanel(LevelInitializer& level) {
  GameObject* canvas = ui::MakeCanvas("CreativeCanvas", 20);
  // Down the left side, over the scene, from top to bottom of a portrait screen (the set-up
  // shrinks it on a shorter one).
  Image* card =
      ui::Panel(canvas, {{0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {24, 0}, {kPanelWidth, 1872}}, kCard, 36);
  card->gameObject().SetName("CreativePanel");
  GameObject* inner = &card->gameObject();
  Text* title = Headline(inner, "Creative mode", 64, Anchors::Top(100, 24), Palette::Primary);
  title->bestFit = true;

  level.levelInputField =
      NumberRow(inner, "Level", "Level", 140, 6, [&level] { level.InitLevelWithInputField(); });
  level.playerInputField = NumberRow(inner, "Racers", "Racers", 140 + kRowPitch, 1,
                                     [&level] { level.ModifyAmountPlayers(); });
  GameObject* placeRow = Row(inner, "PlaceRow", 140 + 2 * kRowPitch);
  RowLabel(placeRow, "Your place", 260);
  // The label is 260 wide and the list takes 592 - 280 = 312 from the right edge, which leaves 20
  // between them.
  const float placeWidth = kInner - 280;
  Dropdown* place =
      List(placeRow, "PlaceDropdown", {"1 (left)", "2", "3 (middle)", "4", "5 (right)"},
           Anchors::At({1, 0.5f}, {placeWidth, kRowHeight}, {-placeWidth / 2, 0}));
  // The new index is ignored since the operation takes no argument. It depends on
  // playerPositionDropdown, stored just below, so both lines belong together.
  place->onValueChanged.AddListener([&level](int) { level.UpdatePlayerPositionWithDropdown(); });
  level.playerPositionDropdown = place;

  const float racersTop = 140 + 3 * kRowPitch + 20;
  Text* heading = ui::Label(inner, "Racers: name and skin", 34,
                            {{0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -racersTop}, {kInner, 50}},
                            Palette::Ink.WithAlpha(0.7f), true);
  heading->alignment = TextAnchor::MiddleLeft;
  RacerRows(inner, level, racersTop + 60);

  // The ground section moves down with the number of racers. With five, racersTop is 496, the rows
  // start at 556 and groundTop is 556 + 560 + 10 = 1126, so the colour row ends at 1282. The
  // footer's highest line reaches 414 above the bottom of the 1872 high card, that is 1458 from
  // the top; further rows have to fit in between.
  const float groundTop = racersTop + 60 + LevelInitializer::kRacers * kRowPitch + 10;
  Text* ground = ui::Label(inner, "Ground colour", 34,
                           {{0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -groundTop}, {kInner, 50}},
                           Palette::Ink.WithAlpha(0.7f), true);
  ground->alignment = TextAnchor::MiddleLeft;
  GameObject* groundRow = Row(inner, "GroundRow", groundTop + 60);
  // The canvas goes along with the row because the picker's card hangs on the canvas itself,
  // beside this card and not inside it.
  BuildGroundColourChoice(groundRow, canvas, level);
  Footer(inner, level);
  level.creativePanel = canvas;
  return canvas;
}

}  // namespace sprint
