#include "menus/DailyPanelManager.h"

#include "language/LanguageScript.h"
#include "menus/DailyButton.h"
#include "menus/MainMenuManager.h"
#include "menus/RewardCountdown.h"
#include "menus/SkinPrize.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Text.h"
#include "progress/RewardCooldown.h"
#include "progress/SavedKeys.h"

namespace sprint {

namespace {

const RewardCooldown& kDailyCooldown = Cooldowns::Daily;

void SetShown(const Ref<GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

void SetText(const Ref<Text>& label, const std::string& text) {
  if (label) label->SetText(text);
}

}  // namespace

// Days count from 1 and the list from 0. The result is null for a day outside the list and for an
// empty slot, so callers test it.
DailyButton* DailyPanelManager::Tile(int day) const {
  if (day < 1 || day > static_cast<int>(dailyButtons.size())) return nullptr;
  return dailyButtons[static_cast<size_t>(day - 1)].get();
}

void DailyPanelManager::Start() {
  if (!mainMenuManager) mainMenuManager = MainMenuManager::Instance();
  SetText(doubleRewardText, LanguageScript::get_string(kClaimText) + " x2");
  // A day outside the cycle (a damaged store) starts the cycle again.
  currentDay = SavedKeys::RewardDay.Get();
  if (currentDay < 1 || currentDay > kDays) currentDay = 1;
  for (int day = 1; day <= kDays; ++day) {
    DailyButton* tile = Tile(day);
    if (!tile) continue;
    if (day < currentDay)
      tile->MarkAsClaimed();
    else
      tile->MarkAsUnclaimed();
  }
  if (DailyButton* tile = Tile(currentDay)) tile->MarkAsReadyToClaim();

  DateTime now = DateTimeNow::UtcNow();
  lastCollectedTime = kDailyCooldown.LoadLastClaim(now);
  nextCollectedTime = lastCollectedTime + kDailyCooldown.wait;
  // Doubling means nothing for a skin, so the video is not offered on a skin day.
  StartRoutine(PollRewardedVideo(doubleRewardButton, videoPollSeconds, [this] {
    DailyButton* tile = Tile(currentDay);
    return !tile || !tile->isSkin || noMoreSkinToUnlock;
  }));
  if (!(now < nextCollectedTime)) {
    SetCurrentDailyReady();
    // At most one reward panel opens by itself, and the wheel wins when the race asked for it.
    bool wheelWanted = SavedKeys::ShouldOpenWheelMenu.Has() ||
                       (mainMenuManager && (mainMenuManager->WasWheelRequested() ||
                                            mainMenuManager->IsWheelPanelOpened()));
    if (!wheelWanted && mainMenuManager) mainMenuManager->OpenDailyMenu(true);
  } else {
    ShowWaiting();
  }
}

void DailyPanelManager::SetCurrentDailyReady() {
  isReady_ = true;
  ShowRewardReady(claimButtonPanel, waitingPanel, timerButton);
  if (!SavedKeys::DailyNotificationCleared.Has() && mainMenuManager)
    mainMenuManager->SetDailyNotification(true);
}

void DailyPanelManager::ShowWaiting() {
  isReady_ = false;
  ShowRewardWaiting(*this, timer_, claimButtonPanel, waitingPanel,
                    {nextCollectedTime, timerText, kNextRewardText, timerButton,
                     [this] { SetCurrentDailyReady(); }});
}

void DailyPanelManager::ClaimReward(bool isDouble) {
  // Only a ready claim pays: a second press, or a video that ends after the claim, does nothing.
  DailyButton* tile = Tile(currentDay);
  if (!isReady_ || !tile) return;
  // Lowered before anything is paid, so that a repeated call stops at the test above.
  isReady_ = false;
  // A tile of 50 pays 50, or 100 when doubled. On a day that pays a skin the amount is not used.
  int amount = tile->GetRewardAmount() * (isDouble ? 2 : 1);
  // Read before currentDay moves on, as the tile still belongs to the day being claimed.
  bool paysSkin = tile->isSkin && !noMoreSkinToUnlock;
  tile->MarkAsClaimed();
  tile->PopTick();

  currentDay += 1;
  // Day 7 leads to 8, which becomes 1: all tiles are cleared, then the first is marked as next.
  if (currentDay > kDays) {
    currentDay = 1;
    for (int day = 1; day <= kDays; ++day)
      if (DailyButton* each = Tile(day)) each->MarkAsUnclaimed();
    if (DailyButton* first = Tile(1)) first->MarkAsReadyToClaim();
  }
  // The wait counts from the claim itself, not from when it became ready, so a late claim moves
  // the next one back too.
  lastCollectedTime = DateTimeNow::UtcNow();
  nextCollectedTime = lastCollectedTime + kDailyCooldown.wait;
  // The claim and its payment are saved by one flush (AddMoney's, or the one below).
  SavedKeys::RewardDay.Set(currentDay);
  SavedKeys::LastRewardTime.Set(lastCollectedTime);
  // Forgets that the badge was seen, so the next ready gift can raise it again.
  SavedKeys::DailyNotificationCleared.Delete();
  if (paysSkin) {
    if (mainMenuManager) SkinPrize::Give(*mainMenuManager);
    SavedKeys::Save();
  } else if (mainMenuManager) {
    mainMenuManager->AddMoney(amount);
  } else {
    SavedKeys::Save();
  }

  ShowWaiting();
}

void DailyPanelManager::WatchRewardVideo() {
  WatchRewardedVideoFor(*this, watchingRewardVideo, mainMenuManager, [this] { ClaimReward(true); });
}

void DailyPanelManager::OnNoMoreSkinToUnlock() {
  noMoreSkinToUnlock = true;
  // SetRewardAmount also clears the tile's skin flag, so the claim takes the coin path and can be
  // doubled.
  if (DailyButton* seventh = Tile(kDays)) seventh->SetRewardAmount(coinsWithoutSkin);
  SetShown(skinImage, false);
  SetShown(coinReplacementImage, true);
}

}  // namespace sprint
