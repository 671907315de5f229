/*
 * Runs the menu scene: it loads the saved profile, shows the racer, balance and level bar, and
 * opens and closes the panels. Start reads the store into fields first, and later changes write
 * field and store together. The opened flags decide what the arrow keys do, when the cross
 * promotion may show and what Escape closes. Other panels pay through AddMoney or
 * PayWithoutSaving, so balance, counter and skin badge change in one place. Set only changes a
 * saved key; SavedKeys::Save flushes it.
 */
#include "menus/MainMenuManager.h"

#include <cmath>

#include "coins/CoinPanel.h"
#include "events/GameEvents.h"
#include "language/LanguageScript.h"
#include "menus/ConfirmPanelManager.h"
#include "menus/RandomSkinPanel.h"
#include "menus/SkinPanelManager.h"
#include "notices/TimedNotice.h"
#include "platform/Application.h"
#include "platform/animation/Animator.h"
#include "platform/events/EventManager.h"
#include "platform/input/Input.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Transform.h"
#include "platform/services/PublisherSdk.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/Utf8.h"
#include "progress/LevelGroup.h"
#include "progress/SavedKeys.h"
#include "race/GeneralManager.h"
#include "racers/MainMenuCharacter.h"
#include "sound/SoundManager.h"

namespace sprint {

namespace {

void SetShown(const Ref<GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

// Reads the object's own flag, so a badge under a hidden parent still counts as shown.
bool IsShown(const Ref<GameObject>& object) {
  return object && object->activeSelf();
}

// A layout rectangle keeps its place from its anchors, so it moves by its anchored position.
void PlacePanel(Transform& panel, Vector3 position) {
  if (auto* rect = dynamic_cast<RectTransform*>(&panel))
    rect->SetAnchoredPosition({position.x, position.y});
  else
    panel.SetLocalPosition(position);
}

// The daily and wheel panels look closed at scale zero, so their timers run on.
void SetOpenScale(const Ref<GameObject>& panel, bool open) {
  if (panel) panel->transform().SetLocalScale(open ? Vector3::one() : Vector3::zero());
}

}  // namespace

void MainMenuManager::Awake() {
  Application::SetTargetFrameRate(60);
  mainMenuCharacters.clear();
  // An empty entry is kept as null, so both lists share the same index.
  for (const Ref<GameObject>& character : characters)
    mainMenuCharacters.push_back(character ? character->GetComponent<MainMenuCharacter>()
                                           : nullptr);
  SetCurrentInstance(this);
  // Badges are hidden here and not in Start, because DailyPanelManager::Start may show the daily
  // one and a later hide would wipe it.
  SetShown(notificationDaily, false);
  SetShown(notificationWheel, false);
  SetShown(notificationSkins, false);
}

void MainMenuManager::OnDestroy() {
  // The listener was added only if consent was still unknown at Start.
  if (listensForConsent_)
    if (EventManager* bus = EventManager::Instance())
      bus->RemoveListener(this, &MainMenuManager::OnGDPRApplicable);
  ReleaseCurrentInstance(this);
  // Update turns this off on the start screen; it must not stay off once the menu is gone.
  if (EventSystem* events = EventSystem::Current()) events->horizontalNavigation = true;
}

void MainMenuManager::Start() {
  generalManager = GeneralManager::Instance();
  soundManager = SoundManager::Instance();
  // Must come first: the racer, the unlock test and the skin panel below use the index, level and
  // coins it reads.
  LoadProfile();
  SetCharacterModel();
  SetShown(coinPanel, true);
  // The balance is in sight from the first frame, without a slide (the counter otherwise waits
  // off screen for its first change); the first coins added slide it in as ever.
  if (coinManager && !coinManager->currentlyDisplayed) coinManager->ShowInPlace();
  bool unlocked = currentLevel >= kUnlockLevel;
  SetShown(wheelButton, unlocked);
  SetShown(wheelPanel, unlocked);
  SetShown(dailyPanel, unlocked);
  SetShown(dailyButton, unlocked);
  SetShown(skinButton, true);
  // Active while the skin panel is set up below, then hidden again unless the race asked for the
  // skin menu.
  SetShown(skinPanel, true);
  SetShown(arrows, false);
  SetOpenScale(dailyPanel, false);
  SetOpenScale(wheelPanel, false);
  // Set without notifying, so that loading the preference does not count as the player changing
  // it.
  if (effectToggle) effectToggle->SetIsOnWithoutNotify(SavedKeys::Effects.Get() == 1);

  std::vector<TexturePtr> sprites;
  std::vector<bool> owned;
  // A missing racer gives an empty sprite that is not owned, which keeps positions equal to racer
  // indexes.
  for (MainMenuCharacter* character : mainMenuCharacters) {
    sprites.push_back(character ? character->GetSprite() : nullptr);
    owned.push_back(character && SavedKeys::Skin(character->GetId()).Has());
  }
  if (skinPanelManager) skinPanelManager->Init(sprites, owned, characterIndex);

  // A one-time request: the key is deleted and saved before the menu opens, so the next start does
  // not open it again.
  if (SavedKeys::ShouldOpenSkinMenu.Has()) {
    SavedKeys::ShouldOpenSkinMenu.Delete();
    SavedKeys::Save();
    OpenSkinMenu(true);
  } else {
    SetShown(skinPanel, false);
  }
  // The key is only read here, not deleted. The copy still knows of the request after the key is
  // gone.
  wheelRequested_ = SavedKeys::ShouldOpenWheelMenu.Has();
  if (SavedKeys::ShouldOpenSettings.Has()) {
    SavedKeys::ShouldOpenSettings.Delete();
    SavedKeys::Save();
    OpenConfigurationMenu(true);
  }
  // Comes after Init, because the test asks the skin panel for its current price.
  SkinNotificationTest();
  if (!AnySidePanelOpen()) Publisher::Get().ShowCrossPromo();
  Publisher::Get().ShowBanner();

  // Consent may be settled before or after the menu starts: a known answer is used at once,
  // otherwise the button stays hidden until the event arrives.
  if (generalManager && generalManager->HasGDPRBeenVerified()) {
    ShowConsentButton(generalManager->GetGDPRApplicability());
  } else {
    SetShown(gdprButton, false);
    if (EventManager* bus = EventManager::Instance()) {
      bus->AddListener(this, &MainMenuManager::OnGDPRApplicable);
      listensForConsent_ = true;
    }
  }
  // Return starts a race straight away; Tab walks the other buttons.
  FocusPlayButton();
}

void MainMenuManager::Update() {
  // On the start screen Left/Right switch the racer; in a panel they move the keyboard's focus
  // (Up/Down move it everywhere).
  bool panelOpen = AnySidePanelOpen() || configurationMenuOpened || confirmMenuOpened;
  // With this off, Left and Right do not also move the focus while they switch racers.
  if (EventSystem* events = EventSystem::Current()) events->horizontalNavigation = panelOpen;
  // The text field takes the keys while it is edited.
  if (nameField && nameField->isFocused()) return;
  if (Input::GetKeyDown(KeyCode::Escape) && CloseTopPanel()) FocusPlayButton();
  // Read again, because Escape may just have closed a panel.
  panelOpen = AnySidePanelOpen() || configurationMenuOpened || confirmMenuOpened;
  if (!panelOpen && Input::GetKeyDown(KeyCode::LeftArrow)) {
    OnButtonPushed();
    SwitchOwnedCharacterModel(false);
  }
  if (!panelOpen && Input::GetKeyDown(KeyCode::RightArrow)) {
    OnButtonPushed();
    SwitchOwnedCharacterModel(true);
  }
}

void MainMenuManager::FocusPlayButton() {
  // Focus on the play button behind an open panel would let Return start a race from there.
  if (AnySidePanelOpen() || configurationMenuOpened || confirmMenuOpened) return;
  if (EventSystem* events = EventSystem::Current(); events && playButton)
    events->SetKeyboardFocus(playButton.get());
}

void MainMenuManager::LoadProfile() {
  // A fresh profile gets every key of its first start; a profile that lacks only some (one row
  // that could not be read) gets only those back, so a damaged name never costs the coins.
  bool created = false;
  // Writes only keys that are absent, and notes that one flush is needed for all of them.
  auto create = [&created](const SavedInt& key, int value) {
    if (key.Has()) return;
    key.Set(value);
    created = true;
  };
  if (!SavedKeys::Name.Has()) {
    SavedKeys::Name.Set(SavedKeys::Name.defaultValue);
    created = true;
  }
  create(SavedKeys::Level, 1);
  create(SavedKeys::Model, 0);
  create(SavedKeys::ScreenShake, 1);
  create(SavedKeys::Coins, 0);
  if (created) SavedKeys::Save();
  playerName = SavedKeys::Name.Get();
  currentLevel = SavedKeys::Level.Get();
  characterIndex = SavedKeys::Model.Get();
  screenShake.on = SavedKeys::ScreenShake.Get() == 1;
  coins = SavedKeys::Coins.Get();
  // Skins 0 and 1 belong to every profile. UnlockSkin does not save; on a first start the
  // SkinUpdate step below flushes them.
  if (!SavedKeys::Skin(0).Has()) UnlockSkin(0);
  if (!SavedKeys::Skin(1).Has()) UnlockSkin(1);
  // Happens once per profile: the racer goes back to the first, and the key's presence marks it as
  // done.
  if (!SavedKeys::SkinUpdate.Has()) {
    SetCharacterModelWithIndex(0);
    SavedKeys::SkinUpdate.Set(1);
    SavedKeys::Save();
  }
  // The default name is stored in English and shown in the player's language.
  if (playerName == SavedKeys::Name.defaultValue)
    playerName = LanguageScript::get_string(kDefaultNameText);
  // Without notifying, so the translated default is not taken for an edit and stored.
  if (nameField) nameField->SetTextWithoutNotify(playerName);
  if (coinManager) coinManager->InitCoinPanel(coins);
  screenShake.Show();
  PrepareLevelSlider();
}

void MainMenuManager::PrepareLevelSlider() {
  // Levels come in groups of three, each followed by a bonus level; the bar names the levels.
  SetShown(sliderMonet, true);
  bool bonus = SavedKeys::BonusLevel.Has();
  LevelGroupLabels labels = LevelGroupLabelsFor(currentLevel, bonus);
  if (currentGlobalLevelTextMonet) currentGlobalLevelTextMonet->SetText(labels.first);
  if (nextGlobalLevelTextMonet) nextGlobalLevelTextMonet->SetText(labels.next);
  // Stops at the shorter list, so a bar with fewer texts than labels is fine.
  for (size_t i = 0; i < levelStopTexts.size() && i < labels.stops.size(); ++i)
    if (levelStopTexts[i]) levelStopTexts[i]->SetText(labels.stops[i]);
  if (!levelProgressionSliderMonet) return;
  // The bonus position lasts only when the step below is 0, because steps 1 and 2 overwrite it.
  // Level 4 with a bonus waiting has step 0 and stays at 0.75.
  if (bonus) levelProgressionSliderMonet->SetValueWithoutNotify(0.75f);
  // Levels 1, 2, 3 give steps 0, 1, 2, and level 4 gives 0 again. Step 0 without a bonus leaves
  // the slider at the value it has.
  int step = (currentLevel - 1) % 3;
  if (step == 1) levelProgressionSliderMonet->SetValueWithoutNotify(0.25f);
  if (step == 2) levelProgressionSliderMonet->SetValueWithoutNotify(0.5f);
}

void MainMenuManager::SetCharacterModel() {
  // A stored model beyond the list shows the first; the store keeps what it holds.
  if (characterIndex < 0 || characterIndex >= static_cast<int>(characters.size()))
    characterIndex = 0;
  // The others go off before the chosen one goes on, so two racers are never active together.
  for (size_t i = 0; i < characters.size(); ++i)
    if (characters[i] && static_cast<int>(i) != characterIndex) characters[i]->SetActive(false);
  if (!characters.empty() && characters[characterIndex])
    characters[characterIndex]->SetActive(true);
  ShowModelNumber();
}

// Counts places among owned racers, not list positions. With racers 0, 1 and 4 owned, index 4
// shows "3 / 3", and an index that is not owned shows "- / 3".
void MainMenuManager::ShowModelNumber() {
  if (!modelNumberText) return;
  int owned = 0, place = 0;
  for (int i = 0; i < static_cast<int>(characters.size()); ++i) {
    if (!IsSkinOwned(i)) continue;
    ++owned;
    if (i == characterIndex) place = owned;
  }
  modelNumberText->SetText((place > 0 ? std::to_string(place) : "-") + " / " +
                           std::to_string(owned));
}

void MainMenuManager::SetCharacterModelWithIndex(int index) {
  characterIndex = index;
  SavedKeys::Model.Set(index);
  SavedKeys::Save();
  SetCharacterModel();
}

// Steps through all racers, owned or not, and wraps at both ends: with five racers, right from 4
// gives 0 and left from 0 gives 4.
void MainMenuManager::SwitchCharacterModel(bool isRight) {
  int n = static_cast<int>(characters.size());
  if (n == 0) return;
  characterIndex = isRight ? (characterIndex + 1 >= n ? 0 : characterIndex + 1)
                           : (characterIndex - 1 < 0 ? n - 1 : characterIndex - 1);
  SavedKeys::Model.Set(characterIndex);
  SavedKeys::Save();
  SetCharacterModel();
}

// The saved key goes by the character's own id, which need not equal its index in the list.
bool MainMenuManager::IsSkinOwned(int index) const {
  if (index < 0 || index >= static_cast<int>(mainMenuCharacters.size())) return false;
  MainMenuCharacter* character = mainMenuCharacters[index];
  return character && SavedKeys::Skin(character->GetId()).Has();
}

void MainMenuManager::SwitchOwnedCharacterModel(bool isRight) {
  int n = static_cast<int>(characters.size());
  if (n == 0) return;
  int index = characterIndex;
  // At most n steps, so the search ends even if nothing is owned, and is then back at the start.
  // With six racers and only 0 and 1 owned, right from 1 passes 2 to 5 and stops at 0.
  for (int step = 0; step < n; ++step) {
    // Adding n before taking the remainder keeps the index from going negative on the way left.
    index = isRight ? (index + 1) % n : (index + n - 1) % n;
    if (IsSkinOwned(index)) break;
  }
  SetCharacterModelWithIndex(index);
}

// Does not save, so the caller must flush. Deleting the cleared key lets the skin badge appear
// again.
void MainMenuManager::UnlockSkin(int skinId) {
  SavedKeys::Skin(skinId).Set(1);
  SavedKeys::SkinNotificationCleared.Delete();
  ShowModelNumber();
}

void MainMenuManager::AddMoney(int moneyAmount) {
  // Adding is paying a negative price: 50 coins go in as -50. The widening comes before the minus
  // sign, so even the smallest int can be negated.
  PayWithoutSaving(-static_cast<int64_t>(moneyAmount));
  // This flush also writes keys the caller has set before; DailyPanelManager relies on it to save
  // a claim together with its coins.
  SavedKeys::Save();
  // Only a gain opens the pop-up; zero or a negative amount changes the balance quietly.
  if (moneyAmount > 0 && confirmPanelManager) confirmPanelManager->ShowMoney(moneyAmount);
}

// Leaves the flush to the caller, so a purchase can be saved together with its price.
void MainMenuManager::PayWithoutSaving(int64_t price) {
  // The balance saturates at its bound: the counter shows what was really paid or added.
  const int before = coins;
  coins = SavedKeys::Coins.Bounded(static_cast<int64_t>(coins) - price);
  SavedKeys::Coins.Set(coins);
  // The counter gets the real difference. At 10 below the upper bound, a gain of 50 moves it by
  // 10.
  if (coinManager) coinManager->AddMoney(coins - before);
  SkinNotificationTest();
}

void MainMenuManager::ShowVideoClosedNotice() {
  if (videoClosedNotice) videoClosedNotice->Show();
}

// Only ever shows the badge. A balance that falls below the price again does not hide it; opening
// the skin menu does.
void MainMenuManager::SkinNotificationTest() {
  if (SavedKeys::SkinNotificationCleared.Has() || !skinPanelManager) return;
  if (coins >= skinPanelManager->GetCurrentSkinPrice()) SetSkinNotification(true);
}

std::string MainMenuManager::CleanPlayerName(const std::string& text) {
  // Works on code points, not bytes, so the limit counts characters and never cuts one in half.
  // Control characters are dropped.
  std::u32string name;
  for (char32_t c : utf8::Decode(text))
    if (c >= 0x20 && c != 0x7f) name.push_back(c);
  // The plain space, the no-break space and the wide ideographic space.
  auto isSpace = [](char32_t c) { return c == U' ' || c == 0xA0 || c == 0x3000; };
  while (!name.empty() && isSpace(name.back())) name.pop_back();
  size_t start = 0;
  while (start < name.size() && isSpace(name[start])) ++start;
  name.erase(0, start);
  // The cut can leave a space at the end, so the end is trimmed once more. With a limit of 4, "Ann
  // Lee" becomes "Ann " and then "Ann".
  if (name.size() > SavedKeys::kNameCharacterLimit) name.resize(SavedKeys::kNameCharacterLimit);
  while (!name.empty() && isSpace(name.back())) name.pop_back();
  return utf8::Encode(name);
}

void MainMenuManager::OnPlayerNameUpdate(InputField& input) {
  std::string name = CleanPlayerName(input.text());
  // A name of nothing but spaces or control characters ends up empty and gets the default.
  if (name.empty()) name = LanguageScript::get_string(kDefaultNameText);
  input.SetTextWithoutNotify(name);
  // The edit may come from another field than the menu's own, which then has to follow.
  if (nameField && nameField.get() != &input) nameField->SetTextWithoutNotify(name);
  playerName = name;
  SavedKeys::Name.Set(playerName);
  SavedKeys::Save();
}

void MainMenuManager::OnStartButtonClicked() {
  SceneManager::LoadScene(1);
}

void MainMenuManager::OnSecondStartButtonClicked() {
  SceneManager::LoadScene(2);
}

void MainMenuManager::ChangeScreenShakePreference() {
  screenShake.Toggle();
}

void MainMenuManager::OnEffectSettingsChanged() {
  // A missing toggle counts as off.
  bool on = effectToggle && effectToggle->isOn();
  SavedKeys::Effects.Set(on ? 1 : 0);
  SavedKeys::Save();
  if (soundManager) soundManager->UpdateFXPreferences(on);
}

void MainMenuManager::OnGDPRButtonPushed() {
  Publisher::Get().ShowConsentSettings();
}

void MainMenuManager::OnButtonPushed() {
  if (soundManager) soundManager->OnButtonPushed();
}

void MainMenuManager::OnPopupOpened() {
  if (soundManager) soundManager->OnPopupOpened();
}

void MainMenuManager::OnPopupClosed() {
  if (soundManager) soundManager->OnPopupClosed();
}

void MainMenuManager::ShowConsentButton(bool applies) {
  SetShown(gdprButton, applies);
}

void MainMenuManager::OnGDPRApplicable(const GDPRApplicableEvent& e) {
  ShowConsentButton(e.isApplicable);
}

// Both callers change their opened flag before this, so the panel being closed no longer holds the
// promotion back.
void MainMenuManager::CrossPromotionRule() {
  if (!AnySidePanelOpen()) Publisher::Get().ShowCrossPromo();
}

void MainMenuManager::OpenConfigurationMenu(bool shouldBeOpened) {
  configurationMenuOpened = shouldBeOpened;
  if (shouldBeOpened)
    Publisher::Get().HideCrossPromo();
  else
    Publisher::Get().ShowCrossPromo();
  SetShown(configurationPanel, shouldBeOpened);
}

// The flag is set before anything else, because the promotion rule on the closing path depends on
// it. Closing undoes each opening step: panel, menu position and camera.
void MainMenuManager::OpenSkinMenu(bool shouldBeOpened) {
  skinMenuOpened = shouldBeOpened;
  if (shouldBeOpened) {
    Publisher::Get().HideCrossPromo();
    SetShown(skinPanel, true);
    // The main panel is moved out of sight instead of switched off, so it stays active while the
    // skin menu is open.
    if (mainMenuPanel) PlacePanel(*mainMenuPanel, {2000, -2000, 0});
    if (mainCameraAnimator) mainCameraAnimator->Play("GoUp", 0, 0);
    // Puts the skin list back to its top and keeps its sideways position.
    if (skinContentTransform) {
      if (auto* rect = dynamic_cast<RectTransform*>(skinContentTransform.get())) {
        rect->SetAnchoredPosition({rect->anchoredPosition().x, 0});
      } else {
        Vector3 p = skinContentTransform->localPosition();
        skinContentTransform->SetLocalPosition({p.x, 0, p.z});
      }
    }
    ClearBadge(notificationSkins, SavedKeys::SkinNotificationCleared);
  } else {
    CrossPromotionRule();
    SetShown(skinPanel, false);
    if (mainMenuPanel) PlacePanel(*mainMenuPanel, Vector3::zero());
    if (mainCameraAnimator) mainCameraAnimator->Play("Center", 0, 0);
  }
}

// Shared by the daily and wheel panels. The flag comes in by reference and is written first, so
// the promotion rule sees the new state.
void MainMenuManager::OpenScaledPanel(bool& opened, const Ref<GameObject>& panel,
                                      const Ref<GameObject>& badge, const SavedInt& clearedKey,
                                      bool shouldBeOpened) {
  opened = shouldBeOpened;
  if (shouldBeOpened) {
    Publisher::Get().HideCrossPromo();
    SetOpenScale(panel, true);
    ClearBadge(badge, clearedKey);
  } else {
    CrossPromotionRule();
    SetOpenScale(panel, false);
  }
}

void MainMenuManager::ClearBadge(const Ref<GameObject>& badge, const SavedInt& clearedKey) {
  // Without a badge in sight nothing is marked as cleared, so opening a panel early does not
  // suppress the badge of a later reward.
  if (!IsShown(badge)) return;
  SetShown(badge, false);
  // The badge tests ask whether the key exists, not for its value, so 0 marks it as cleared too.
  // Deleting the key, as a daily claim does, allows the badge again.
  clearedKey.Set(0);
  SavedKeys::Save();
}

void MainMenuManager::OpenDailyMenu(bool shouldBeOpened) {
  OpenScaledPanel(dailyMenuOpened, dailyPanel, notificationDaily,
                  SavedKeys::DailyNotificationCleared, shouldBeOpened);
}

void MainMenuManager::OpenWheelMenu(bool shouldBeOpened) {
  OpenScaledPanel(wheelMenuOpened, wheelPanel, notificationWheel,
                  SavedKeys::WheelNotificationCleared, shouldBeOpened);
}

// Plays the sounds itself, unlike the other open methods, so callers must not add their own.
void MainMenuManager::OpenConfirmMenu(bool shouldBeOpened) {
  confirmMenuOpened = shouldBeOpened;
  SetShown(confirmMenu, shouldBeOpened);
  if (shouldBeOpened)
    OnPopupOpened();
  else
    OnPopupClosed();
}

// Checks from the topmost layer down and closes one panel per call. With the pop-up over the
// wheel, the first Escape closes the pop-up and the second the wheel. True means the key was used,
// also while a running reveal makes it wait.
bool MainMenuManager::CloseTopPanel() {
  RandomSkinPanel* reveal = skinPanelManager ? skinPanelManager->randomSkinPanel.get() : nullptr;
  if (reveal && reveal->IsShown()) {
    // The reveal closes once it has landed on its prize; until then Escape waits.
    if (!reveal->IsRevealing()) reveal->Close();
  } else if (confirmMenuOpened) {
    OpenConfirmMenu(false);
  } else if (recordMenu && recordMenu->activeSelf()) {
    OnPopupClosed();
    recordMenu->SetActive(false);
  } else if (configurationMenuOpened) {
    OnPopupClosed();
    OpenConfigurationMenu(false);
  } else if (wheelMenuOpened) {
    OnPopupClosed();
    OpenWheelMenu(false);
  } else if (dailyMenuOpened) {
    OnPopupClosed();
    OpenDailyMenu(false);
  } else if (skinMenuOpened) {
    OnPopupClosed();
    OpenSkinMenu(false);
  } else {
    // Nothing was open, so Update leaves the keyboard focus where it is.
    return false;
  }
  return true;
}

void MainMenuManager::SetSkinNotification(bool shouldBeDisplayed) {
  SetShown(notificationSkins, shouldBeDisplayed);
}

// Changes only the picture. The saved cleared key is tested by the caller, as DailyPanelManager
// does before it shows the badge.
void MainMenuManager::SetDailyNotification(bool shouldBeDisplayed) {
  SetShown(notificationDaily, shouldBeDisplayed);
}

void MainMenuManager::SetWheelNotification(bool shouldBeDisplayed) {
  SetShown(notificationWheel, shouldBeDisplayed);
}

}  // namespace sprint
