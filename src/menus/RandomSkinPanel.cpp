/*
 * Draws five locked skin icons, unlocks and saves the last one at once, then shows them in turn
 * from a routine. The state is in pendingPrize_: the prize's id while the reveal runs, -1
 * otherwise. The reveal's end, a new Activate and the panel being disabled all go through
 * HandOverPrize, so the grid learns of the prize however the reveal stops.
 */
#include "menus/RandomSkinPanel.h"

#include "menus/MainMenuManager.h"
#include "menus/SkinIcon.h"
#include "menus/SkinPanelManager.h"
#include "platform/Log.h"
#include "platform/animation/Animator.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "progress/SavedKeys.h"
#include "sound/SoundManager.h"

namespace sprint {

MainMenuManager* RandomSkinPanel::Menu() const {
  return mainMenuManager ? mainMenuManager.get() : MainMenuManager::Instance();
}

bool RandomSkinPanel::IsShown() const {
  return gameObject().activeSelf();
}

void RandomSkinPanel::Activate(bool shouldBeDisplayed) {
  // A reveal started over a running one (a wheel prize during a purchase) keeps the first prize.
  HandOverPrize();
  if (!shouldBeDisplayed) {
    gameObject().SetActive(false);
    return;
  }
  std::vector<Ref<SkinIcon>> pictures;
  for (int i = 0; i < kPictures && skinPanelManager; ++i)
    if (SkinIcon* icon = skinPanelManager->GetRandomUnavailableSkinIcon())
      pictures.emplace_back(icon);
  // Null draws are left out, so a single miss falls short of five and hides the panel before
  // anything is unlocked.
  if (pictures.size() < kPictures) {
    Log::Warning("Skin reveal asked for with no locked skin left");
    gameObject().SetActive(false);
    return;
  }
  pendingPrize_ = pictures.back()->GetId();
  if (MainMenuManager* menu = Menu()) menu->UnlockSkin(pendingPrize_);
  SavedKeys::Save();
  gameObject().SetActive(true);
  StopAllRoutines();
  if (buttonPanel) buttonPanel->SetActive(false);
  StartRoutine(Reveal(std::move(pictures)));
}

Routine RandomSkinPanel::Reveal(std::vector<Ref<SkinIcon>> pictures) {
  for (const Ref<SkinIcon>& picture : pictures) {
    ShowPicture(picture.get());
    if (animator) animator->Play("Shuffle", 0, 0);
    if (SoundManager::Instance()) SoundManager::Instance()->OnWheelTick();
    co_await Seconds(secondsPerPicture);
  }
  // Reached after five pictures of 0.3 s, about 1.5 s in. It must come before the buttons show,
  // since UseNewSkin ignores clicks while a prize is pending.
  HandOverPrize();
  if (animator) animator->Play("Reveal", 0, 0);
  if (SoundManager::Instance()) SoundManager::Instance()->OnPopupOpened();
  DisplayButtons();
}

void RandomSkinPanel::ShowPicture(SkinIcon* icon) {
  displayedSkinIcon = icon;
  if (image && icon) image->texture = icon->GetSprite();
}

void RandomSkinPanel::HandOverPrize() {
  if (pendingPrize_ < 0) return;
  int prize = pendingPrize_;
  // Cleared before the call, so a second hand-over, say from OnDisable, finds -1 and the prize
  // reaches the grid once.
  pendingPrize_ = -1;
  if (skinPanelManager) skinPanelManager->ObtainNewSkin(prize);
}

void RandomSkinPanel::OnDisable() {
  HandOverPrize();
}

void RandomSkinPanel::DisplayButtons() {
  if (buttonPanel) buttonPanel->SetActive(true);
  if (EventSystem* events = EventSystem::Current(); events && useButton)
    events->SetKeyboardFocus(useButton.get());
}

void RandomSkinPanel::UseNewSkin() {
  if (IsRevealing()) return;
  if (displayedSkinIcon && skinPanelManager)
    skinPanelManager->ChangeSkinSelected(displayedSkinIcon.get());
  Activate(false);
}

}  // namespace sprint
