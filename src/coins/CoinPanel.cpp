/*
 * Counts the shown amount to a new total in a routine. AddMoney updates the totals, stops earlier
 * counts and starts Count, which slides the panel in if needed and then steps the text once a
 * frame. During a count currentMoneyDisplayed already holds the goal, not the number on screen.
 */
#include "coins/CoinPanel.h"

#include <algorithm>
#include <string>

#include "events/GameEvents.h"
#include "platform/animation/Animator.h"
#include "platform/events/EventManager.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Text.h"

namespace sprint {

void CoinPanel::Awake() {
  animator = GetComponent<Animator>();
}

void CoinPanel::Start() {
  eventManager = EventManager::Instance();
}

void CoinPanel::Show(int amount) {
  if (goldText) goldText->SetText(std::to_string(amount));
}

void CoinPanel::InitCoinPanel(int coinAmount) {
  currentMoneyDisplayed = realCurrentMoney = coinAmount;
  Show(coinAmount);
}

void CoinPanel::ComeIn() {
  if (animator) animator->Play("ComeIn", 0, 0);
}

// Leaves currentlyDisplayed unset, which is why the first count still calls ComeIn.
void CoinPanel::ShowInPlace() {
  if (animator) animator->Play("ComeIn", 0, 1);
}

void CoinPanel::AddMoney(int moneyAmount) {
  // A count cut short is treated as finished: if 50 is added to 100 and then 30 more arrive
  // midway, the new count runs from 150 to 180.
  currentMoneyDisplayed = realCurrentMoney;
  realCurrentMoney += moneyAmount;
  for (RoutineHandle count : runningCounts) StopRoutine(count);
  if (gameObject().activeInHierarchy()) {
    runningCounts.push_back(StartRoutine(Count(moneyAmount)));
  } else {
    // A hidden panel cannot count; it shows the total when it comes back.
    currentMoneyDisplayed = realCurrentMoney;
    Show(realCurrentMoney);
  }
  if (!eventManager) eventManager = EventManager::Instance();
  if (eventManager) eventManager->QueueEvent(UICoinWonEvent());
}

Routine CoinPanel::Count(int amount) {
  Show(currentMoneyDisplayed);
  const int startingMoney = currentMoneyDisplayed;
  const int endingMoney = currentMoneyDisplayed + amount;
  int currentMoney = startingMoney;
  const int difference = endingMoney - startingMoney;
  int step = difference / kCountFrames;
  // A change below 50 divides to 0, which would never reach the goal; 30 coins take 30 steps of 1.
  if (step == 0) step = difference < 0 ? -1 : 1;
  currentMoneyDisplayed += amount;

  if (!currentlyDisplayed) {
    // Set before the wait, so a count that replaces this one during the slide-in does not restart
    // it.
    currentlyDisplayed = true;
    ComeIn();
    co_await Seconds(kComeInSeconds);
  }
  const bool up = startingMoney < endingMoney;
  while ((up && currentMoney < endingMoney) ||
         (startingMoney > endingMoney && currentMoney > endingMoney)) {
    currentMoney += step;
    // Lands on the exact total: a change of 125 has step 2, and the 63rd step, at 126, is cut back
    // to 125.
    currentMoney = up ? std::clamp(currentMoney, 0, endingMoney)
                      : std::clamp(currentMoney, endingMoney, startingMoney);
    Show(currentMoney);
    co_await EndOfFrame();
  }
}

}  // namespace sprint
