#include "menus/ConfirmPanelManager.h"

#include <string>

#include "menus/MainMenuManager.h"
#include "platform/GameObject.h"
#include "platform/ui/Text.h"

namespace sprint {

void ConfirmPanelManager::ShowMoney(int amount) {
  if (coinPanel) coinPanel->SetActive(true);
  if (skinPanel) skinPanel->SetActive(false);
  if (coinText) coinText->SetText("+" + std::to_string(amount));
  if (MainMenuManager::Instance) MainMenuManager::Instance->OpenConfirmMenu(true);
}

}  // namespace sprint
