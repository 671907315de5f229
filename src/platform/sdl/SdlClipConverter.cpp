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

namespace {

// The clip as 16-bit samples, from `first`, `count` of them.
void WriteInt16(const std::vector<float>& samples, size_t first, size_t count, unsigned char* out) {
  for (size_t i = 0; i < count; ++i) {
    auto s = static_cast<int16_t>(std::lround(std::clamp(samples[first + i], -1.f, 1.f) * 32767.f));
    std::memcpy(out + i * sizeof s, &s, sizeof s);
  }
}

}  // namespace

SdlClipConverter::Result SdlClipConverter::Convert(const AudioClipPtr& clip, int pitchKey,
                                                   DeviceFormat format, size_t pieceSamples) {
  Result result;
  result.clip = clip;
  result.pitchKey = pitchKey;
  const std::vector<float>& samples = clip->samples();
  const int sourceRate = std::max(1, clip->sampleRate() * pitchKey / 100);
  SDL_AudioCVT cvt;
  auto fail = [&] {
    result.error = std::string("cannot convert \"") + clip->name() + "\": " + SDL_GetError();
    result.pcm.clear();
    result.bytes = 0;
    return result;
  };
  if (SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, 1, sourceRate, format.format,
                        static_cast<Uint8>(format.channels), format.frequency) < 0)
    return fail();
  const size_t bytes = samples.size() * sizeof(int16_t);
  const size_t mult = static_cast<size_t>(std::max(1, cvt.len_mult));
  if (!cvt.needed) {
    result.pcm.resize(bytes);
    WriteInt16(samples, 0, samples.size(), result.pcm.data());
    result.bytes = static_cast<uint32_t>(bytes);
    return result;
  }
  if (sourceRate == format.frequency && !samples.empty()) {
    const size_t outBytesPerSample = static_cast<size_t>(std::lround(cvt.len_ratio * 2));
    result.pcm.resize(samples.size() * outBytesPerSample);
    pieceSamples = std::clamp<size_t>(pieceSamples, 1, samples.size());
    std::vector<unsigned char> piece(pieceSamples * 2 * mult);
    size_t written = 0;
    for (size_t first = 0; first < samples.size(); first += pieceSamples) {
      const size_t count = std::min(pieceSamples, samples.size() - first);
      WriteInt16(samples, first, count, piece.data());
      cvt.buf = piece.data();
      cvt.len = static_cast<int>(count * 2);
      if (SDL_ConvertAudio(&cvt) != 0) return fail();
      const auto out = static_cast<size_t>(cvt.len_cvt);
      if (written + out > result.pcm.size()) result.pcm.resize(written + out);
      std::memcpy(result.pcm.data() + written, piece.data(), out);
      written += out;
    }
    result.pcm.resize(written);
    result.bytes = static_cast<uint32_t>(written);
    return result;
  }
  // A new rate: the resampler reads across the whole clip, so it converts in one go.
  result.pcm.resize(bytes * mult);
  WriteInt16(samples, 0, samples.size(), result.pcm.data());
  cvt.len = static_cast<int>(bytes);
  cvt.buf = result.pcm.data();
  if (SDL_ConvertAudio(&cvt) != 0) return fail();
  result.bytes = static_cast<uint32_t>(cvt.len_cvt);
  // The conversion needs room for its widest step (len_mult); the device keeps only the result.
  result.pcm.resize(result.bytes);
  result.pcm.shrink_to_fit();
  return result;
}

}  // namespace sprint
