/*
 * Builds the settings pop-up once, fills it with rows and leaves it hidden. The row builders share
 * one pattern: a translated word on the left, a control on the right whose starting value comes
 * from the saved settings, and a listener added after that value is set. The listeners send a
 * change to the menu manager, the sound manager or straight to the saved keys. BuildMenuSettings
 * places the rows by fixed heights and stores in the menu manager the objects it works with later.
 */
#include <algorithm>

#include "content/game/HudStyle.h"
#include "content/game/LocalisedLabel.h"
#include "content/game/ScreenShakeButton.h"
#include "content/menu/MenuBuild.h"
#include "content/menu/MenuLanguage.h"
#include "menus/MainMenuManager.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "progress/SavedKeys.h"
#include "sound/SoundManager.h"

namespace sprint {

using ui::Anchors;
namespace Palette = ui::Palette;

namespace {

constexpr float kRowWidth = 700;

// A row of the settings card: a word on the left, its control on the right.
GameObject* Row(GameObject* card, const char* name, float y) {
  // Anchored to the top centre of the card, so y is negative and counts downwards. Rows are 110
  // tall; a step of 120, as from -250 to -370, leaves a gap of 10.
  return ui::Object(name, card, Anchors::At({0.5f, 1}, {kRowWidth, 110}, {0, y}));
}

Text* RowLabel(GameObject* row, const std::string& text) {
  Text* label = ui::Label(row, text, 48, Anchors::Fill(), Palette::Ink, true);
  label->alignment = TextAnchor::MiddleLeft;
  label->bestFit = true;
  // Ends the word 240 short of the right edge. A row toggle is 220 wide and set in by half of
  // that, so 20 units stay free between the two.
  RectOf(label)->SetOffsets({0, 0}, {-240, 0});
  return label;
}

// A toggle whose own label stays empty: the row's word says what it switches.
Toggle* RowToggle(GameObject* row, const char* name, bool isOn) {
  Toggle* toggle = ui::MakeToggle(row, "", isOn, Anchors::At({1, 0.5f}, {220, 100}, {-110, 0}));
  toggle->gameObject().SetName(name);
  return toggle;
}

void BuildScreenShake(GameObject* card, MainMenuManager& menu, float y) {
  GameObject* row = Row(card, "ScreenShakeRow", y);
  LocaliseMenuWord(RowLabel(row, ""), MenuTextId::ScreenShake);
  Button* shake = ScreenShakeButton(
      row, Anchors::At({1, 0.5f}, {200, 96}, {-110, 0}),
      [&menu] {
        menu.OnButtonPushed();
        menu.ChangeScreenShakePreference();
      },
      menu.screenShake);
  shake->gameObject().SetName("ScreenShakeButton");
  // On the manager's own object: the settings card sleeps until it is first opened.
  OnMenuWake(&menu.gameObject(), [&menu] { menu.screenShake.words = ScreenShakeWords(); });
}

void BuildEffects(GameObject* card, MainMenuManager& menu, float y) {
  GameObject* row = Row(card, "EffectsRow", y);
  Localise(RowLabel(row, ""), kEffectsText);
  // Only a saved 1 shows as on; any other number shows as off.
  Toggle* effects = RowToggle(row, "EffectsToggle", SavedKeys::Effects.Get() == 1);
  // The new value is ignored here because OnEffectSettingsChanged takes no argument; the manager
  // holds the toggle itself through effectToggle, set just below.
  effects->onValueChanged.AddListener([&menu](bool) {
    menu.OnButtonPushed();
    menu.OnEffectSettingsChanged();
  });
  menu.effectToggle = effects;
}

void BuildMusic(GameObject* card, MainMenuManager& menu, float y) {
  GameObject* row = Row(card, "MusicRow", y);
  Localise(RowLabel(row, ""), kMusicText);
  Toggle* music = RowToggle(row, "MusicToggle", SavedKeys::Music.Get() == 1);
  music->onValueChanged.AddListener([&menu](bool on) {
    menu.OnButtonPushed();
    // The instance is looked up at each change, not kept, so the menu also works when there is no
    // sound manager; the change then goes no further.
    if (SoundManager::Instance()) SoundManager::Instance()->UpdateMusicPreferences(on);
  });
  // The volume gets a row of its own 100 below the switch, so this builder takes the height of two
  // rows: music at -490 puts the volume at -590, and the next row must start lower.
  GameObject* volumeRow = Row(card, "MusicVolumeRow", y - 100);
  Text* volumeLabel = RowLabel(volumeRow, "");
  volumeLabel->fontSize = 40;
  LocaliseMenuWord(volumeLabel, MenuTextId::Volume);
  Slider* volume = ui::MakeSlider(volumeRow, Anchors::At({1, 0.5f}, {380, 60}, {-190, 0}), 0, 1);
  volume->gameObject().SetName("MusicVolume");
  // The key holds whole percent and the slider runs from 0 to 1: 35 gives 0.35, and a stored 250
  // is clamped to 100 and gives 1. Dividing by 100.f keeps the fraction that integer division
  // would drop.
  volume->SetValueWithoutNotify(std::clamp(SavedKeys::MusicVolume.Get(), 0, 100) / 100.f);
  volume->onValueChanged.AddListener([](float value) {
    if (SoundManager::Instance()) SoundManager::Instance()->SetMusicVolume(value);
  });
}

void BuildTapToRun(GameObject* card, MainMenuManager& menu, float y) {
  GameObject* row = Row(card, "TapToRunRow", y);
  LocaliseMenuWord(RowLabel(row, ""), MenuTextId::TapToRun);
  Toggle* tap = RowToggle(row, "TapToRunToggle", SavedKeys::TapToRun.Get() == 1);
  tap->onValueChanged.AddListener([&menu](bool on) {
    menu.OnButtonPushed();
    // This switch has no manager method behind it, so the listener stores 1 or 0 itself and then
    // calls Save.
    SavedKeys::TapToRun.Set(on ? 1 : 0);
    SavedKeys::Save();
  });
}

void BuildLanguage(GameObject* card, MainMenuManager& menu, float y) {
  GameObject* row = Row(card, "LanguageRow", y);
  LocaliseMenuWord(RowLabel(row, ""), MenuTextId::Language);
  // The dropdown reports a position in this list, so its order must agree with the indices
  // MenuLanguageIndex returns and SwitchMenuLanguage takes.
  const std::vector<std::string> names = MenuLanguageNames();
  Dropdown* choice = ui::MakeDropdown(row, names, Anchors::At({1, 0.5f}, {380, 100}, {-190, 0}));
  choice->gameObject().SetName("LanguageDropdown");
  Ref<Dropdown> ref(choice);
  // The choice is set on waking, not while building. Setting it without notice keeps the listener
  // below from switching the language just because the list was brought up to date. The Ref covers
  // a dropdown that is gone by then.
  OnMenuWake(&choice->gameObject(), [ref] {
    if (ref) ref->SetValueWithoutNotify(MenuLanguageIndex());
  });
  choice->onValueChanged.AddListener([&menu](int index) {
    menu.OnButtonPushed();
    SwitchMenuLanguage(index);
  });
}

}  // namespace

void BuildMenuSettings(GameObject* canvas, MainMenuManager& menu) {
  // A title id of -1 makes PopupCard leave out its own title; the heading is added below because
  // its word comes from the MenuTextId set, not from a numbered text.
  Image* card = PopupCard(
      canvas, "SettingsPanel", -1, {900, 1360},
      [&menu] {
        menu.OnPopupClosed();
        menu.OpenConfigurationMenu(false);
      },
      "SettingsCloseButton");
  Text* title = Headline(&card->gameObject(), "", 84, Anchors::Top(150, 40), Palette::Primary);
  title->bestFit = true;
  LocaliseMenuWord(title, MenuTextId::Settings);
  GameObject* inner = &card->gameObject();
  BuildScreenShake(inner, menu, -250);
  BuildEffects(inner, menu, -370);
  BuildMusic(inner, menu, -490);
  BuildTapToRun(inner, menu, -710);
  BuildLanguage(inner, menu, -830);

  Button* consent = ui::MakeButton(
      inner, "",
      [&menu] {
        menu.OnButtonPushed();
        menu.OnGDPRButtonPushed();
      },
      Anchors::At({0.5f, 0}, {600, 110}, {0, 210}), Palette::Primary);
  consent->gameObject().SetName("ConsentButton");
  Localise(consent->GetComponentInChildren<Text>(), 1);
  menu.gdprButton = &consent->gameObject();

  // PopupCard returns the card, but the dark backdrop around it is the card's parent. The manager
  // must get the backdrop, or closing the settings would leave the screen dimmed.
  GameObject* dim =
      card->transform().parent() ? &card->transform().parent()->gameObject() : nullptr;
  menu.configurationPanel = dim;
  // Hidden last, once the rows and the consent button are in place.
  if (dim) dim->SetActive(false);
}

}  // namespace sprint
