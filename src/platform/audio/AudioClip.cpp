/*
 * Holds a sound's samples, or a function that makes them when samples() is first called. The
 * rendered_ flag is the gate: once it reads true, readers take samples_ without the mutex, and
 * ReleaseSamples closes it again for lazy clips. ToInt16 and Peak read through samples(), so
 * either can set off a render.
 */
#include "platform/audio/AudioClip.h"

#include <algorithm>
#include <cmath>

namespace sprint {

// The count comes from the member because the parameter has been moved from; this needs samples_
// declared before sampleCount_.
AudioClip::AudioClip(std::string name, std::vector<float> samples, int sampleRate)
    : name_(std::move(name)),
      samples_(std::move(samples)),
      rendered_(true),
      sampleCount_(samples_.size()),
      sampleRate_(std::max(1, sampleRate)) {}

AudioClip::AudioClip(std::string name, size_t sampleCount, int sampleRate, Renderer render)
    : name_(std::move(name)),
      render_(std::move(render)),
      rendered_(!render_),
      sampleCount_(sampleCount),
      sampleRate_(std::max(1, sampleRate)) {}

const std::vector<float>& AudioClip::samples() const {
  if (rendered_.load(std::memory_order_acquire)) return samples_;
  std::lock_guard lock(renderMutex_);
  // Another thread may have rendered while this one waited for the lock.
  if (!rendered_.load(std::memory_order_relaxed)) {
    samples_ = render_();
    samples_.resize(sampleCount_, 0.f);
    // Set last, so a reader that sees true also sees the finished samples.
    rendered_.store(true, std::memory_order_release);
  }
  return samples_;
}

void AudioClip::ReleaseSamples() const {
  if (!render_) return;
  std::lock_guard lock(renderMutex_);
  rendered_.store(false, std::memory_order_release);
  // Swapping with an empty temporary gives the memory back, which clear() need not do.
  std::vector<float>().swap(samples_);
}

std::shared_ptr<AudioClip> AudioClip::FromInt16(std::string name, const std::vector<int16_t>& pcm,
                                                int sampleRate) {
  std::vector<float> samples(pcm.size());
  std::transform(pcm.begin(), pcm.end(), samples.begin(),
                 [](int16_t s) { return static_cast<float>(s) / 32768.f; });
  return std::make_shared<AudioClip>(std::move(name), std::move(samples), sampleRate);
}

std::vector<int16_t> AudioClip::ToInt16() const {
  const std::vector<float>& samples = this->samples();
  std::vector<int16_t> pcm(samples.size());
  std::transform(samples.begin(), samples.end(), pcm.begin(), [](float s) {
    return static_cast<int16_t>(std::lround(std::clamp(s, -1.f, 1.f) * 32767.f));
  });
  return pcm;
}

float AudioClip::Peak() const {
  float peak = 0;
  for (float s : samples()) peak = std::max(peak, std::abs(s));
  return peak;
}

}  // namespace sprint
