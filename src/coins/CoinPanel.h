#pragma once
// The coin counter on screen. It does not own the balance: its owner keeps the balance and the
// saved "Coins" and tells the panel the starting amount and every change. Each change counts
// the shown number to the new total over about fifty frames (one frame per coin below fifty),
// slides the panel in the first time, and queues UICoinWonEvent so that a sound plays. Only the
// count started last runs: a new change cuts the running one short at its goal.
#include <vector>

#include "platform/scene/Component.h"

namespace sprint {

class Animator;
class EventManager;
class Text;

class CoinPanel : public Behaviour {
 public:
  static constexpr int kCountFrames = 50;
  static constexpr float kComeInSeconds = 0.5f;

  Ref<Animator> animator;  // state "ComeIn"; taken from the panel's own object
  bool currentlyDisplayed = false;
  int currentMoneyDisplayed = 0;
  Ref<Text> goldText;
  int realCurrentMoney = 0;
  std::vector<RoutineHandle> runningCounts;
  Ref<EventManager> eventManager;

  void Awake() override;
  void Start() override;

  // Shows an amount at once, without counting or sliding in.
  void InitCoinPanel(int coinAmount);
  // Counts from the last total to the last total + moneyAmount (which may be negative).
  void AddMoney(int moneyAmount);
  void ComeIn();
  // Stands where the slide-in ends, at once: in sight from the first frame. The first addition
  // still slides in.
  void ShowInPlace();

 private:
  Routine Count(int amount);
  void Show(int amount);
};

}  // namespace sprint
