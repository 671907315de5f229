/*
 * Collects notes on a timeline and renders them to samples when asked. The adding methods funnel
 * into Add and return the synth for chaining; Render and RenderLoop both start from Mix, which
 * calls RenderNote for each note into one shared buffer, and then limit the peak. Rendering is
 * const and leaves the notes in place, so the same synth can be rendered again with the same
 * result.
 */
#include "platform/audio/Synth.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "platform/math/Mathf.h"

namespace sprint {

namespace {

// Rounds off the jump of a square or saw wave at phase 0 over one sample on each side, so the
// wave carries no harmonics above the sample rate that would fold back as false tones.
float PolyBlep(float phase, float step) {
  if (step <= 0) return 0;
  if (phase < step) {
    // The correction runs from -1 up to 0 in the sample after the jump and from 0 up to 1 in the
    // sample before it. At phase 0 a square wave's +1 thus becomes 0, the middle of its step.
    float t = phase / step;
    return t + t - t * t - 1;
  }
  if (phase > 1 - step) {
    float t = (phase - 1) / step;
    return t * t + t + t + 1;
  }
  return 0;
}

}  // namespace

float Envelope::LevelAt(float t, float duration) const {
  if (t < 0 || t >= duration) return 0;
  float held = std::max(0.f, duration - release);
  float level;
  // Time stops at the start of the release, so the fade sets out from the level actually reached.
  // With the default attack of 0.005 and release of 0.05, a note of 0.052 is held for 0.002,
  // reaches 0.4 and fades from there.
  float tt = std::min(t, held);
  if (attack > 0 && tt < attack) {
    level = tt / attack;
  } else if (decay > 0 && tt < attack + decay) {
    float left = 1 - (tt - attack) / decay;
    // With the default envelope, t = 0.03 is halfway through the decay: left is 0.5 and the level
    // 0.8 + 0.2 * 0.5 = 0.9, or 0.85 when curved.
    level = sustain + (1 - sustain) * (curved ? left * left : left);
  } else {
    level = sustain;
  }
  if (t > held && release > 0) {
    float left = std::max(0.f, 1 - (t - held) / release);
    level *= curved ? left * left : left;
  }
  return level;
}

Synth::Synth(int sampleRate, uint32_t noiseSeed)
    : sampleRate_(std::max(1000, sampleRate)), noiseSeed_(noiseSeed) {}

Synth& Synth::Add(const SynthNote& note) {
  // Silent and empty notes are dropped here, so RenderNote can divide by the duration.
  if (note.duration > 0 && note.volume > 0) notes_.push_back(note);
  return *this;
}

Synth& Synth::Tone(Waveform wave, float frequency, float duration, float volume, float start,
                   Envelope envelope) {
  return Add({wave, frequency, 0, duration, volume, start, 0, envelope});
}

Synth& Synth::Sweep(Waveform wave, float fromHz, float toHz, float duration, float volume,
                    float start, Envelope envelope) {
  return Add({wave, fromHz, toHz, duration, volume, start, 0, envelope});
}

Synth& Synth::Noise(float duration, float volume, float start, float lowPassHz, Envelope envelope) {
  return Add({Waveform::Noise, 0, 0, duration, volume, start, lowPassHz, envelope});
}

Synth& Synth::Chord(Waveform wave, std::initializer_list<float> frequencies, float duration,
                    float volume, float start, Envelope envelope) {
  float each = frequencies.size() ? volume / static_cast<float>(frequencies.size()) : 0;
  for (float f : frequencies) Tone(wave, f, duration, each, start, envelope);
  return *this;
}

Synth& Synth::Sequence(Waveform wave, const std::vector<float>& frequencies, float noteDuration,
                       float volume, float start, Envelope envelope) {
  // A frequency of 0 is a rest: nothing is added, but its time still passes. {440, 0, 660} at 0.5
  // seconds each puts the last note at 1.0.
  for (size_t i = 0; i < frequencies.size(); ++i)
    if (frequencies[i] > 0)
      Tone(wave, frequencies[i], noteDuration, volume, start + noteDuration * i, envelope);
  return *this;
}

float Synth::length() const {
  float end = 0;
  for (auto& n : notes_) end = std::max(end, n.start + n.duration);
  return end;
}

void Synth::RenderNote(const SynthNote& note, uint32_t seed, std::vector<float>& mix) const {
  const float rate = static_cast<float>(sampleRate_);
  size_t first = static_cast<size_t>(std::max(0.f, note.start) * rate);
  size_t count = static_cast<size_t>(note.duration * rate);
  double phase = 0;  // in cycles
  float filtered = 0;
  // With both filters off, alpha is 1, so filtered follows the wave, and highAlpha is 0, so low
  // stays 0 and nothing is subtracted.
  float alpha = note.lowPassHz > 0 ? 1 - std::exp(-2 * Mathf::PI * note.lowPassHz / rate) : 1.f;
  float highAlpha =
      note.highPassHz > 0 ? 1 - std::exp(-2 * Mathf::PI * note.highPassHz / rate) : 0.f;
  float low = 0;  // what the high pass takes away
  // The shifts and xors below turn 0 into 0 for good, so a zero seed would give a constant instead
  // of noise.
  uint32_t noise = seed ? seed : 1;
  // Equal times cover equal frequency ratios, so a sweep from 220 to 880 passes 440 at its
  // midpoint. Both ends must be above 0 for the ratio to exist.
  bool sweep = note.endFrequency > 0 && note.frequency > 0;
  // An exponential glide multiplies the frequency by the same ratio every sample.
  const double glide = sweep ? std::pow(static_cast<double>(note.endFrequency) / note.frequency,
                                        1.0 / (static_cast<double>(note.duration) * rate))
                             : 1.0;
  double frequency = note.frequency;
  for (size_t i = 0; i < count && first + i < mix.size(); ++i, frequency *= glide) {
    float t = static_cast<float>(i) / rate;
    float f = static_cast<float>(frequency);
    float p = static_cast<float>(phase);
    // Capped at half a cycle so that the two zones PolyBlep corrects, after the jump and before
    // it, can't overlap.
    float step = std::min(f / rate, 0.5f);  // cycles per sample
    float s = 0;
    switch (note.wave) {
      case Waveform::Sine:
        s = std::sin(2 * Mathf::PI * p);
        break;
      case Waveform::Square: {
        // The square also jumps at phase 0.5. Shifting the phase by half a cycle puts that edge at
        // 0, where PolyBlep expects it; the edge falls, so its correction is subtracted.
        float half = p + 0.5f >= 1 ? p - 0.5f : p + 0.5f;
        s = (p < 0.5f ? 1.f : -1.f) + PolyBlep(p, step) - PolyBlep(half, step);
        break;
      }
      case Waveform::Triangle:
        s = 4 * std::abs(p - 0.5f) - 1;
        break;
      case Waveform::Saw:
        s = 2 * p - 1 - PolyBlep(p, step);
        break;
      case Waveform::Noise:
        noise ^= noise << 13;
        noise ^= noise >> 17;
        noise ^= noise << 5;
        s = static_cast<float>(noise) / 2147483648.f - 1;
        break;
    }
    phase += f / rate;
    // Above the sample rate, a frequency advances more than one cycle per sample, so all whole
    // cycles are removed, not just one.
    if (phase >= 1) phase -= std::floor(phase);
    filtered += alpha * (s - filtered);
    low += highAlpha * (filtered - low);
    mix[first + i] += (filtered - low) * note.volume * note.envelope.LevelAt(t, note.duration);
  }
}

namespace {

void LimitPeak(std::vector<float>& mix, float peak) {
  float loudest = 0;
  for (float s : mix) loudest = std::max(loudest, std::abs(s));
  if (peak > 0 && loudest > peak)
    for (float& s : mix) s *= peak / loudest;
}

}  // namespace

size_t Synth::RenderedSampleCount() const {
  return static_cast<size_t>(std::ceil(length() * sampleRate_));
}

size_t Synth::LoopSampleCount(float loopSeconds) const {
  return static_cast<size_t>(std::lround(std::max(loopSeconds, 0.f) * sampleRate_));
}

std::vector<float> Synth::Mix() const {
  std::vector<float> mix(RenderedSampleCount(), 0.f);
  uint32_t seed = noiseSeed_;
  // Each note gets its own seed, so overlapping noise notes don't repeat the same samples and
  // simply add up louder.
  for (auto& note : notes_) RenderNote(note, seed++ * 2654435761u, mix);
  return mix;
}

std::vector<float> Synth::Render(float peak) const {
  std::vector<float> mix = Mix();
  LimitPeak(mix, peak);
  // About a millisecond, 45 samples at a rate of 44100. The cap at half the clip keeps the two
  // ramps from overlapping in a very short one.
  size_t fade = std::min(mix.size() / 2, static_cast<size_t>(sampleRate_ / 1000 + 1));
  for (size_t i = 0; i < fade; ++i) {
    float level = static_cast<float>(i) / static_cast<float>(fade);
    mix[i] *= level;
    mix[mix.size() - 1 - i] *= level;
  }
  return mix;
}

AudioClipPtr Synth::Build(std::string name, float peak) const {
  return std::make_shared<AudioClip>(std::move(name), Render(peak), sampleRate_);
}

std::vector<float> Synth::RenderLoop(float loopSeconds, float peak) const {
  size_t period = LoopSampleCount(loopSeconds);
  if (period == 0) return {};
  // Folded onto its own start, in the same order of additions as into a zeroed loop: the whole
  // mix and a second buffer of a loop's length are never held at once (a music loop is megabytes).
  std::vector<float> loop = Mix();
  // With a period of 100 samples, sample 230 is added to sample 30. Targets lie below the period
  // and sources at or above it, so no sum is read back as input.
  for (size_t i = period; i < loop.size(); ++i) loop[i % period] += loop[i];
  // Cuts off the folded tail, or pads with silence when the notes end before the loop does.
  loop.resize(period, 0.f);
  // Limited after folding, because the tail can raise the peak. There is no edge fade as in
  // Render: it would be heard as a dip at every repeat.
  LimitPeak(loop, peak);
  return loop;
}

AudioClipPtr Synth::BuildLoop(std::string name, float loopSeconds, float peak) const {
  return std::make_shared<AudioClip>(std::move(name), RenderLoop(loopSeconds, peak), sampleRate_);
}

float Synth::MidiFrequency(int midiNote) {
  return 440.f * std::pow(2.f, (midiNote - 69) / 12.f);
}

float Synth::Note(std::string_view name) {
  static constexpr int kSemitone[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
  if (name.size() < 2) return 0;
  char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
  if (letter < 'A' || letter > 'G') return 0;
  int semitone = kSemitone[letter - 'A'];
  size_t i = 1;
  if (name[i] == '#')
    ++semitone, ++i;
  else if (name[i] == 'b')
    --semitone, ++i;
  if (i >= name.size()) return 0;
  bool negative = name[i] == '-';
  if (negative) ++i;
  if (i + 1 != name.size() || name[i] < '0' || name[i] > '9') return 0;
  int octave = (name[i] - '0') * (negative ? -1 : 1);
  // "A4" gives (4 + 1) * 12 + 9 = 69, which is 440 Hz. "Cb4" has semitone -1 and gives 59, the
  // same as "B3", so flats and sharps may cross the octave.
  return MidiFrequency((octave + 1) * 12 + semitone);
}

}  // namespace sprint
