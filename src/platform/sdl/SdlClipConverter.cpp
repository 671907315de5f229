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
  bool busy = false;
  {
    std::lock_guard lock(state_->mutex);
    state_->stopping = true;
    state_->queue.clear();
    // Making a clip's samples can take a tenth of a second: a quit does not wait for it. The
    // device's conversion after it is short, and must end before SDL's audio goes.
    busy = state_->current.clip != nullptr && !state_->converting;
  }
  state_->wake.notify_all();
  if (!worker_.joinable()) return;
  if (busy)
    worker_.detach();
  else
    worker_.join();
}

bool SdlClipConverter::State::QueuedLocked(const AudioClip* clip) const {
  return std::any_of(queue.begin(), queue.end(),
                     [clip](const Job& job) { return job.clip.get() == clip; });
}

void SdlClipConverter::StartWorkerLocked() {
  if (!worker_.joinable())
    worker_ = std::thread([state = state_, format = format_] { Run(state, format); });
}

void SdlClipConverter::Request(const AudioClipPtr& clip, int pitchKey, bool urgent) {
  if (!clip) return;
  State& s = *state_;
  {
    std::lock_guard lock(s.mutex);
    if (s.stopping || (s.current.clip == clip && s.current.pitchKey == pitchKey)) return;
    auto it = std::find_if(s.queue.begin(), s.queue.end(), [&](const Job& job) {
      return job.clip == clip && job.pitchKey == pitchKey;
    });
    if (it != s.queue.end()) {
      if (!urgent) return;
      s.queue.erase(it);
    }
    if (urgent)
      s.queue.push_front({clip, pitchKey});
    else
      s.queue.push_back({clip, pitchKey});
    if (s.started) StartWorkerLocked();
  }
  s.wake.notify_one();
}

void SdlClipConverter::Start() {
  std::lock_guard lock(state_->mutex);
  if (state_->started || state_->stopping) return;
  state_->started = true;
  if (!state_->queue.empty()) StartWorkerLocked();
}

std::vector<SdlClipConverter::Result> SdlClipConverter::TakeFinished() {
  std::lock_guard lock(state_->mutex);
  std::vector<Result> out;
  out.swap(state_->finished);
  return out;
}

bool SdlClipConverter::Idle() const {
  std::lock_guard lock(state_->mutex);
  return state_->queue.empty() && !state_->current.clip;
}

void SdlClipConverter::Run(const std::shared_ptr<State>& state, DeviceFormat format) {
  State& s = *state;
  std::unique_lock lock(s.mutex);
  for (;;) {
    s.wake.wait(lock, [&s] { return s.stopping || !s.queue.empty(); });
    if (s.stopping) return;
    s.current = std::move(s.queue.front());
    s.queue.pop_front();
    lock.unlock();
    s.current.clip->samples();  // made here, on no SDL call: Stop() leaves the thread to it
    lock.lock();
    if (s.stopping) {
      s.current.clip->ReleaseSamples();
      s.current = {};
      return;
    }
    s.converting = true;
    lock.unlock();
    Result result = Convert(s.current.clip, s.current.pitchKey, format);
    lock.lock();
    s.converting = false;
    // The device's copy is what plays from now on; a new pitch would render the clip again.
    if (!s.QueuedLocked(s.current.clip.get())) s.current.clip->ReleaseSamples();
    s.current = {};
    s.finished.push_back(std::move(result));
    // A burst of synthesis leaves freed pages behind in this thread's heap: hand them back.
    if (s.queue.empty()) malloc_trim(0);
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
