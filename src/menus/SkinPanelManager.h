#pragma once
// The skin collection of the menu: a grid with one SkinIcon per skin (index = skin id), the buy
// button with the price of the next skin, and a rewarded-video button that pays half that price
// in coins. Every purchase costs the current price, which depends only on how many skins are
// owned; the skin bought is drawn at random among the locked ones by the reveal
// (RandomSkinPanel), which the daily gift and the wheel open for their skin prizes too. Coins
// and ownership are the main menu's (AddMoney, UnlockSkin); this panel mirrors them.
//
// Once every skin is owned the buy and video buttons go, and onNoMoreSkinToUnlock tells the
// daily gift and the wheel to give coins instead of skins. That can happen inside Init, at the
// menu's start, so listeners register while the scene is built (and may also ask
// AreThereUnavailableSkinsLeft when they start).
#include <functional>
#include <vector>

#include "platform/render/Texture2D.h"
#include "platform/scene/Component.h"
#include "platform/ui/UiEvent.h"

namespace sprint {

class GameObject;
class MainMenuManager;
class RandomSkinPanel;
class SkinIcon;
class Text;
class Transform;

class SkinPanelManager : public Behaviour {
 public:
  // Builds one icon under the grid (the scene's icon template); without one, a bare icon.
  std::function<SkinIcon*(Transform* parent)> skinIconTemplate;
  std::vector<Ref<SkinIcon>> skinIcons;         // index = skin id
  std::vector<Ref<SkinIcon>> unavailableSkins;  // the locked ones, in id order at start
  Ref<MainMenuManager> mainMenuManager;         // the menu's Instance when not set
  Ref<RandomSkinPanel> randomSkinPanel;
  Ref<Transform> scrollViewContent;
  Ref<GameObject> buySkinButton, rewardVideoButton;
  Ref<SkinIcon> currentlySelectedSkin;
  int startingSkinPrice = 100;
  int priceStep = 500;  // each owned skin beyond the first adds this much
  int currentPrice = 100;
  int amountSkinsOwned = 0;
  Ref<Text> rewardVideoRewardText;  // "+" and the video's reward
  Ref<Text> skinCostText;
  Ref<Text> ownedCountText;  // "5 / 24" (optional)
  UiEvent<> onNoMoreSkinToUnlock;
  bool watchingRewardVideo = false;
  float checkIfVideoAvailableTime = 2;  // seconds between two looks at the video's availability
  float currentCheckIfVideoAvailableTime = 2;  // the first look is on the first frame

  void Init(const std::vector<TexturePtr>& sprites, const std::vector<bool>& owned,
            int currentlySelectedSkinId);
  void Update() override;

  void ChangeSkinSelected(SkinIcon* icon);
  // Marks a skin owned in the grid (the store is written by the main menu's UnlockSkin).
  void ObtainNewSkin(int skinId);
  void UpdateButtonPrices();
  // A uniform pick among the locked skins; null when every skin is owned.
  SkinIcon* GetRandomUnavailableSkinIcon();
  // Controls.
  void BuyNewSkin();
  void WatchRewardVideo();
  // Starts the reveal when a locked skin is left.
  void GetNewRandomSkin();
  int GetCurrentSkinPrice() const { return currentPrice; }
  int GetVideoReward() const { return currentPrice / 2; }
  bool AreThereUnavailableSkinsLeft() const { return !unavailableSkins.empty(); }

 private:
  MainMenuManager* Menu() const;
  SkinIcon* MakeIcon();
  void NoMoreSkinToUnlock();
  void ShowOwnedCount();
  void OnRewardVideoDone(bool watchedToEnd);
};

}  // namespace sprint
