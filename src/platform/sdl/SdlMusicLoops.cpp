/*
 * Keeps 16-bit single-channel loops by clip and adds their playing voices to the stream that
 * SDL_mixer passes to its music hook. InstallHook() has to succeed before Accepts() can agree to a
 * clip; Store() then makes the clip known and Start() adds a voice pointing at its samples. Loops
 * stay until the object goes, so those pointers hold. One mutex covers loops, voices and volumes,
 * because the hook runs on the audio thread.
 */
#include "platform/sdl/SdlMusicLoops.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

namespace sprint {

namespace {
constexpr size_t kBlockFrames = 256;
constexpr int kFadeMs = 12;       // as a channel's stop
constexpr size_t kFadeStep = 64;  // frames mixed at one level of the fade
}  // namespace

// 0.5 gives 64; anything above 1 is clamped first and gives 128.
int MixerVolume(float volume) {
  return static_cast<int>(std::lround(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME));
}

// At 48000 Hz the fade is 48000 * 12 / 1000 = 576 frames. The minimum of 1 for channels and fade
// keeps Mix() and MixVoice() from dividing by zero.
SdlMusicLoops::SdlMusicLoops(unsigned short format, int channels, int frequency)
    : format_(format),
      channels_(std::max(1, channels)),
      frequency_(frequency),
      fadeFrames_(std::max(1, frequency * kFadeMs / 1000)),
      wide_(kBlockFrames * static_cast<size_t>(channels_)) {}

SdlMusicLoops::~SdlMusicLoops() {
  // Waits for a callback under way: no mix reads the loops after this.
  if (hooked_) Mix_HookMusic(nullptr, nullptr);
}

void SdlMusicLoops::InstallHook() {
  if (format_ != AUDIO_S16SYS || hooked_) return;
  Mix_HookMusic(&SdlMusicLoops::Hook, this);
  hooked_ = true;
}

bool SdlMusicLoops::Accepts(const AudioClip& clip) const {
  return hooked_ && clip.sampleRate() == frequency_;
}

void SdlMusicLoops::Store(AudioClipPtr clip, std::vector<int16_t> samples) {
  std::lock_guard lock(mutex_);
  // A clip already stored keeps its Loop, as voices may point at it. Empty samples are refused
  // because MixVoice() could never advance through them.
  if (!clip || samples.empty() || loops_.count(clip.get())) return;
  const AudioClip* key = clip.get();
  loops_[key] = std::make_unique<Loop>(Loop{std::move(clip), std::move(samples)});
}

bool SdlMusicLoops::Has(const AudioClip* clip) const {
  std::lock_guard lock(mutex_);
  return loops_.count(clip) != 0;
}

SdlMusicLoops::Voice* SdlMusicLoops::Find(VoiceId voice) {
  for (Voice& v : voices_)
    if (v.id == voice) return &v;
  return nullptr;
}

bool SdlMusicLoops::Start(VoiceId voice, const AudioClip* clip, float volume, bool paused) {
  std::lock_guard lock(mutex_);
  auto it = loops_.find(clip);
  if (it == loops_.end()) return false;
  voices_.push_back({voice, it->second.get(), 0, volume, paused, -1});
  return true;
}

void SdlMusicLoops::Stop(VoiceId voice) {
  std::lock_guard lock(mutex_);
  // A voice already fading keeps its count, so a second stop does not restart the fade. Mix()
  // removes the voice once the count reaches 0.
  if (Voice* v = Find(voice)) {
    // A paused voice would never finish its fade, and it is silent anyway.
    if (v->paused)
      std::erase_if(voices_, [voice](const Voice& x) { return x.id == voice; });
    else if (v->fadeLeft < 0)
      v->fadeLeft = fadeFrames_;
  }
}

void SdlMusicLoops::SetPaused(VoiceId voice, bool paused) {
  std::lock_guard lock(mutex_);
  if (Voice* v = Find(voice)) v->paused = paused;
}

void SdlMusicLoops::SetVolume(VoiceId voice, float volume) {
  std::lock_guard lock(mutex_);
  if (Voice* v = Find(voice)) v->volume = volume;
}

void SdlMusicLoops::SetBusVolume(float volume) {
  std::lock_guard lock(mutex_);
  bus_ = volume;
}

bool SdlMusicLoops::IsPlaying(VoiceId voice) const {
  std::lock_guard lock(mutex_);
  return std::any_of(voices_.begin(), voices_.end(),
                     [voice](const Voice& v) { return v.id == voice && v.fadeLeft < 0; });
}

void SdlMusicLoops::Hook(void* self, uint8_t* stream, int bytes) {
  static_cast<SdlMusicLoops*>(self)->Mix(stream, bytes);
}

void SdlMusicLoops::Mix(uint8_t* stream, int bytes) {
  std::lock_guard lock(mutex_);
  const size_t frameBytes = sizeof(int16_t) * static_cast<size_t>(channels_);
  const size_t frames = static_cast<size_t>(std::max(bytes, 0)) / frameBytes;
  for (Voice& v : voices_)
    if (!v.paused) MixVoice(v, stream, frames);
  // Done after the loop, since erasing inside it would move the voices being walked.
  std::erase_if(voices_, [](const Voice& v) { return v.fadeLeft == 0; });
}

void SdlMusicLoops::MixVoice(Voice& voice, uint8_t* stream, size_t frames) {
  const std::vector<int16_t>& samples = voice.loop->samples;
  const auto channels = static_cast<size_t>(channels_);
  const int level = MixerVolume(voice.volume * bus_);
  for (size_t done = 0; done < frames && voice.fadeLeft != 0;) {
    // A block ends at the request, the buffer or the loop's end, whichever is nearest. With 256
    // frames asked at position 900 of 1000 samples, 100 are mixed, the position wraps to 0 and 156
    // follow.
    size_t n = std::min({frames - done, kBlockFrames, samples.size() - voice.position});
    int volume = level;
    if (voice.fadeLeft > 0) {
      n = std::min({n, kFadeStep, static_cast<size_t>(voice.fadeLeft)});
      // Taken before the count drops, so the fade starts at full level. With 576 fade frames and
      // level 128, the steps of 64 frames give 128, 113 and so on down to 14.
      volume = level * voice.fadeLeft / fadeFrames_;
      voice.fadeLeft -= static_cast<int>(n);
    }
    for (size_t f = 0; f < n; ++f)
      std::fill_n(wide_.data() + f * channels, channels, samples[voice.position + f]);
    SDL_MixAudioFormat(stream + done * channels * sizeof(int16_t),
                       reinterpret_cast<const Uint8*>(wide_.data()), format_,
                       static_cast<Uint32>(n * channels * sizeof(int16_t)), volume);
    done += n;
    voice.position += n;
    if (voice.position == samples.size()) voice.position = 0;
  }
}

}  // namespace sprint
