/*
 * Builds the grid and keeps three records of ownership in step: the icons' own state, the list of
 * locked icons and the owned count that sets the price. Init fills them; ObtainNewSkin later moves
 * one skin across all three, then sets the new price or, after the last lock, hides the buttons
 * and fires the event. A purchase pays first and then asks the reveal for a skin. A tapped icon
 * arrives at ChangeSkinSelected, which moves the mark and passes the model on to the menu.
 */
#include "menus/SkinPanelManager.h"

#include <algorithm>
#include <string>

#include "menus/MainMenuManager.h"
#include "menus/RandomSkinPanel.h"
#include "menus/SkinIcon.h"
#include "platform/Time.h"
#include "platform/math/Random.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/services/PublisherSdk.h"
#include "platform/ui/Text.h"
#include "progress/SavedKeys.h"

namespace sprint {

MainMenuManager* SkinPanelManager::Menu() const {
  return mainMenuManager ? mainMenuManager.get() : MainMenuManager::Instance();
}

SkinIcon* SkinPanelManager::MakeIcon() {
  Transform* parent = scrollViewContent ? scrollViewContent.get() : &transform();
  // A template that returns null falls through to the bare icon, so the caller can use the result
  // untested.
  if (skinIconTemplate)
    if (SkinIcon* icon = skinIconTemplate(parent)) return icon;
  return GameObject::Create("SkinIcon", parent)->AddComponent<SkinIcon>();
}

void SkinPanelManager::Init(const std::vector<TexturePtr>& sprites, const std::vector<bool>& owned,
                            int currentlySelectedSkinId) {
  skinIcons.clear();
  unavailableSkins.clear();
  amountSkinsOwned = 0;
  for (size_t i = 0; i < sprites.size(); ++i) {
    SkinIcon* icon = MakeIcon();
    icon->gameObject().SetName("SkinIcon_" + std::to_string(i));
    icon->transform().SetLocalScale(Vector3::one());
    icon->Init(sprites[i], static_cast<int>(i), this);
    skinIcons.emplace_back(icon);
    // An owned list shorter than the sprites leaves the remaining skins locked.
    if (i < owned.size() && owned[i]) {
      icon->SetAvailable();
      ++amountSkinsOwned;
    } else {
      icon->SetUnavailable();
      unavailableSkins.emplace_back(icon);
    }
  }
  // A locked skin stored as the model refuses the mark but is still the current one.
  currentlySelectedSkin = nullptr;
  // An id outside the grid leaves no skin current.
  if (currentlySelectedSkinId >= 0 &&
      currentlySelectedSkinId < static_cast<int>(skinIcons.size())) {
    currentlySelectedSkin = skinIcons[currentlySelectedSkinId];
    // Passing true marks the icon without going through ChangeSkinSelected, so building the grid
    // does not set the menu's model.
    currentlySelectedSkin->SelectSkin(true);
  }
  ShowOwnedCount();
  if (AreThereUnavailableSkinsLeft())
    UpdateButtonPrices();
  else
    NoMoreSkinToUnlock();
}

void SkinPanelManager::ShowOwnedCount() {
  if (ownedCountText)
    ownedCountText->SetText(std::to_string(amountSkinsOwned) + " / " +
                            std::to_string(skinIcons.size()));
}

void SkinPanelManager::NoMoreSkinToUnlock() {
  if (buySkinButton) buySkinButton->SetActive(false);
  if (rewardVideoButton) rewardVideoButton->SetActive(false);
  onNoMoreSkinToUnlock.Invoke();
}

void SkinPanelManager::UpdateButtonPrices() {
  // With the default 100 and 500, zero or one owned skin gives 100, two give 100 + 500 * 1 = 600
  // and three give 1100.
  currentPrice = amountSkinsOwned >= 2 ? startingSkinPrice + priceStep * (amountSkinsOwned - 1)
                                       : startingSkinPrice;
  if (rewardVideoRewardText) rewardVideoRewardText->SetText("+" + std::to_string(GetVideoReward()));
  if (skinCostText) skinCostText->SetText(std::to_string(currentPrice));
}

void SkinPanelManager::Update() {
  // Without this stop the poll could show the video button again after NoMoreSkinToUnlock has
  // hidden it.
  if (!AreThereUnavailableSkinsLeft()) return;
  currentCheckIfVideoAvailableTime += Time::deltaTime();
  if (currentCheckIfVideoAvailableTime < checkIfVideoAvailableTime) return;
  currentCheckIfVideoAvailableTime = 0;
  if (rewardVideoButton) rewardVideoButton->SetActive(Publisher::Get().IsRewardedVideoAvailable());
}

void SkinPanelManager::ChangeSkinSelected(SkinIcon* icon) {
  if (!icon) return;
  if (currentlySelectedSkin) currentlySelectedSkin->UnselectSkin();
  currentlySelectedSkin = icon;
  // After a tap the icon is usually marked already and this does nothing. When it was the current
  // skin all along, stored while locked and unlocked since, the unselect above has just cleared
  // its mark, and this restores it.
  icon->SelectSkin(true);
  if (MainMenuManager* menu = Menu()) menu->SetCharacterModelWithIndex(icon->GetId());
}

void SkinPanelManager::ObtainNewSkin(int skinId) {
  if (skinId < 0 || skinId >= static_cast<int>(skinIcons.size())) return;
  Ref<SkinIcon> icon = skinIcons[skinId];
  auto locked = std::find(unavailableSkins.begin(), unavailableSkins.end(), icon);
  if (!icon || locked == unavailableSkins.end()) return;  // owned already
  // The list and the count change before the test below, so the last unlock reaches
  // NoMoreSkinToUnlock and any other one is priced with the new count.
  unavailableSkins.erase(locked);
  icon->SetAvailable();
  ++amountSkinsOwned;
  ShowOwnedCount();
  if (AreThereUnavailableSkinsLeft())
    UpdateButtonPrices();
  else
    NoMoreSkinToUnlock();
}

SkinIcon* SkinPanelManager::GetRandomUnavailableSkinIcon() {
  // Empty references go first, so the draw cannot land on one and return null while locked icons
  // remain.
  std::erase_if(unavailableSkins, [](const Ref<SkinIcon>& icon) { return !icon; });
  if (unavailableSkins.empty()) return nullptr;
  return unavailableSkins[Random::Range(0, static_cast<int>(unavailableSkins.size()))].get();
}

void SkinPanelManager::GetNewRandomSkin() {
  if (AreThereUnavailableSkinsLeft() && randomSkinPanel) randomSkinPanel->Activate(true);
}

void SkinPanelManager::BuyNewSkin() {
  MainMenuManager* menu = Menu();
  // Nothing to buy, or a reveal still running (its prize is not in the grid yet): no payment.
  if (!menu || !randomSkinPanel || randomSkinPanel->IsRevealing()) return;
  if (!AreThereUnavailableSkinsLeft() || !menu->HasEnoughMoneyToBuy(currentPrice)) return;
  // Kept apart because UpdateButtonPrices overwrites currentPrice once the skin is obtained, and a
  // refund must equal the sum paid.
  int price = currentPrice;  // the price before this purchase
  // The payment is written first and the reveal's flush saves it with the prize: one
  // transaction, so a crash never leaves a skin unpaid or a payment without its skin.
  menu->PayWithoutSaving(price);
  GetNewRandomSkin();
  // The check at the top ruled out a reveal already running, so this tells whether the one just
  // requested began.
  if (!randomSkinPanel->IsRevealing()) menu->PayWithoutSaving(-price);  // no prize, no payment
  SavedKeys::Save();
}

void SkinPanelManager::WatchRewardVideo() {
  watchingRewardVideo = true;
  // The video can end after the panel is gone, so the callback tests this reference before using
  // it.
  Ref<SkinPanelManager> self(this);
  Publisher::Get().ShowRewardedVideo([self](bool watchedToEnd) {
    if (self) self->OnRewardVideoDone(watchedToEnd);
  });
}

void SkinPanelManager::OnRewardVideoDone(bool watchedToEnd) {
  // A video closed early pays nothing (and says so); the next one watched to the end pays.
  if (!watchingRewardVideo) return;
  if (!watchedToEnd) {
    if (MainMenuManager* menu = Menu()) menu->ShowVideoClosedNotice();
    return;
  }
  // Cleared before paying, so a repeated callback pays nothing. The reward is worked out now, from
  // the price at the video's end: 600 pays 300.
  watchingRewardVideo = false;
  if (MainMenuManager* menu = Menu()) menu->AddMoney(GetVideoReward());
}

}  // namespace sprint
