#pragma once
// The skin won on the seventh day of the daily gift or on the wheel's top prize. The claim
// records the skin as owed ("SkinPrizePending") in the same flush as the rest of the claim; the
// random reveal then picks and unlocks a locked skin, and the unlock clears the debt. A debt left
// by a crash in between is paid at the next menu start.
namespace sprint {

class MainMenuManager;

namespace SkinPrize {

// Notes the skin as owed; the caller's next flush saves it with the claim.
void Owe();
// Hands an owed skin over: the reveal when the menu has one, else a random locked skin at once.
// Nothing happens when no skin is owed or every skin is owned.
void Give(MainMenuManager& menu);
// The unlock of any skin settles the debt (there is never more than one reveal at a time).
void Settle();

}  // namespace SkinPrize
}  // namespace sprint
