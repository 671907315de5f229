#include <cmath>

#include "content/sounds/GameSounds.h"
#include "content/sounds/SoundShapes.h"

namespace sprint {

using namespace sound;

namespace {

// Two bright square notes, a fourth apart, with a sine sparkle an octave up.
AudioClipPtr MakeCoin() {
  Synth s;
  Envelope first = Hit(0.09f);
  Envelope second = Hit(0.24f);
  s.Add({Waveform::Square, N("B5"), 0, 0.08f, 0.35f, 0, 7000, first});
  s.Add({Waveform::Square, N("E6"), 0, 0.26f, 0.35f, 0.07f, 7000, second});
  s.Tone(Waveform::Sine, N("E7"), 0.22f, 0.18f, 0.07f, Hit(0.2f));
  return Leveled(s, "CoinCollected", -6);
}

// A crack of wide noise over a falling thump: the starting pistol.
AudioClipPtr MakeGun() {
  Synth s(AudioClip::kDefaultSampleRate, 7);
  s.Add(NoiseBand(0.05f, 0.9f, 0, 2500, 0, Hit(0.045f, 0.001f)));
  s.Add(NoiseBand(0.55f, 1.f, 0, 0, 3200, Hit(0.5f, 0.001f)));
  s.Sweep(Waveform::Sine, 170, 38, 0.32f, 0.9f, 0, Hit(0.3f, 0.002f));
  return Leveled(s, "GunStart", -13);
}

// Springs of three sizes, so a run of pads does not repeat one sound.
std::vector<AudioClipPtr> MakeJumps() {
  std::vector<AudioClipPtr> jumps;
  {
    Synth s;
    s.Sweep(Waveform::Sine, 190, 620, 0.28f, 0.7f, 0, Hit(0.26f, 0.004f));
    s.Sweep(Waveform::Triangle, 380, 1240, 0.2f, 0.15f, 0, Hit(0.18f, 0.004f));
    jumps.push_back(Leveled(s, "Jump1", -15));
  }
  {
    Synth s;
    s.Add({Waveform::Triangle, 260, 900, 0.24f, 0.6f, 0, 0, Hit(0.22f, 0.003f)});
    s.Add({Waveform::Sine, 520, 1500, 0.16f, 0.25f, 0.05f, 0, Hit(0.14f, 0.003f)});
    jumps.push_back(Leveled(s, "Jump2", -15));
  }
  {
    Synth s;
    s.Add({Waveform::Square, 150, 480, 0.3f, 0.35f, 0, 1400, Hit(0.28f, 0.004f)});
    s.Sweep(Waveform::Sine, 300, 960, 0.3f, 0.45f, 0, Hit(0.28f, 0.004f));
    jumps.push_back(Leveled(s, "Jump3", -15));
  }
  return jumps;
}

// The watcher turns round: two heavy minor stabs with a sub drop, then an alarm that wails
// down twice. Nothing else in the game is this loud or this long.
AudioClipPtr MakeRedTurning() {
  Synth s(AudioClip::kDefaultSampleRate, 3);
  auto stab = [&s](float start, std::initializer_list<const char*> notes, float length) {
    for (const char* n : notes)
      s.Add(
          {Waveform::Saw, N(n), 0, length, 0.26f, start, 1600, {0.004f, 0.08f, 0.6f, 0.12f, true}});
    s.Sweep(Waveform::Sine, 110, 45, length, 0.8f, start, Hit(length - 0.01f, 0.003f));
    s.Add(NoiseBand(0.12f, 0.45f, start, 0, 1800, Hit(0.11f, 0.001f)));
  };
  stab(0, {"A2", "C3", "E3", "A3"}, 0.3f);
  stab(0.26f, {"G#2", "B2", "E3", "G#3"}, 0.42f);
  for (int i = 0; i < 2; ++i) {
    float start = 0.42f + i * 0.3f;
    s.Add({Waveform::Square, N("E5"), N("A4"), 0.3f, 0.2f, start, 3000, Held(0.01f, 0.08f)});
    s.Add({Waveform::Saw, N("E6"), N("A5"), 0.3f, 0.08f, start, 4000, Held(0.01f, 0.08f)});
  }
  return Leveled(s, "RedTurning", -9, 0.97f);
}

// The player's racer is knocked out: a thud and a long cartoon slide down.
AudioClipPtr MakePlayerDying() {
  Synth s(AudioClip::kDefaultSampleRate, 11);
  s.Add(NoiseBand(0.1f, 0.6f, 0, 0, 1500, Hit(0.09f, 0.001f)));
  s.Add({Waveform::Saw, 540, 120, 0.55f, 0.35f, 0.02f, 2200, Held(0.005f, 0.2f)});
  s.Sweep(Waveform::Sine, 270, 60, 0.55f, 0.55f, 0.02f, Held(0.005f, 0.2f));
  return Leveled(s, "PlayerDying", -13);
}

// An AI racer is knocked out: a short, round pop that drops, softer than the player's.
AudioClipPtr MakeAiDying() {
  Synth s(AudioClip::kDefaultSampleRate, 13);
  s.Add({Waveform::Triangle, 720, 210, 0.26f, 0.6f, 0, 0, Hit(0.25f, 0.003f)});
  s.Add(NoiseBand(0.06f, 0.3f, 0, 600, 3000, Hit(0.05f, 0.001f)));
  return Leveled(s, "AiDying", -14);
}

// Seen moving: a harsh buzzer of two squares a few hertz apart, sagging in pitch.
AudioClipPtr MakeRedSeen() {
  Synth s;
  s.Add({Waveform::Square, 118, 96, 0.5f, 0.4f, 0, 2600, Held(0.006f, 0.12f)});
  s.Add({Waveform::Square, 124, 101, 0.5f, 0.4f, 0, 2600, Held(0.006f, 0.12f)});
  s.Add({Waveform::Saw, 236, 192, 0.5f, 0.15f, 0, 3500, Held(0.006f, 0.12f)});
  return Leveled(s, "RedSeen", -12);
}

// The player finishes: a short fanfare under three rockets that whistle, burst and crackle.
AudioClipPtr MakeFirework() {
  Synth s(AudioClip::kDefaultSampleRate, 17);
  SoundRandom random(2024);
  s.Sequence(Waveform::Triangle, {N("C5"), N("E5"), N("G5")}, 0.11f, 0.28f, 0, Hit(0.1f));
  s.Tone(Waveform::Triangle, N("C6"), 0.6f, 0.28f, 0.33f, Hit(0.58f));
  s.Chord(Waveform::Sine, {N("C4"), N("E4"), N("G4")}, 0.9f, 0.3f, 0.33f, Hit(0.88f, 0.01f));
  for (int rocket = 0; rocket < 3; ++rocket) {
    float launch = 0.15f + rocket * 0.45f;
    float burst = launch + 0.4f;
    s.Sweep(Waveform::Sine, 900 + rocket * 150.f, 2600, 0.38f, 0.07f, launch, Held(0.05f, 0.06f));
    s.Add(NoiseBand(0.6f, 0.55f, burst, 0, 1100, Hit(0.58f, 0.002f)));
    s.Sweep(Waveform::Sine, 90, 40, 0.3f, 0.45f, burst, Hit(0.28f, 0.002f));
    for (int spark = 0; spark < 14; ++spark) {
      float at = burst + 0.08f + Uniform(random, 0, 0.6f);
      s.Add(NoiseBand(0.025f, Uniform(random, 0.15f, 0.35f), at, 3000, 0, Hit(0.022f, 0.001f)));
    }
  }
  return Leveled(s, "Firework", -15);
}

// A checkpoint: a bell arpeggio (a sine with a quickly dying inharmonic partial per note).
AudioClipPtr MakeCheckpoint() {
  Synth s;
  const char* notes[] = {"C6", "E6", "G6", "C7"};
  for (int i = 0; i < 4; ++i) {
    float start = i * 0.06f, f = N(notes[i]);
    s.Tone(Waveform::Sine, f, 0.5f, 0.32f, start, Hit(0.48f, 0.002f));
    s.Tone(Waveform::Sine, f * 2.76f, 0.12f, 0.1f, start, Hit(0.11f, 0.001f));
  }
  return Leveled(s, "Checkpoint", -15);
}

// Running feet: two soft steps (a low knock and a scuff) per loop, the second a little lighter.
AudioClipPtr MakeRunning() {
  Synth s(AudioClip::kDefaultSampleRate, 23);
  constexpr float kStep = 0.17f;
  for (int i = 0; i < 2; ++i) {
    float start = i * kStep, weight = i == 0 ? 1.f : 0.8f;
    s.Sweep(Waveform::Sine, 110, 60, 0.07f, 0.6f * weight, start, Hit(0.065f, 0.002f));
    s.Add(NoiseBand(0.06f, 0.35f * weight, start, 300, 1800, Hit(0.055f, 0.002f)));
  }
  return LeveledLoop(s, "Running", 2 * kStep, -16);
}

}  // namespace

void MakeRaceSounds(GameSounds& sounds) {
  sounds.coinCollected = MakeCoin();
  sounds.gunStart = MakeGun();
  sounds.jumps = MakeJumps();
  sounds.redTurning = MakeRedTurning();
  sounds.playerDying = MakePlayerDying();
  sounds.aiDying = MakeAiDying();
  sounds.redSeen = MakeRedSeen();
  sounds.firework = MakeFirework();
  sounds.checkpoint = MakeCheckpoint();
  sounds.running = MakeRunning();
}

}  // namespace sprint
