#pragma once
// A sound: mono PCM samples in [-1, 1] at a sample rate (44100 unless stated). Clips are made in
// code (see Synth) and shared between sources.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace sprint {

class AudioClip {
 public:
  static constexpr int kDefaultSampleRate = 44100;

  AudioClip(std::string name, std::vector<float> samples, int sampleRate = kDefaultSampleRate);
  static std::shared_ptr<AudioClip> FromInt16(std::string name, const std::vector<int16_t>& pcm,
                                              int sampleRate = kDefaultSampleRate);

  const std::string& name() const { return name_; }
  int sampleRate() const { return sampleRate_; }
  int channels() const { return 1; }
  size_t sampleCount() const { return samples_.size(); }
  float length() const { return static_cast<float>(samples_.size()) / sampleRate_; }
  const std::vector<float>& samples() const { return samples_; }
  // Samples clamped to [-1, 1] and scaled to 16 bits.
  std::vector<int16_t> ToInt16() const;
  // Largest absolute sample value.
  float Peak() const;

 private:
  std::string name_;
  std::vector<float> samples_;
  int sampleRate_;
};

using AudioClipPtr = std::shared_ptr<AudioClip>;

}  // namespace sprint
