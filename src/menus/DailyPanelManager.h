#pragma once
// The daily gift: seven day tiles claimed one a day. A claim is ready 24 hours after the last
// one (UTC, see RewardCooldown); days 1 to 6 pay their coins, day 7 a random skin (coins once
// every skin is owned), and after day 7 the cycle starts again at day 1. A missed day does not
// reset the cycle. A claim can be doubled by a rewarded video watched to the end. The panel
// counts down to the next claim, shows the badge on its menu button when a claim is ready, and
// opens by itself at the menu's start when one is (unless the wheel was asked for).
//
// A claim is saved in one flush with its payment (the day, the stamp and the coins together), so
// a crash straight after it neither loses it nor lets it be claimed twice.
#include <vector>

#include "platform/save/DateTime.h"
#include "platform/scene/Component.h"

namespace sprint {

class DailyButton;
class GameObject;
class MainMenuManager;
class Text;

class DailyPanelManager : public Behaviour {
 public:
  static constexpr int kDays = 7;
  static constexpr int kNextRewardText = 26;  // "Next reward in:"
  static constexpr int kClaimText = 30;       // "CLAIM"

  std::vector<Ref<DailyButton>> dailyButtons;  // days 1-7, index = day - 1
  Ref<GameObject> claimButtonPanel;
  Ref<GameObject> waitingPanel;
  Ref<Text> timerText;
  Ref<Text> timerButton;  // on the menu's daily button
  Ref<Text> doubleRewardText;
  Ref<GameObject> doubleRewardButton;
  Ref<GameObject> skinImage, coinReplacementImage;
  bool noMoreSkinToUnlock = false;
  int coinsWithoutSkin = 5000;  // the seventh day once every skin is owned
  int currentDay = 1;
  DateTime lastCollectedTime;
  DateTime nextCollectedTime;
  Ref<MainMenuManager> mainMenuManager;  // the menu's own when left empty
  bool watchingRewardVideo = false;
  float videoPollSeconds = 2;

  void Start() override;

  // Controls: the claim button (false) and the double-claim button.
  void ClaimReward(bool isDouble);
  void WatchRewardVideo();
  // The skin panel found every skin owned: the seventh day pays coins instead.
  void OnNoMoreSkinToUnlock();
  bool IsClaimReady() const { return isReady_; }

 private:
  void SetCurrentDailyReady();
  void ShowWaiting();
  DailyButton* Tile(int day) const;

  bool isReady_ = false;
  RoutineHandle timer_;
};

}  // namespace sprint
