#pragma once
// The look of the knock-out replay (see replay/KnockoutReplay): a target ring round the caught
// racer and an arrow over its head, and letterbox bands with "You moved!", "Tap to skip" and a
// bar that fills as the moment plays again.
namespace sprint {

class KnockoutReplay;

// Builds the replay and its look into the game scene; it plays only when the game is seen (see
// ReplaySession::showsKnockouts).
KnockoutReplay* BuildKnockoutReplay();

}  // namespace sprint
