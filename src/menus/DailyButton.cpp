/*
 * Switches a day tile between its looks and animates its tick. The mark methods only change what
 * is shown: which day is claimed or ready is decided by DailyPanelManager, which calls them. Each
 * reference may be empty, and that part is then skipped.
 */
#include "menus/DailyButton.h"

#include <algorithm>

#include "language/LanguageScript.h"
#include "platform/Time.h"
#include "platform/math/Vector3.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace sprint {

namespace {
void SetShown(const Ref<GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}
}  // namespace

void DailyButton::Start() {
  if (dayText)
    dayText->SetText(dayLabel ? dayLabel(dayId)
                              : LanguageScript::get_string(kDayText) + " " + std::to_string(dayId));
  if (rewardText) rewardText->SetText(RewardLabel());
}

std::string DailyButton::RewardLabel() const {
  return isSkin ? LanguageScript::get_string(kSkinPrizeText) : "+ " + std::to_string(rewardAmount);
}

void DailyButton::MarkAsClaimed() {
  if (rewardText) rewardText->gameObject().SetActive(false);
  SetShown(tickImage, true);
  SetShown(readyMark, false);
  if (panelImage) panelImage->color = claimedColor;
}

// Leaves the prize and the tick as they are, so a tile that was claimed before goes through
// MarkAsUnclaimed first.
void DailyButton::MarkAsReadyToClaim() {
  SetShown(readyMark, true);
  if (panelImage) panelImage->color = claimedColor;
}

void DailyButton::MarkAsUnclaimed() {
  if (rewardText) rewardText->gameObject().SetActive(true);
  SetShown(tickImage, false);
  SetShown(readyMark, false);
  if (panelImage) panelImage->color = unclaimedColor;
}

// Also turns a skin day into a coin day, since RewardLabel looks at isSkin first.
void DailyButton::SetRewardAmount(int reward) {
  isSkin = false;
  rewardAmount = reward;
  if (rewardText) rewardText->SetText(RewardLabel());
}

void DailyButton::PopTick() {
  if (!tickImage || !gameObject().activeInHierarchy()) return;
  // Two pops at once would both write the tick's scale.
  StopRoutine(pop_);
  pop_ = StartRoutine(PopTickRoutine());
}

Routine DailyButton::PopTickRoutine() {
  // Overshoots a little before it settles, like a stamp pressed down.
  for (float t = 0; t < tickPopSeconds; t += Time::deltaTime()) {
    if (!tickImage) co_return;
    float k = std::clamp(t / tickPopSeconds, 0.f, 1.f);
    // Grows to 1.35 over the first 60 percent, then shrinks to 1: k 0.3 gives 0.675, k 0.8 gives
    // 1.175.
    float scale = k < 0.6f ? k / 0.6f * 1.35f : 1.35f - (k - 0.6f) / 0.4f * 0.35f;
    tickImage->transform().SetLocalScale(Vector3::one() * scale);
    co_await NextFrame();
  }
  if (tickImage) tickImage->transform().SetLocalScale(Vector3::one());
}

}  // namespace sprint
