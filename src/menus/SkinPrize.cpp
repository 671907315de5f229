#include "menus/SkinPrize.h"

#include <vector>

#include "core/SavedKeys.h"
#include "menus/MainMenuManager.h"
#include "platform/Random.h"
#include "racers/MainMenuCharacter.h"

namespace sprint::SkinPrize {

void Owe() {
  SavedKeys::SkinPrizePending.Set(1);
}

void Settle() {
  SavedKeys::SkinPrizePending.Delete();
}

void Give(MainMenuManager& menu) {
  if (!SavedKeys::SkinPrizePending.Has()) return;
  std::vector<int> locked;
  for (MainMenuCharacter* character : menu.mainMenuCharacters)
    if (character && !SavedKeys::Skin(character->GetId()).Has())
      locked.push_back(character->GetId());
  if (locked.empty()) {
    Settle();
    SavedKeys::Save();
    return;
  }
  int skinId = locked[static_cast<size_t>(Random::Range(0, static_cast<int>(locked.size())))];
  menu.UnlockSkin(skinId);
}

}  // namespace sprint::SkinPrize
