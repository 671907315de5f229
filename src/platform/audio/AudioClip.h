#pragma once
// A sound: mono PCM samples in [-1, 1] at a sample rate (44100 unless stated). Clips are made in
// code (see Synth) and shared between sources. A clip can be made lazily: its length is known at
// once, its samples are rendered the first time they are read, so a run that never hears a clip
// (headless, with the recording backend) never pays for making it. Clips are read on the main
// thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace sprint {

class AudioClip {
 public:
  static constexpr int kDefaultSampleRate = 44100;

  using Renderer = std::function<std::vector<float>()>;

  AudioClip(std::string name, std::vector<float> samples, int sampleRate = kDefaultSampleRate);
  // Lazy: `render` makes the samples on first use (padded or cut to sampleCount).
  AudioClip(std::string name, size_t sampleCount, int sampleRate, Renderer render);
  static std::shared_ptr<AudioClip> FromInt16(std::string name, const std::vector<int16_t>& pcm,
                                              int sampleRate = kDefaultSampleRate);

  const std::string& name() const { return name_; }
  int sampleRate() const { return sampleRate_; }
  int channels() const { return 1; }
  size_t sampleCount() const { return sampleCount_; }
  float length() const { return static_cast<float>(sampleCount_) / sampleRate_; }
  const std::vector<float>& samples() const;
  bool isRendered() const { return !render_; }
  // Samples clamped to [-1, 1] and scaled to 16 bits.
  std::vector<int16_t> ToInt16() const;
  // Largest absolute sample value.
  float Peak() const;

 private:
  std::string name_;
  mutable std::vector<float> samples_;
  mutable Renderer render_;  // empty once the samples exist
  size_t sampleCount_;
  int sampleRate_;
};

using AudioClipPtr = std::shared_ptr<AudioClip>;

}  // namespace sprint
