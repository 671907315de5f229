#pragma once
// Every sound of the game, synthesised in code: made once on first use and shared by every scene.
// One-shots are short and fade in and out; loops (running feet, music) repeat without a seam.
#include <vector>

#include "platform/audio/AudioClip.h"

namespace sprint {

struct GameSounds {
  // The race.
  AudioClipPtr coinCollected;
  AudioClipPtr gunStart;
  std::vector<AudioClipPtr> jumps;  // one is drawn at random per jump
  AudioClipPtr redTurning;          // the watcher turns round: the loudest sound of the game
  AudioClipPtr playerDying, aiDying, redSeen;
  AudioClipPtr firework;
  AudioClipPtr checkpoint;
  AudioClipPtr running;  // a loop of two steps
  // The interface.
  AudioClipPtr uiCoinWon;
  AudioClipPtr buttonClick, popupOn, popupOff;
  AudioClipPtr wheelTick;  // the wheel's pointer flicking past a peg
  // Music loops.
  AudioClipPtr menuMusic, raceMusic;

  // Every one-shot effect (not the loops).
  std::vector<AudioClipPtr> Effects() const;
  // The clips that repeat.
  std::vector<AudioClipPtr> Loops() const;
};

const GameSounds& GetGameSounds();

// The makers, one per family of sounds.
void MakeRaceSounds(GameSounds& sounds);
void MakeInterfaceSounds(GameSounds& sounds);
AudioClipPtr MakeMenuMusic();
AudioClipPtr MakeRaceMusic();

}  // namespace sprint
