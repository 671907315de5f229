#pragma once
// Envelopes and note helpers shared by the game's sound makers.
#include <cstdint>
#include <random>
#include <string>

#include "platform/audio/Synth.h"

namespace sprint::sound {

// Struck or plucked: a quick rise, then a curved fall to silence over `decay` seconds.
inline Envelope Hit(float decay, float attack = 0.002f) {
  return {attack, decay, 0, 0.004f, true};
}
// Held at `level` after a rise; fades over `release` at the end of the note.
inline Envelope Held(float attack, float release, float level = 1) {
  return {attack, 0, level, release, true};
}

// A noise burst shaped by a band: highPassHz..lowPassHz (either 0 for open).
inline SynthNote NoiseBand(float duration, float volume, float start, float highPassHz,
                           float lowPassHz, Envelope envelope) {
  SynthNote note{Waveform::Noise, 0, 0, duration, volume, start, lowPassHz, envelope};
  note.highPassHz = highPassHz;
  return note;
}

// The clip of the notes at a set loudness: scaled so that its RMS level is `rmsDb` dB (over a
// common 6 dB of headroom), with any peak that would pass `ceiling` (of that headroom) rounded off
// by a soft limiter, never a hard clip. Levels are what balances the game's sounds.
AudioClipPtr Leveled(const Synth& synth, std::string name, float rmsDb, float ceiling = 0.95f);
// The same for a loop of `loopSeconds` (see Synth::RenderLoop).
AudioClipPtr LeveledLoop(const Synth& synth, std::string name, float loopSeconds, float rmsDb,
                         float ceiling = 0.95f);

inline float N(const char* name) {
  return Synth::Note(name);
}

// The sounds' own random source: fixed, so clips never draw on the game's seeded random.
using SoundRandom = std::minstd_rand;

inline float Uniform(SoundRandom& random, float from, float to) {
  return std::uniform_real_distribution<float>(from, to)(random);
}

}  // namespace sprint::sound
