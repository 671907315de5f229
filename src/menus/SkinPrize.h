#pragma once
// The skin won on the seventh day of the daily gift or on the wheel's top prize: the random
// reveal picks a locked skin and unlocks it. The caller writes its claim first without flushing;
// the flush that saves the skin (or the one here) saves the claim with it, in one transaction.
namespace sprint {

class MainMenuManager;

namespace SkinPrize {

// The reveal when the menu has one, else a random locked skin at once; nothing when every skin
// is owned. Everything written so far is saved when it returns.
void Give(MainMenuManager& menu);

}  // namespace SkinPrize
}  // namespace sprint
