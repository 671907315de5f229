#include "platform/sdl/SdlClipConverter.h"

#include <SDL.h>
#include <malloc.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace sprint {

DeviceFormat DeviceFormat::Requested() {
  return {AudioClip::kDefaultSampleRate, AUDIO_S16SYS, 2};
}

SdlClipConverter::SdlClipConverter(DeviceFormat format) : format_(format) {}

SdlClipConverter::~SdlClipConverter() {
  Stop();
}

void SdlClipConverter::Stop() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
    queue_.clear();
  }
  wake_.notify_all();
  if (worker_.joinable()) worker_.join();
}

bool SdlClipConverter::QueuedLocked(const AudioClip* clip) const {
  return std::any_of(queue_.begin(), queue_.end(),
                     [clip](const Job& job) { return job.clip.get() == clip; });
}

void SdlClipConverter::Request(const AudioClipPtr& clip, int pitchKey, bool urgent) {
  if (!clip) return;
  {
    std::lock_guard lock(mutex_);
    if (stopping_ || (current_.clip == clip && current_.pitchKey == pitchKey)) return;
    auto it = std::find_if(queue_.begin(), queue_.end(), [&](const Job& job) {
      return job.clip == clip && job.pitchKey == pitchKey;
    });
    if (it != queue_.end()) {
      if (!urgent) return;
      queue_.erase(it);
    }
    if (urgent)
      queue_.push_front({clip, pitchKey});
    else
      queue_.push_back({clip, pitchKey});
    if (started_ && !worker_.joinable()) worker_ = std::thread([this] { Run(); });
  }
  wake_.notify_one();
}

void SdlClipConverter::Start() {
  std::lock_guard lock(mutex_);
  if (started_ || stopping_) return;
  started_ = true;
  if (!queue_.empty()) worker_ = std::thread([this] { Run(); });
}

std::vector<SdlClipConverter::Result> SdlClipConverter::TakeFinished() {
  std::lock_guard lock(mutex_);
  std::vector<Result> out;
  out.swap(finished_);
  return out;
}

bool SdlClipConverter::Idle() const {
  std::lock_guard lock(mutex_);
  return queue_.empty() && !current_.clip;
}

void SdlClipConverter::Run() {
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
    if (stopping_) return;
    current_ = std::move(queue_.front());
    queue_.pop_front();
    lock.unlock();
    Result result = Convert(current_.clip, current_.pitchKey, format_);
    lock.lock();
    // The device's copy is what plays from now on; a new pitch would render the clip again.
    if (!QueuedLocked(current_.clip.get())) current_.clip->ReleaseSamples();
    current_ = {};
    finished_.push_back(std::move(result));
    // A burst of synthesis leaves freed pages behind in this thread's heap: hand them back.
    if (queue_.empty()) malloc_trim(0);
  }
}

SdlClipConverter::Result SdlClipConverter::Convert(const AudioClipPtr& clip, int pitchKey,
                                                   DeviceFormat format) {
  Result result;
  result.clip = clip;
  result.pitchKey = pitchKey;
  const std::vector<float>& samples = clip->samples();
  const int sourceRate = std::max(1, clip->sampleRate() * pitchKey / 100);
  SDL_AudioCVT cvt;
  if (SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, 1, sourceRate, format.format,
                        static_cast<Uint8>(format.channels), format.frequency) < 0) {
    result.error = std::string("cannot convert \"") + clip->name() + "\": " + SDL_GetError();
    return result;
  }
  // The clip as 16-bit samples, written straight into the buffer the conversion works in.
  const size_t bytes = samples.size() * sizeof(int16_t);
  result.pcm.resize(bytes * static_cast<size_t>(std::max(1, cvt.len_mult)));
  for (size_t i = 0; i < samples.size(); ++i) {
    auto s = static_cast<int16_t>(std::lround(std::clamp(samples[i], -1.f, 1.f) * 32767.f));
    std::memcpy(result.pcm.data() + i * sizeof s, &s, sizeof s);
  }
  cvt.len = static_cast<int>(bytes);
  cvt.buf = result.pcm.data();
  if (cvt.needed && SDL_ConvertAudio(&cvt) != 0) {
    result.error = std::string("cannot convert \"") + clip->name() + "\": " + SDL_GetError();
    result.pcm.clear();
    return result;
  }
  result.bytes = static_cast<uint32_t>(cvt.needed ? cvt.len_cvt : cvt.len);
  // The conversion needs room for its widest step (len_mult); the device keeps only the result.
  result.pcm.resize(result.bytes);
  result.pcm.shrink_to_fit();
  return result;
}

}  // namespace sprint
