/*
 * Builds the menu's start screen in code: a full-screen panel with the level bar, name field,
 * model arrows, side buttons, play button and settings cog. Each builder hangs its widgets on that
 * panel and stores the ones the manager needs in MainMenuManager's fields; presses travel back
 * through lambdas that call the manager. Those lambdas hold the manager by reference, so it has to
 * outlive the widgets. The manager's characters must be filled before the panel is built, because
 * the skin button takes its face from them. RoundButton is shared with the record panel's builder.
 */
#include <functional>
#include <string>

#include "content/game/HudStyle.h"
#include "content/game/LocalisedLabel.h"
#include "content/menu/MenuArtQueue.h"
#include "content/menu/MenuBuild.h"
#include "content/menu/MenuLanguage.h"
#include "menus/MainMenuManager.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "progress/SavedKeys.h"
#include "racers/MainMenuCharacter.h"
#include "sound/SoundManager.h"

namespace sprint {

using ui::Anchors;
namespace Palette = ui::Palette;

namespace {

void BuildLevelBar(GameObject* panel, MainMenuManager& menu) {
  GameObject* bar =
      ui::Object("LevelProgress", panel, Anchors::At({0.5f, 1}, {640, 150}, {0, -215}));
  menu.sliderMonet = bar;
  Text* title = Headline(bar, "", 44, Anchors::At({0.5f, 1}, {400, 56}, {0, -20}));
  Localise(title, kLevelText);
  Slider* slider = ui::MakeSlider(bar, Anchors::At({0.5f, 0}, {420, 44}, {0, 42}), 0, 1);
  slider->gameObject().SetName("LevelSlider");
  // The slider only displays progress from 0 to 1; left interactable, it could be dragged by the
  // player.
  slider->interactable = false;
  menu.levelProgressionSliderMonet = slider;
  // A corner radius of 46 is half the 92 side, which turns the panel into a circle. With centres
  // at -262 and 262 the inner edges lie at -216 and 216, 6 units clear of the slider's ends at
  // -210 and 210.
  auto groupDot = [&](const char* name, float x, Color colour) {
    Image* dot = ui::Panel(bar, Anchors::At({0.5f, 0}, {92, 92}, {x, 42}), colour, 46);
    dot->gameObject().SetName(name);
    return Headline(&dot->gameObject(), "1", 50, Anchors::Fill());
  };
  menu.currentGlobalLevelTextMonet = groupDot("CurrentGroup", -262, Palette::Primary);
  menu.nextGlobalLevelTextMonet = groupDot("NextGroup", 262, Color::Hex(0xb0bec5));
  // The group's other levels and its bonus level over the bar's quarters.
  for (int stop = 1; stop <= 3; ++stop) {
    // The slider is 420 wide and centred, so it starts at -210, and stops 1, 2 and 3 land at -105,
    // 0 and 105. A change of the slider's width has to be repeated here.
    float x = -210 + 420 * 0.25f * static_cast<float>(stop);
    Text* label = Headline(bar, "", 34, Anchors::At({0.5f, 0}, {90, 44}, {x, 92}));
    label->gameObject().SetName("LevelStop" + std::to_string(stop));
    // Pushed in stop order, so index 0 is the label at the first quarter.
    menu.levelStopTexts.push_back(label);
  }
}

void BuildNameField(GameObject* panel, MainMenuManager& menu) {
  InputField* field = ui::MakeInputField(panel, "", Anchors::At({0.5f, 1}, {600, 112}, {0, -405}));
  field->gameObject().SetName("NameField");
  // The limit comes from the saved name's own constant, so typing and storage share one length.
  field->characterLimit = static_cast<int>(SavedKeys::kNameCharacterLimit);
  if (Image* back = field->GetComponent<Image>()) back->color = Color(1, 1, 1, 0.92f);
  if (field->textComponent) {
    field->textComponent->fontSize = 60;
    field->textComponent->fontStyle = Font::Style::Bold;
    field->textComponent->alignment = TextAnchor::MiddleCenter;
  }
  // A pencil mark says the name can be changed.
  Text* pencil = ui::Label(field, "\xE2\x9C\x8E", 52, Anchors::At({1, 0.5f}, {80, 80}, {-50, 0}),
                           Color::Hex(0x90a4ae));
  pencil->raycastTarget = false;
  // Runs when editing ends, not on each keystroke. The text argument is ignored, as the manager is
  // handed the field itself.
  field->onEndEdit.AddListener(
      [&menu, field](const std::string&) { menu.OnPlayerNameUpdate(*field); });
  menu.nameField = field;
}

void BuildModelArrows(GameObject* panel, MainMenuManager& menu) {
  // The arrow's x is measured from the screen edge named by anchorX, so its sign flips with the
  // side: 100 from the left edge, -100 from the right. At 130 wide, each arrow keeps 35 units of
  // margin.
  auto arrow = [&](const char* name, const char* glyph, float anchorX, float x, bool isRight) {
    Button* button = ui::MakeButton(
        panel, glyph,
        [&menu, isRight] {
          menu.OnButtonPushed();
          menu.SwitchOwnedCharacterModel(isRight);
        },
        Anchors::At({anchorX, 0.5f}, {130, 150}, {x, 150}), Color(1, 1, 1, 0.9f));
    button->gameObject().SetName(name);
    if (Text* label = button->GetComponentInChildren<Text>()) label->color = Palette::Primary;
  };
  Text* number = Headline(panel, "", 40, Anchors::At({0.5f, 0.5f}, {300, 60}, {0, -330}));
  number->gameObject().SetName("ModelNumber");
  menu.modelNumberText = number;
  arrow("LeftButton", "\xE2\x97\x80", 0, 100, false);
  arrow("RightButton", "\xE2\x96\xB6", 1, -100, true);
}

// The skin button shows a racer's face, the gift a ribboned box, the wheel its coloured slices.
void PaintGift(GameObject* button) {
  // The box spans y -46 to 26 and the lid 19 to 45, so they overlap by 7 units and leave no gap.
  // None of the parts is a raycast target, which leaves the press to the button beneath.
  Image* box = ui::Panel(button, Anchors::Centre({92, 72}, {0, -10}), Color::Hex(0xff5a5f), 10);
  box->raycastTarget = false;
  ui::Panel(button, Anchors::Centre({106, 26}, {0, 32}), Color::Hex(0xff7b7f), 8)->raycastTarget =
      false;
  ui::Panel(button, Anchors::Centre({20, 100}, {0, 2}), Color::Hex(0xffd54f), 4)->raycastTarget =
      false;
}

void PaintWheel(GameObject* button) {
  const Color slices[] = {Color::Hex(0xff5a5f), Color::Hex(0xffc93c), Color::Hex(0x3fa7ff),
                          Color::Hex(0x4cd964)};
  Image* rim = ui::Panel(button, Anchors::Centre({112, 112}), Color::white(), 56);
  rim->raycastTarget = false;
  for (int i = 0; i < 4; ++i) {
    // The low bit of i picks the column and i < 2 the upper row: slice 0 is at (-24, 24), slice 3
    // at (24, -24). Slices of 46 placed 48 apart leave a 2 unit white line between them.
    float x = i % 2 ? 24.f : -24.f, y = i < 2 ? 24.f : -24.f;
    Image* slice = ui::Panel(button, Anchors::Centre({46, 46}, {x, y}), slices[i], 10);
    slice->raycastTarget = false;
    slice->shadow = false;
  }
  ui::Panel(button, Anchors::Centre({30, 30}), Color::white(), 15)->raycastTarget = false;
}

void PaintFace(GameObject* button, MainMenuManager& menu) {
  // The third skin: the first one a new player does not own yet.
  constexpr size_t kShownSkin = 2;
  Image* face = ui::Panel(button, Anchors::Centre({132, 132}), Color::white(), 0);
  face->gameObject().SetName("SkinButtonFace");
  face->raycastTarget = false;
  face->shadow = false;
  face->preserveAspect = true;
  // The size is tested before the index, and an empty slot or a model without MainMenuCharacter is
  // passed over, so with fewer than three skins the face simply gets no texture.
  if (kShownSkin < menu.characters.size() && menu.characters[kShownSkin])
    if (auto* model = menu.characters[kShownSkin]->GetComponent<MainMenuCharacter>())
      face->texture = model->GetSprite();
  // The start screen shows it from its first frame.
  if (MenuArtQueue* art = MenuArt()) art->PaintNow(face->texture.get());
}

// A round side button with its word under it (a string id; negative: the menu's own word for
// creative mode); the left column at x 0, the right one at x 1.
GameObject* SideButton(GameObject* panel, const char* name, float side, float y, Color colour,
                       int captionId, std::function<void()> onClick) {
  // The offset points inwards from whichever edge the button is anchored to. A centre 118 from the
  // edge leaves 30 units beside the 176 wide button and 16 beside its 204 wide caption.
  Button* button = RoundButton(
      panel, name, Anchors::At({side, 0.5f}, {176, 176}, {side > 0 ? -118.f : 118.f, y}), colour,
      std::move(onClick));
  // No wider than the screen's margin lets it be: a long caption takes two lines, then shrinks,
  // instead of leaving the screen.
  Text* word = Headline(&button->gameObject(), "", 34, Anchors::At({0.5f, 0}, {204, 72}, {0, -38}));
  word->bestFit = true;
  word->wrap = true;
  word->lineSpacing = 0.9f;
  // Zero counts as a valid string id; only a negative one selects the creative word.
  if (captionId >= 0)
    Localise(word, captionId);
  else
    LocaliseMenuWord(word, MenuTextId::Creative);
  return &button->gameObject();
}

void BuildSideButtons(GameObject* panel, MainMenuManager& menu) {
  // Each of the three pop-up buttons reports OnPopupOpened before it opens its menu, and hands the
  // manager both the button and its badge.
  GameObject* skins =
      SideButton(panel, "SkinButton", 0, -120, Palette::Primary, kSkinsText, [&menu] {
        menu.OnPopupOpened();
        menu.OpenSkinMenu(true);
      });
  PaintFace(skins, menu);
  menu.skinButton = skins;
  menu.notificationSkins = Badge(skins, "SkinBadge");

  GameObject* daily =
      SideButton(panel, "DailyButton", 0, -360, Color::Hex(0xff8fa3), kDailyText, [&menu] {
        menu.OnPopupOpened();
        menu.OpenDailyMenu(true);
      });
  PaintGift(daily);
  menu.dailyButton = daily;
  menu.notificationDaily = Badge(daily, "DailyBadge");

  GameObject* wheel =
      SideButton(panel, "WheelButton", 1, -120, Color::Hex(0x8e6cff), kWheelText, [&menu] {
        menu.OnPopupOpened();
        menu.OpenWheelMenu(true);
      });
  PaintWheel(wheel);
  menu.wheelButton = wheel;
  menu.notificationWheel = Badge(wheel, "WheelBadge");

  // Creative starts play instead of opening a pop-up, so it reports a plain button push. It has no
  // badge, and no reference to it is stored in the manager.
  GameObject* creative =
      SideButton(panel, "CreativeButton", 1, -360, Color::Hex(0x2ec4b6), -1, [&menu] {
        menu.OnButtonPushed();
        menu.OnSecondStartButtonClicked();
      });
  Headline(creative, "\xE2\x9C\xA6", 90, Anchors::Fill())->raycastTarget = false;
}

void BuildPlay(GameObject* panel, MainMenuManager& menu) {
  Text* tagline = Headline(panel, "", 46, Anchors::At({0.5f, 0}, {640, 70}, {0, 415}));
  tagline->bestFit = true;
  Localise(tagline, kTaglineText);
  Button* play = TextButton(
      panel, kStartText,
      [&menu] {
        menu.OnButtonPushed();
        menu.OnStartButtonClicked();
      },
      Anchors::At({0.5f, 0}, {660, 200}, {0, 270}), Palette::Go);
  play->gameObject().SetName("PlayButton");
  menu.playButton = play;
  // A radius of 100 is half the button's 200 height, which gives the 660 wide button fully round
  // ends.
  if (Image* image = play->GetComponent<Image>()) {
    image->cornerRadius = 100;
    image->gradient = true;
    image->gradientBottom = Color::Hex(0x2fb84f);
  }
  // TextButton creates the label itself, so its style is changed afterwards through the child
  // component.
  if (Text* word = play->GetComponentInChildren<Text>()) {
    word->fontSize = 96;
    word->outlineWidth = 6;
    word->outlineColor = Color(0.05f, 0.3f, 0.12f, 0.8f);
    word->color = Color::white();
    word->bestFit = true;
  }
}

}  // namespace

// The radius is taken from the width alone, so the button is a circle only when the anchors give a
// square size, as with 176 by 176 for the side buttons.
Button* RoundButton(GameObject* parent, const char* name, const Anchors& anchors, Color colour,
                    std::function<void()> onClick) {
  Button* button = ui::MakeButton(parent, "", std::move(onClick), anchors, colour);
  button->gameObject().SetName(name);
  if (Image* image = button->GetComponent<Image>()) {
    image->cornerRadius = anchors.size.x / 2;
    image->gradient = true;
    image->gradientBottom = colour * 0.8f;
    // Alpha is set after the darkening, so the lower edge is opaque whatever the colour's own
    // alpha; the settings cog passes 0.92.
    image->gradientBottom.a = 1;
  }
  return button;
}

// The dot sits 20 units in from the button's top right corner on both axes. It is returned active,
// and hiding it is up to whoever holds the returned object.
GameObject* Badge(GameObject* button, const char* name) {
  Image* dot = ui::Panel(button, Anchors::At({1, 1}, {58, 58}, {-20, -20}), Palette::Danger, 29);
  dot->gameObject().SetName(name);
  dot->raycastTarget = false;
  Headline(&dot->gameObject(), "!", 42, Anchors::Fill())->raycastTarget = false;
  return &dot->gameObject();
}

void BuildMenuMainPanel(GameObject* canvas, MainMenuManager& menu) {
  GameObject* panel = ui::Object("MainMenuPanel", canvas, Anchors::Fill());
  // BuildMenuRecordPanel looks this field up to place its round button and leaves the button out
  // when it is empty, so this builder has to run first.
  menu.mainMenuPanel = &panel->transform();
  BuildLevelBar(panel, menu);
  BuildNameField(panel, menu);
  BuildModelArrows(panel, menu);
  BuildSideButtons(panel, menu);
  BuildPlay(panel, menu);
  Button* cog = RoundButton(panel, "SettingsButton", Anchors::At({0, 1}, {124, 124}, {96, -110}),
                            Color(1, 1, 1, 0.92f), [&menu] {
                              menu.OnPopupOpened();
                              menu.OpenConfigurationMenu(true);
                            });
  Text* gear = ui::Label(cog, "\xE2\x9A\x99", 86, Anchors::Fill(), Color::Hex(0x546e7a), true);
  gear->raycastTarget = false;
}

}  // namespace sprint
