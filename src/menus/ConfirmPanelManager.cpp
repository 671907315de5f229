/*
 * Fills the reward pop-up and then opens it through the main menu, which holds the open flag and
 * plays the sound. Each show method switches one content on and the other off before opening, so
 * the previous reward is not seen. MainMenuManager::AddMoney calls ShowMoney once the balance is
 * paid and saved.
 */
#include "menus/ConfirmPanelManager.h"

#include <string>

#include "coins/CoinGenerator.h"
#include "menus/MainMenuManager.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace sprint {

void ConfirmPanelManager::Start() {
  PlaceCoinBurst();
}

void ConfirmPanelManager::PlaceCoinBurst() {
  if (coinGenerator && skinImageTransform)
    coinGenerator->transform().SetPosition(skinImageTransform->position());
}

void ConfirmPanelManager::Open() {
  MainMenuManager* menu = mainMenuManager ? mainMenuManager.get() : MainMenuManager::Instance();
  if (menu) menu->OpenConfirmMenu(true);
}

void ConfirmPanelManager::ShowMoney(int amount) {
  if (coinPanel) coinPanel->SetActive(true);
  if (skinPanel) skinPanel->SetActive(false);
  if (coinText) coinText->SetText("+" + std::to_string(amount));
  Open();
  // The pop-up may open for the first time just now, before its start step has run.
  PlaceCoinBurst();
  // Runs last, after the panel is open and the generator stands at the picture.
  if (coinGenerator) coinGenerator->GenerateCoins();
}

void ConfirmPanelManager::ShowSkin(TexturePtr sprite) {
  if (coinPanel) coinPanel->SetActive(false);
  if (skinPanel) skinPanel->SetActive(true);
  if (skinImage) skinImage->texture = std::move(sprite);
  Open();
}

}  // namespace sprint
