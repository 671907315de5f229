#pragma once
// A sound: mono PCM samples in [-1, 1] at a sample rate (44100 unless stated). Clips are made in
// code (see Synth) and shared between sources. A clip can be made lazily: its length is known at
// once, its samples are rendered the first time they are read, so a run that never hears a clip
// (headless, with the recording backend) never pays for making it. A sound device renders clips
// on a thread of its own, so the first read is guarded; once a device holds its own copy of a
// lazy clip, it lets the samples go (they render again, identically, if read later).
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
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
  // Renders a lazy clip on first use (from any thread). The reference stays valid until
  // ReleaseSamples.
  const std::vector<float>& samples() const;
  bool isRendered() const { return rendered_.load(std::memory_order_acquire); }
  // Frees a lazy clip's samples; the next read renders them again. A clip made from samples keeps
  // them. Only for the one holder that knows no reference from samples() is still in use.
  void ReleaseSamples() const;
  // Samples clamped to [-1, 1] and scaled to 16 bits.
  std::vector<int16_t> ToInt16() const;
  // Largest absolute sample value.
  float Peak() const;

 private:
  std::string name_;
  mutable std::mutex renderMutex_;
  mutable std::vector<float> samples_;
  Renderer render_;  // empty for a clip made from samples
  mutable std::atomic<bool> rendered_;
  size_t sampleCount_;
  int sampleRate_;
};

using AudioClipPtr = std::shared_ptr<AudioClip>;

}  // namespace sprint
