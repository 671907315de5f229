/*
 * Builds the game's full set of clips once, on first request, and hands out flat lists of it: one
 * for short effects, one for looping sounds. A new clip must be added to the matching list by
 * hand.
 */
#include "content/sounds/GameSounds.h"

namespace sprint {

std::vector<AudioClipPtr> GameSounds::Effects() const {
  std::vector<AudioClipPtr> all = {coinCollected, gunStart, redTurning, playerDying, aiDying,
                                   redSeen,       firework, checkpoint, uiCoinWon,   buttonClick,
                                   popupOn,       popupOff, wheelTick};
  // The jump variants go last, however many there are.
  all.insert(all.end(), jumps.begin(), jumps.end());
  return all;
}

std::vector<AudioClipPtr> GameSounds::Loops() const {
  return {running, menuMusic, raceMusic};
}

const GameSounds& GetGameSounds() {
  // Clips never change once made, so one set serves every engine of the process.
  static const GameSounds sounds = [] {
    GameSounds made;
    MakeRaceSounds(made);
    MakeInterfaceSounds(made);
    made.menuMusic = MakeMenuMusic();
    made.raceMusic = MakeRaceMusic();
    return made;
  }();
  return sounds;
}

}  // namespace sprint
