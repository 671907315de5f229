#include "content/sounds/GameSounds.h"
#include "content/sounds/SoundShapes.h"

namespace sprint {

using namespace sound;

namespace {

// Coins land on the counter: a quick rising sparkle that rings on.
AudioClipPtr MakeCoinWon() {
  Synth s(AudioClip::kDefaultSampleRate, 31);
  const char* notes[] = {"E6", "G#6", "B6", "E7"};
  for (int i = 0; i < 4; ++i) {
    float start = i * 0.05f;
    s.Tone(Waveform::Triangle, N(notes[i]), 0.3f, 0.3f, start, Hit(0.28f));
    s.Tone(Waveform::Sine, N(notes[i]) * 2, 0.12f, 0.08f, start, Hit(0.11f));
  }
  s.Add(NoiseBand(0.3f, 0.06f, 0.05f, 6000, 0, Hit(0.28f, 0.01f)));
  return Leveled(s, "UICoinWon", -16);
}

// A button press: a tiny wooden tick.
AudioClipPtr MakeClick() {
  Synth s(AudioClip::kDefaultSampleRate, 37);
  s.Tone(Waveform::Sine, 1500, 0.04f, 0.5f, 0, Hit(0.035f, 0.001f));
  s.Tone(Waveform::Triangle, 620, 0.05f, 0.35f, 0, Hit(0.045f, 0.001f));
  s.Add(NoiseBand(0.012f, 0.2f, 0, 2500, 0, Hit(0.01f, 0.0005f)));
  return Leveled(s, "ButtonClick", -17);
}

// The wheel's pointer snaps past a peg: a short, bright plastic clack, quieter than a button so a
// run of them patters rather than rattles.
AudioClipPtr MakeWheelTick() {
  Synth s(AudioClip::kDefaultSampleRate, 41);
  s.Tone(Waveform::Triangle, 2300, 0.025f, 0.45f, 0, Hit(0.022f, 0.0005f));
  s.Tone(Waveform::Sine, 900, 0.03f, 0.3f, 0, Hit(0.028f, 0.0008f));
  s.Add(NoiseBand(0.01f, 0.25f, 0, 4200, 0, Hit(0.008f, 0.0003f)));
  return Leveled(s, "WheelTick", -21);
}

// A panel opens (up a fifth) or closes (down a fifth): two soft round blips.
AudioClipPtr MakePopup(const char* name, const char* from, const char* to, float rmsDb) {
  Synth s;
  s.Add({Waveform::Sine, N(from), N(from) * 1.03f, 0.07f, 0.6f, 0, 0, Hit(0.065f, 0.003f)});
  s.Add({Waveform::Sine, N(to), N(to) * 1.02f, 0.12f, 0.6f, 0.06f, 0, Hit(0.115f, 0.003f)});
  s.Tone(Waveform::Triangle, N(to) * 2, 0.08f, 0.1f, 0.06f, Hit(0.075f, 0.002f));
  return Leveled(s, name, rmsDb);
}

}  // namespace

void MakeInterfaceSounds(GameSounds& sounds) {
  sounds.uiCoinWon = MakeCoinWon();
  sounds.buttonClick = MakeClick();
  sounds.wheelTick = MakeWheelTick();
  sounds.popupOn = MakePopup("PopupOn", "G5", "D6", -17);
  sounds.popupOff = MakePopup("PopupOff", "D6", "G5", -18);
}

}  // namespace sprint
