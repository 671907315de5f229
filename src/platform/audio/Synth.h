#pragma once
// A small synthesizer, so that every sound of the game is made in code. Notes (a waveform at a
// frequency, optionally sweeping to another, shaped by an ADSR envelope) are placed on a timeline,
// mixed, and turned into one AudioClip:
//   auto coin = Synth().Tone(Waveform::Square, Synth::Note("B5"), 0.08f, 0.3f)
//                      .Tone(Waveform::Square, Synth::Note("E6"), 0.25f, 0.3f, 0.08f)
//                      .Build("Coin");
// Noise is seeded, so a clip comes out the same on every run.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/AudioClip.h"

namespace sprint {

enum class Waveform { Sine, Square, Triangle, Saw, Noise };

// Attack, decay and release in seconds; sustain is a level 0-1. The release is part of a note's
// duration: the note is held for duration - release, then fades out.
struct Envelope {
  float attack = 0.005f;
  float decay = 0.05f;
  float sustain = 0.8f;
  float release = 0.05f;
  // Decay and release fall along (1 - u)^2 instead of a straight line: the quick-then-long fade
  // of a struck or plucked thing.
  bool curved = false;
  float LevelAt(float t, float duration) const;
};

struct SynthNote {
  Waveform wave = Waveform::Sine;
  float frequency = 440;
  float endFrequency = 0;  // 0: no sweep; otherwise glides (exponentially) to this frequency
  float duration = 0.2f;
  float volume = 0.5f;
  float start = 0;      // seconds from the clip's start
  float lowPassHz = 0;  // 0: off; softens noise and saws
  Envelope envelope;
  float highPassHz = 0;  // 0: off; thins noise into hiss (hats, sparkles)
};

class Synth {
 public:
  explicit Synth(int sampleRate = AudioClip::kDefaultSampleRate, uint32_t noiseSeed = 1);

  Synth& Add(const SynthNote& note);
  Synth& Tone(Waveform wave, float frequency, float duration, float volume = 0.5f, float start = 0,
              Envelope envelope = {});
  Synth& Sweep(Waveform wave, float fromHz, float toHz, float duration, float volume = 0.5f,
               float start = 0, Envelope envelope = {});
  Synth& Noise(float duration, float volume = 0.5f, float start = 0, float lowPassHz = 0,
               Envelope envelope = {});
  // Several frequencies sounding together; each gets volume / count.
  Synth& Chord(Waveform wave, std::initializer_list<float> frequencies, float duration,
               float volume = 0.5f, float start = 0, Envelope envelope = {});
  // One note after another, each noteDuration long, from start.
  Synth& Sequence(Waveform wave, const std::vector<float>& frequencies, float noteDuration,
                  float volume = 0.5f, float start = 0, Envelope envelope = {});

  float length() const;  // end of the last note, seconds
  // How many samples Render and RenderLoop make.
  size_t RenderedSampleCount() const;
  size_t LoopSampleCount(float loopSeconds) const;
  int sampleRate() const { return sampleRate_; }
  const std::vector<SynthNote>& notes() const { return notes_; }
  // Mixes every note. The mix is scaled down only when it would exceed the given peak; its first
  // and last milliseconds fade, so a clip never starts or stops with a click.
  std::vector<float> Render(float peak = 0.9f) const;
  AudioClipPtr Build(std::string name, float peak = 0.9f) const;
  // A clip that repeats without a seam: exactly loopSeconds long, and whatever rings on past its
  // end (a held chord, a decaying drum) is mixed back into its start.
  std::vector<float> RenderLoop(float loopSeconds, float peak = 0.9f) const;
  AudioClipPtr BuildLoop(std::string name, float loopSeconds, float peak = 0.9f) const;

  // Frequency of a note name: "A4" = 440, "C#5", "Eb3"; 0 for a name it cannot read.
  static float Note(std::string_view name);
  static float MidiFrequency(int midiNote);

 private:
  std::vector<float> Mix() const;  // every note, unscaled
  void RenderNote(const SynthNote& note, uint32_t seed, std::vector<float>& mix) const;
  int sampleRate_;
  uint32_t noiseSeed_;
  std::vector<SynthNote> notes_;
};

}  // namespace sprint
