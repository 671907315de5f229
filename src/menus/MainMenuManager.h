#pragma once
// Runs the menu scene: loads the player's profile (writing the defaults at the first start),
// shows the name, the coin balance, the level progress and the chosen racer model, hosts the
// settings panel, and opens and closes the three side panels (skins, daily gift, wheel). It is
// the one place in the menu where coins are added or spent and skins are unlocked: the panels
// call AddMoney and UnlockSkin. One per menu scene, reached through Instance.
//
// Interface references are scene settings filled by the scene builder; each may be absent (tests
// build only what they need), so every use is guarded.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/math/Color.h"
#include "platform/scene/Component.h"
#include "platform/scene/InstanceRegistry.h"
#include "progress/ScreenShakeSwitch.h"

namespace sprint {

class Animator;
class Button;
class CoinPanel;
class ConfirmPanelManager;
class GeneralManager;
class Image;
class InputField;
class MainMenuCharacter;
class SkinPanelManager;
class Slider;
class SoundManager;
class Text;
class TimedNotice;
class Toggle;
class Transform;
struct GDPRApplicableEvent;
struct SavedInt;

class MainMenuManager : public Behaviour {
 public:
  // The running engine's menu manager.
  static MainMenuManager* Instance() { return CurrentInstance<MainMenuManager>(); }
  static constexpr int kDefaultNameText = 2;  // "Player"
  static constexpr int kUnlockLevel = 3;      // the daily gift and the wheel from this level

  // Profile (the working copy; every change is written through at once).
  std::string playerName;
  int currentLevel = 1;
  int coins = 0;
  int characterIndex = 0;
  ScreenShakeSwitch screenShake;

  // Models, one per skin in skin-id order; exactly one is shown.
  std::vector<Ref<GameObject>> characters;
  std::vector<MainMenuCharacter*> mainMenuCharacters;

  // Interface (scene).
  Ref<InputField> nameField;
  Ref<Button> playButton;  // holds the keyboard's focus whenever no panel is open
  // "2 / 5": the shown model's place among the owned skins, which the arrows walk ("- / 5" for
  // a locked model a damaged store put on).
  Ref<Text> modelNumberText;
  Ref<GameObject> configurationPanel;
  Ref<GameObject> gdprButton;
  Ref<Slider> levelProgressionSliderMonet;
  Ref<Text> currentGlobalLevelTextMonet, nextGlobalLevelTextMonet;
  std::vector<Ref<Text>> levelStopTexts;  // the second and third level and the bonus star
  Ref<GameObject> sliderMonet;
  Ref<GameObject> coinPanel;
  Ref<CoinPanel> coinManager;
  Ref<GameObject> dailyButton, dailyPanel;
  Ref<GameObject> wheelButton, wheelPanel;
  Ref<GameObject> skinButton, skinPanel;
  Ref<Transform> skinContentTransform;
  Ref<SkinPanelManager> skinPanelManager;
  Ref<GameObject> confirmMenu;
  Ref<GameObject> recordMenu;  // the record screen: shown and hidden by its own buttons
  Ref<ConfirmPanelManager> confirmPanelManager;
  Ref<Transform> mainMenuPanel;
  Ref<Animator> mainCameraAnimator;  // states "GoUp" and "Center"
  Ref<GameObject> arrows;
  Ref<GameObject> notificationDaily, notificationWheel, notificationSkins;
  Ref<Toggle> effectToggle;
  Ref<TimedNotice> videoClosedNotice;
  Ref<GeneralManager> generalManager;
  Ref<SoundManager> soundManager;

  bool dailyMenuOpened = false;
  bool wheelMenuOpened = false;
  bool skinMenuOpened = false;
  bool configurationMenuOpened = false;
  bool confirmMenuOpened = false;

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  // Coins and skins.
  void UnlockSkin(int skinId);
  bool HasEnoughMoneyToBuy(int price) const { return coins >= price; }
  void AddMoney(int moneyAmount);
  // A payment written without a flush: the purchase's own save commits it together with what it
  // buys, in one transaction. A negative price gives the coins back the same way.
  void PayWithoutSaving(int64_t price);
  // "Watch the whole video to get the reward", for a moment: a rewarded video closed early.
  void ShowVideoClosedNotice();

  // The chosen model.
  void SetCharacterModelWithIndex(int index);
  void SwitchCharacterModel(bool isRight);
  // The arrows beside the racer: the next owned skin that way (wrapping round).
  void SwitchOwnedCharacterModel(bool isRight);
  bool IsSkinOwned(int index) const;

  // Controls.
  void OnPlayerNameUpdate(InputField& input);
  void OnStartButtonClicked();
  void OnSecondStartButtonClicked();
  void ChangeScreenShakePreference();
  bool IsUsingScreenShake() const { return screenShake.on; }
  void OnEffectSettingsChanged();
  void OnGDPRButtonPushed();
  void OnButtonPushed();
  void OnPopupOpened();
  void OnPopupClosed();

  // Panels.
  void OpenConfigurationMenu(bool shouldBeOpened);
  void OpenSkinMenu(bool shouldBeOpened);
  void OpenDailyMenu(bool shouldBeOpened);
  void OpenWheelMenu(bool shouldBeOpened);
  void OpenConfirmMenu(bool shouldBeOpened);
  bool IsWheelPanelOpened() const { return wheelMenuOpened; }
  // The race sent the player here for the wheel ("ShouldOpenWheelMenu" at this start). The
  // wheel answers the request itself once a spin is ready; until then it stays stored.
  bool WasWheelRequested() const { return wheelRequested_; }
  // Closes the panel on top (Escape); false when none is open.
  bool CloseTopPanel();
  void SetSkinNotification(bool shouldBeDisplayed);
  void SetDailyNotification(bool shouldBeDisplayed);
  void SetWheelNotification(bool shouldBeDisplayed);

  // A name as it is stored: control characters dropped, spaces trimmed at both ends, at most
  // the name field's character limit; empty when nothing is left.
  static std::string CleanPlayerName(const std::string& text);

 private:
  void LoadProfile();
  void PrepareLevelSlider();
  void SetCharacterModel();
  void ShowModelNumber();
  void FocusPlayButton();
  // The daily and wheel panels open by scale; opening one takes its badge down for good.
  void OpenScaledPanel(bool& opened, const Ref<GameObject>& panel, const Ref<GameObject>& badge,
                       const SavedInt& clearedKey, bool shouldBeOpened);
  void ClearBadge(const Ref<GameObject>& badge, const SavedInt& clearedKey);
  void SkinNotificationTest();
  // Shows the cross-promotion unless a side panel is still open.
  void CrossPromotionRule();
  void ShowConsentButton(bool applies);
  void OnGDPRApplicable(const GDPRApplicableEvent& e);
  bool AnySidePanelOpen() const { return dailyMenuOpened || wheelMenuOpened || skinMenuOpened; }

  bool listensForConsent_ = false;
  bool wheelRequested_ = false;
};

}  // namespace sprint
