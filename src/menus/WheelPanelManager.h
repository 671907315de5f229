#pragma once
// The wheel of chance: one free spin every 4 hours (UTC, see RewardCooldown), or a spin at any
// time for a rewarded video watched to the end. A spin turns freely for one to two seconds; then
// a prize is drawn from the prize table, the wheel runs on to a random angle inside that prize's
// arc and slows down over two more whole turns, so it comes to rest on the drawn prize. The
// pointer flicks (with a tick and a light haptic) as each border between prizes passes it.
// Prizes pay coins through the menu, or a random skin through the reveal (coins once every skin
// is owned). The badge on the menu's wheel button shows while a spin is ready.
//
// The spin's end is saved in one flush with its payment, so a crash straight after it neither
// loses the prize nor gives the free spin again. A spin bought with a video is saved as owed
// ("WheelSpinsOwed") the moment the video ends and paid off only by that flush: leaving the menu
// mid-spin, or a video that ends while another spin runs, leaves it ready for the next visit, as
// an unfinished free spin stays ready by its wait.
#include <vector>

#include "menus/WheelPrize.h"
#include "platform/save/DateTime.h"
#include "platform/scene/Component.h"

namespace sprint {

class Animator;
class Button;
class GameObject;
class MainMenuManager;
class SoundManager;
class Text;
class Transform;

class WheelPanelManager : public Behaviour {
 public:
  static constexpr int kSpinAgainText = 31;  // "Spin again in:"
  static constexpr float kSpinStep = 10;     // degrees a frame while the wheel runs freely

  Ref<GameObject> spinButton;
  Ref<GameObject> spinNowButton;  // shown instead of spinButton while waiting
  Ref<Text> timerButtonText;      // on the menu's wheel button
  Ref<Text> timerText;
  Ref<Transform> wheel;  // turned about its own z axis
  Ref<GameObject> spinImmediatelyButton;
  Ref<GameObject> skinImage, replacingCoinReward;
  Ref<Animator> wheelTriangleAnimator;
  WheelPrizeTable prizeTable = WheelPrizeTable::Default();
  int triangleIndex = 0;
  DateTime lastSpinTime;
  DateTime nextSpinTime;
  std::vector<Ref<Button>> buttonsToDeactivateDuringSpin;
  bool watchingRewardVideo = false;
  Ref<MainMenuManager> mainMenuManager;  // the menu's own when left empty
  bool noMoreSkinToUnlock = false;
  float minFreeSpinSeconds = 1, maxFreeSpinSeconds = 2;
  float videoPollSeconds = 2;

  // What the last spin drew (-1 before the first) and where the wheel came to rest.
  int lastPrize = -1;
  float lastStopAngle = 0;

  void Awake() override;
  void Start() override;

  // Controls: the spin button (and the video's reward), and the video button.
  void Spin();
  void WatchRewardVideo();
  // The skin panel found every skin owned: the skin prize pays coins instead.
  void OnNoMoreSkinToUnlock();
  // Flicks the pointer when the wheel's angle has passed the next border.
  void CheckIfTriangleShouldMove();
  bool IsSpinning() const { return isSpinning_; }
  bool IsSpinReady() const { return isReady_; }
  // Video spins not yet run to their end.
  static int SpinsOwed();
  // The wheel's turn, in [0, 360).
  float WheelAngle() const;

 private:
  void SetSpinReady();
  void ShowWaiting();
  void ShowReadyOrWaiting();
  void SetButtonsInteractable(bool interactable);
  void StartSpin(bool owed);
  void TurnWheel(float degrees);
  void SpinEnd(int prize);
  Routine SpinSequence();

  bool isReady_ = false;
  bool isSpinning_ = false;
  bool spinIsOwed_ = false;  // the running spin pays off an owed one
  float angle_ = 0;
  RoutineHandle timer_;
};

}  // namespace sprint
