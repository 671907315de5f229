#include "menus/WheelPanelManager.h"

#include <algorithm>
#include <cmath>

#include "menus/MainMenuManager.h"
#include "menus/RewardCountdown.h"
#include "menus/SkinPrize.h"
#include "menus/WheelTriangle.h"
#include "platform/Time.h"
#include "platform/math/Random.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/services/HapticsService.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "progress/RewardCooldown.h"
#include "progress/SavedKeys.h"
#include "sound/SoundManager.h"

namespace sprint {

namespace {

const RewardCooldown& kWheelCooldown = Cooldowns::Wheel;
// The slow-down: two whole turns past the target, each frame's step falling towards this.
constexpr float kSlowDownTurns = 720;
constexpr float kSlowDownFall = 9.88f;

void SetShown(const Ref<GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

float Wrap360(float degrees) {
  float a = std::fmod(degrees, 360.f);
  return a < 0 ? a + 360 : a;
}

}  // namespace

void WheelPanelManager::Awake() {
  SetShown(skinImage, true);
  SetShown(replacingCoinReward, false);
}

void WheelPanelManager::Start() {
  if (!mainMenuManager) mainMenuManager = MainMenuManager::Instance();
  // Kept for older profiles; the wheel always has four parts.
  SavedKeys::WheelParts.Get();
  SavedKeys::WheelParts.Set(4);
  if (wheel) angle_ = Wrap360(wheel->localEulerAngles().z);

  DateTime now = DateTimeNow::UtcNow();
  lastSpinTime = kWheelCooldown.LoadLastClaim(now);
  nextSpinTime = lastSpinTime + kWheelCooldown.wait;
  StartRoutine(PollRewardedVideo(spinImmediatelyButton, videoPollSeconds));
  ShowReadyOrWaiting();
}

int WheelPanelManager::SpinsOwed() {
  return SavedKeys::WheelSpinsOwed.Get();
}

void WheelPanelManager::ShowReadyOrWaiting() {
  if (SpinsOwed() > 0 || !(DateTimeNow::UtcNow() < nextSpinTime)) {
    StopRoutine(timer_);  // a countdown from before a video spin would write over "Ready!"
    SetSpinReady();
  } else {
    ShowWaiting();
  }
}

void WheelPanelManager::SetSpinReady() {
  isReady_ = true;
  ShowRewardReady(spinButton, spinNowButton, timerButtonText);
  if (!mainMenuManager) return;
  if (!SavedKeys::WheelNotificationCleared.Has()) mainMenuManager->SetWheelNotification(true);
  // The race's request to open the wheel waits for a spin to be ready; then the wheel opens by
  // itself. Opening it (or having it open already) is the player seeing the spin: the badge goes.
  bool requested = SavedKeys::ShouldOpenWheelMenu.Has();
  if (requested) {
    SavedKeys::ShouldOpenWheelMenu.Delete();
    SavedKeys::Save();
  }
  if (requested || mainMenuManager->IsWheelPanelOpened()) mainMenuManager->OpenWheelMenu(true);
}

void WheelPanelManager::ShowWaiting() {
  isReady_ = false;
  ShowRewardWaiting(
      *this, timer_, spinButton, spinNowButton,
      {nextSpinTime, timerText, kSpinAgainText, timerButtonText, [this] { SetSpinReady(); }});
}

void WheelPanelManager::SetButtonsInteractable(bool interactable) {
  for (const Ref<Button>& button : buttonsToDeactivateDuringSpin)
    if (button) button->interactable = interactable;
}

void WheelPanelManager::Spin() {
  // The spin button runs the free spin while its wait is over, else an owed one.
  StartSpin(DateTimeNow::UtcNow() < nextSpinTime && SpinsOwed() > 0);
}

void WheelPanelManager::StartSpin(bool owed) {
  // One spin at a time: a press during a spin gives no second; a video ending during one stays
  // owed, and the spin button offers it once this spin ends.
  if (isSpinning_ || prizeTable.prizes.empty()) return;
  isSpinning_ = true;
  spinIsOwed_ = owed;
  isReady_ = false;
  SetButtonsInteractable(false);
  StartRoutine(SpinSequence());
}

void WheelPanelManager::WatchRewardVideo() {
  WatchRewardedVideoFor(*this, watchingRewardVideo, mainMenuManager, [this] {
    SavedKeys::WheelSpinsOwed.Set(SpinsOwed() + 1);
    SavedKeys::Save();
    StartSpin(true);
  });
}

float WheelPanelManager::WheelAngle() const {
  return angle_;
}

void WheelPanelManager::TurnWheel(float degrees) {
  angle_ = Wrap360(angle_ + degrees);
  if (wheel) wheel->SetLocalEulerAngles({0, 0, angle_});
}

Routine WheelPanelManager::SpinSequence() {
  // Free spin: a fixed turn a frame for one to two seconds.
  float freeSeconds = Random::Range(minFreeSpinSeconds, maxFreeSpinSeconds);
  for (float t = 0; t <= freeSeconds; t += Time::deltaTime()) {
    TurnWheel(kSpinStep);
    CheckIfTriangleShouldMove();
    co_await EndOfFrame();
  }

  WheelDraw draw = prizeTable.Draw();
  int prize = draw.prize;
  float target = draw.targetAngle;

  // Run on to the target (a whole turn more when the wheel is already past it), landing on it.
  float turned = angle_;
  if (turned >= target) target += 360;
  while (turned < target) {
    float step = std::min(kSpinStep, target - turned);
    turned += step;
    TurnWheel(step);
    CheckIfTriangleShouldMove();
    co_await EndOfFrame();
  }

  // Slow down over two more turns; the step falls from near 10 degrees to 0.12 and the last one
  // lands exactly on the target again.
  float end = target + kSlowDownTurns;
  while (turned < end) {
    float step = (1 - (end - turned) / end) * -kSlowDownFall + kSpinStep;
    if (turned + step > end) step = end - turned;
    turned += step;
    TurnWheel(step);
    CheckIfTriangleShouldMove();
    co_await EndOfFrame();
  }
  angle_ = Wrap360(target);
  if (wheel) wheel->SetLocalEulerAngles({0, 0, angle_});
  SpinEnd(prize);
}

void WheelPanelManager::CheckIfTriangleShouldMove() {
  const std::vector<int>& a = prizeTable.triggerAngles;
  if (a.empty()) return;
  float angle = WheelAngle();
  bool flick = triangleIndex == 0
                   ? a.front() < angle && angle < a.back()
                   : angle > static_cast<float>(a[static_cast<size_t>(triangleIndex)]);
  if (!flick) return;
  triangleIndex = (triangleIndex + 1) % static_cast<int>(a.size());
  WheelTriangle::Flick(wheelTriangleAnimator.get());
  if (SoundManager::Instance()) SoundManager::Instance()->OnWheelTick();
  if (mainMenuManager && mainMenuManager->IsUsingScreenShake()) Haptics::Light();
}

void WheelPanelManager::SpinEnd(int prize) {
  isSpinning_ = false;
  lastPrize = prize;
  lastStopAngle = angle_;
  SetButtonsInteractable(true);
  const WheelPrize& won = prizeTable.prizes[static_cast<size_t>(prize)];
  // The spin and its payment are saved by one flush (AddMoney's, or the one below).
  lastSpinTime = DateTimeNow::UtcNow();
  nextSpinTime = lastSpinTime + kWheelCooldown.wait;
  SavedKeys::LastSpinTime.Set(lastSpinTime);
  if (spinIsOwed_) SavedKeys::WheelSpinsOwed.Set(std::max(0, SpinsOwed() - 1));
  spinIsOwed_ = false;
  SavedKeys::WheelNotificationCleared.Delete();
  if (won.isSkin && !noMoreSkinToUnlock) {
    if (mainMenuManager) SkinPrize::Give(*mainMenuManager);
    SavedKeys::Save();
  } else if (mainMenuManager) {
    mainMenuManager->AddMoney(won.coins);
  } else {
    SavedKeys::Save();
  }
  ShowReadyOrWaiting();
}

void WheelPanelManager::OnNoMoreSkinToUnlock() {
  noMoreSkinToUnlock = true;
  SetShown(skinImage, false);
  SetShown(replacingCoinReward, true);
}

}  // namespace sprint
