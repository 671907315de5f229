/*
 * Gives a won skin through the panel's reveal when that can run, and otherwise unlocks a random
 * character that has no saved skin key.
 */
#include "menus/SkinPrize.h"

#include <vector>

#include "menus/MainMenuManager.h"
#include "menus/SkinPanelManager.h"
#include "platform/math/Random.h"
#include "progress/SavedKeys.h"
#include "racers/MainMenuCharacter.h"

namespace sprint::SkinPrize {

void Give(MainMenuManager& menu) {
  // The reveal unlocks its prize and saves when it starts.
  SkinPanelManager* skins = menu.skinPanelManager.get();
  if (skins && skins->randomSkinPanel && skins->AreThereUnavailableSkinsLeft()) {
    skins->GetNewRandomSkin();
    SavedKeys::Save();
    return;
  }
  // Ownership comes from the saved keys here, so this path needs no skin panel.
  std::vector<int> locked;
  for (MainMenuCharacter* character : menu.mainMenuCharacters)
    if (character && !SavedKeys::Skin(character->GetId()).Has())
      locked.push_back(character->GetId());
  if (!locked.empty())
    menu.UnlockSkin(locked[static_cast<size_t>(Random::Range(0, static_cast<int>(locked.size())))]);
  // Reached even with nothing left to unlock, so the caller's claim is still flushed.
  SavedKeys::Save();
}

}  // namespace sprint::SkinPrize
