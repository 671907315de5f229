#include "platform/sdl/SdlClipConverter.h"

#include <SDL.h>
#ifdef __GLIBC__
#include <malloc.h>
#endif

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
#ifdef __EMSCRIPTEN__
  return;  // a page has no threads: TakeFinished makes the clips, a few a frame
#endif
  if (!worker_.joinable())
    worker_ = std::thread([state = state_, format = format_] { Run(state, format); });
}

void SdlClipConverter::Request(const AudioClipPtr& clip, int pitchKey, bool urgent,
                               bool firstChannel) {
  if (!clip) return;
  State& s = *state_;
  {
    std::lock_guard lock(s.mutex);
    if (s.stopping || s.current.Is(clip, pitchKey, firstChannel)) return;
    auto it = std::find_if(s.queue.begin(), s.queue.end(),
                           [&](const Job& job) { return job.Is(clip, pitchKey, firstChannel); });
    if (it != s.queue.end()) {
      if (!urgent) return;
      s.queue.erase(it);
    }
    if (urgent)
      s.queue.push_front({clip, pitchKey, firstChannel});
    else
      s.queue.push_back({clip, pitchKey, firstChannel});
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
#ifdef __EMSCRIPTEN__
  // Without a thread the clips are made between frames: the urgent first, then more while
  // the frame's few milliseconds for it last, so the page never freezes for long.
  State& s = *state_;
  const Uint64 until = SDL_GetPerformanceCounter() + SDL_GetPerformanceFrequency() * 4 / 1000;
  while (s.started && !s.stopping && !s.queue.empty()) {
    Job job = std::move(s.queue.front());
    s.queue.pop_front();
    s.finished.push_back(Convert(job.clip, job.pitchKey, format_, kPieceSamples, job.firstChannel));
    if (!s.QueuedLocked(job.clip.get())) job.clip->ReleaseSamples();
    if (SDL_GetPerformanceCounter() >= until) break;
  }
#endif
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
    Result result =
        Convert(s.current.clip, s.current.pitchKey, format, kPieceSamples, s.current.firstChannel);
    lock.lock();
    s.converting = false;
    // The device's copy is what plays from now on; a new pitch would render the clip again.
    if (!s.QueuedLocked(s.current.clip.get())) s.current.clip->ReleaseSamples();
    s.current = {};
    s.finished.push_back(std::move(result));
    // A burst of synthesis leaves freed pages behind in this thread's heap: hand them back.
#ifdef __GLIBC__
    if (s.queue.empty()) malloc_trim(0);
#endif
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
                                                   DeviceFormat format, size_t pieceSamples,
                                                   bool firstChannel) {
  Result result;
  result.clip = clip;
  result.pitchKey = pitchKey;
  // Keeping one channel is for 16-bit samples, at the clip's rate, in pieces.
  firstChannel = firstChannel && format.format == AUDIO_S16SYS &&
                 clip->sampleRate() * pitchKey / 100 == format.frequency;
  result.firstChannel = firstChannel;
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
  if (!cvt.needed && !firstChannel) {
    result.pcm.resize(bytes);
    WriteInt16(samples, 0, samples.size(), result.pcm.data());
    result.bytes = static_cast<uint32_t>(bytes);
    return result;
  }
  if (sourceRate == format.frequency && !samples.empty()) {
    const size_t frameBytes = static_cast<size_t>(std::lround(cvt.len_ratio * 2));
    const size_t channels = static_cast<size_t>(std::max(1, format.channels));
    const size_t keptBytes = firstChannel ? frameBytes / channels : frameBytes;
    result.pcm.resize(samples.size() * keptBytes);
    pieceSamples = std::clamp<size_t>(pieceSamples, 1, samples.size());
    std::vector<unsigned char> piece(pieceSamples * 2 * mult);
    size_t written = 0;
    for (size_t first = 0; first < samples.size(); first += pieceSamples) {
      const size_t count = std::min(pieceSamples, samples.size() - first);
      WriteInt16(samples, first, count, piece.data());
      cvt.buf = piece.data();
      cvt.len = cvt.len_cvt = static_cast<int>(count * 2);
      if (cvt.needed && SDL_ConvertAudio(&cvt) != 0) return fail();
      const auto out = static_cast<size_t>(cvt.len_cvt);
      if (firstChannel) {  // every channels-th sample, in place at the piece's start
        for (size_t i = 0; i < out / frameBytes; ++i)
          std::memmove(piece.data() + i * keptBytes, piece.data() + i * frameBytes, keptBytes);
      }
      const size_t kept = firstChannel ? out / frameBytes * keptBytes : out;
      if (written + kept > result.pcm.size()) result.pcm.resize(written + kept);
      std::memcpy(result.pcm.data() + written, piece.data(), kept);
      written += kept;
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
