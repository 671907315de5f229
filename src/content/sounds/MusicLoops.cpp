#include <array>
#include <string>

#include "content/sounds/GameSounds.h"
#include "content/sounds/SoundShapes.h"

namespace sprint {

using namespace sound;

namespace {

struct Chord {
  const char* bass;
  std::array<const char*, 4> tones;
};

// A melody bar in eighth notes; an empty name is a rest.
using EighthBar = std::array<const char*, 8>;

void Drums(Synth& s, float barStart, float beat) {
  for (int b = 0; b < 4; ++b) {
    float at = barStart + b * beat;
    s.Sweep(Waveform::Sine, 140, 46, 0.2f, 0.4f, at, Hit(0.19f, 0.002f));        // kick
    s.Add(NoiseBand(0.04f, 0.1f, at + beat / 2, 7000, 0, Hit(0.035f, 0.001f)));  // hat
    if (b % 2 == 1)  // clap on the back beats
      s.Add(NoiseBand(0.12f, 0.22f, at, 1000, 5000, Hit(0.11f, 0.001f)));
  }
}

}  // namespace

// 120 beats a minute, eight bars of C, Am, F, G: drums, a bouncing bass and a quiet arpeggio;
// the lead joins in the second half, so the loop has a shape and does not drone.
AudioClipPtr MakeRaceMusic() {
  constexpr float kBeat = 0.5f, kBar = 4 * kBeat, kSixteenth = kBeat / 4;
  const Chord chords[] = {{"C3", {"C5", "E5", "G5", "C6"}},
                          {"A2", {"A4", "C5", "E5", "A5"}},
                          {"F2", {"F4", "A4", "C5", "F5"}},
                          {"G2", {"G4", "B4", "D5", "G5"}}};
  const EighthBar lead[] = {{"E5", "", "G5", "", "C6", "", "G5", ""},
                            {"A5", "", "G5", "E5", "", "", "C5", ""},
                            {"F5", "", "A5", "", "C6", "", "A5", ""},
                            {"G5", "", "B5", "", "D6", "", "B5", "G5"}};
  const int bassPattern[] = {0, 0, 1, 0, 0, 1, 0, 1};  // 1: an octave up
  const int arpPattern[] = {0, 1, 2, 3, 2, 1, 0, 1};
  Synth s(AudioClip::kDefaultSampleRate, 41);
  for (int bar = 0; bar < 8; ++bar) {
    const Chord& chord = chords[bar % 4];
    float start = bar * kBar;
    Drums(s, start, kBeat);
    for (int i = 0; i < 8; ++i) {
      float f = N(chord.bass) * (bassPattern[i] ? 2.f : 1.f);
      s.Add({Waveform::Saw, f, 0, 0.24f, 0.22f, start + i * kBeat / 2, 700, Hit(0.22f, 0.004f)});
    }
    for (int i = 0; i < 16; ++i)
      s.Add({Waveform::Square, N(chord.tones[arpPattern[i % 8]]), 0, 0.1f, 0.07f,
             start + i * kSixteenth, 2400, Hit(0.09f, 0.002f)});
    if (bar >= 4)
      for (int i = 0; i < 8; ++i)
        if (*lead[bar % 4][i])
          s.Tone(Waveform::Triangle, N(lead[bar % 4][i]), 0.3f, 0.2f, start + i * kBeat / 2,
                 Held(0.01f, 0.1f, 0.8f));
  }
  return LeveledLoop(s, "RaceMusic", 8 * kBar, -17);
}

// 90 beats a minute, eight bars of Fmaj7, Em7, Dm7, Cmaj7: a soft pad, a round bass, a shaker
// and a marimba that plays broken chords, then a tune in the second half.
AudioClipPtr MakeMenuMusic() {
  constexpr float kBeat = 60.f / 90.f, kBar = 4 * kBeat, kEighth = kBeat / 2;
  const Chord chords[] = {{"F2", {"F3", "A3", "C4", "E4"}},
                          {"E2", {"E3", "G3", "B3", "D4"}},
                          {"D2", {"D3", "F3", "A3", "C4"}},
                          {"C2", {"C3", "E3", "G3", "B3"}}};
  const EighthBar broken[] = {{"F4", "", "C5", "", "A4", "", "E5", ""},
                              {"E4", "", "B4", "", "G4", "", "D5", ""},
                              {"D4", "", "A4", "", "F4", "", "C5", ""},
                              {"C4", "", "G4", "", "E4", "", "B4", ""}};
  const EighthBar tune[] = {{"A5", "", "G5", "", "E5", "", "C5", "E5"},
                            {"G5", "", "", "", "B4", "", "D5", ""},
                            {"F5", "", "E5", "", "D5", "", "A4", "C5"},
                            {"E5", "", "", "", "G5", "", "", ""}};
  Synth s(AudioClip::kDefaultSampleRate, 43);
  for (int bar = 0; bar < 8; ++bar) {
    const Chord& chord = chords[bar % 4];
    float start = bar * kBar;
    for (const char* tone : chord.tones)  // the pad overlaps the next bar a little
      s.Add({Waveform::Triangle, N(tone), 0, kBar + 0.3f, 0.05f, start, 1400, Held(0.35f, 0.6f)});
    for (int half = 0; half < 2; ++half)
      s.Tone(Waveform::Sine, N(chord.bass), 1.2f, 0.16f, start + half * 2 * kBeat, Hit(1.15f));
    for (int i = 0; i < 8; ++i)
      s.Add(NoiseBand(0.05f, i % 2 ? 0.035f : 0.055f, start + i * kEighth, 5000, 0,
                      Hit(0.045f, 0.004f)));
    const EighthBar& melody = bar < 4 ? broken[bar % 4] : tune[bar % 4];
    for (int i = 0; i < 8; ++i) {
      if (!*melody[i]) continue;
      float f = N(melody[i]), at = start + i * kEighth;
      s.Tone(Waveform::Sine, f, 0.5f, 0.3f, at, Hit(0.48f, 0.003f));
      s.Tone(Waveform::Sine, f * 4, 0.06f, 0.06f, at, Hit(0.055f, 0.001f));
    }
  }
  return LeveledLoop(s, "MenuMusic", 8 * kBar, -17);
}

}  // namespace sprint
