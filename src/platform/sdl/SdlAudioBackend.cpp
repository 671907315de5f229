/*
 * Plays voices in one of three places: waiting_ until the sound is converted, SdlMusicLoops for
 * plain music loops, or a mixer channel. Play takes the direct way when the data is ready and
 * otherwise queues a request; Update collects finished conversions, stores them and starts the
 * voices that waited for them. Calls that control a voice therefore look in all three places.
 * Update has to run regularly, since it also starts the converter, and without it waiting voices
 * stay silent.
 */
#include "platform/sdl/SdlAudioBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/Log.h"

namespace sprint {

namespace {
constexpr int kMixChannels = 32;
constexpr int kStopFadeMs = 12;
}  // namespace

// Each failure undoes the steps before it, so nullptr leaves no audio subsystem open.
std::unique_ptr<SdlAudioBackend> SdlAudioBackend::Open() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    Log::Warning(std::string("Audio: no audio subsystem (") + SDL_GetError() + "), sound is off");
    return nullptr;
  }
  const DeviceFormat requested = DeviceFormat::Requested();
  if (Mix_OpenAudio(requested.frequency, requested.format, requested.channels, 1024) != 0) {
    Log::Warning(std::string("Audio: cannot open the device (") + Mix_GetError() +
                 "), sound is off");
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  int frequency = 0, channels = 0;
  Uint16 format = 0;
  // The device may differ from what was requested, and raw chunks are played unconverted, so the
  // real format is what clips must be made in.
  Mix_QuerySpec(&frequency, &format, &channels);
  Mix_AllocateChannels(kMixChannels);
  return std::unique_ptr<SdlAudioBackend>(new SdlAudioBackend(frequency, format, channels));
}

SdlAudioBackend::SdlAudioBackend(int frequency, unsigned short format, int channels)
    : frequency_(frequency),
      format_(format),
      deviceChannels_(channels),
      channels_(kMixChannels),
      music_(std::make_unique<SdlMusicLoops>(format, channels, frequency)),
      converter_({frequency, format, channels}) {
  music_->InstallHook();
}

SdlAudioBackend::~SdlAudioBackend() {
  // Order matters: the converter thread ends, the music goes, and channels halt before the chunks
  // they read are freed, all while the device is still open.
  converter_.Stop();
  music_.reset();
  Mix_HaltChannel(-1);
  // Frees the mixer's chunk record only; the samples belong to Chunk::data.
  for (auto& [key, chunk] : chunks_) Mix_FreeChunk(chunk->chunk);
  chunks_.clear();
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// Gives hundredths from 10 to 400: 1.234 becomes 123, and pitches that round alike share one
// chunk.
int SdlAudioBackend::PitchKey(float pitch) {
  // Pitch is made by resampling: the clip is read as if it had been recorded faster or slower.
  return static_cast<int>(std::lround(std::clamp(pitch, 0.1f, 4.f) * 100));
}

Mix_Chunk* SdlAudioBackend::ReadyChunk(const ChunkKey& key) const {
  auto it = chunks_.find(key);
  return it != chunks_.end() ? it->second->chunk : nullptr;
}

// Loops that are panned, pitched or not accepted fall back to an ordinary channel.
bool SdlAudioBackend::IsMusicLoop(const AudioPlayRequest& request) const {
  return request.loop && request.bus == AudioBus::Music && request.pan == 0 &&
         PitchKey(request.pitch) == 100 && music_->Accepts(*request.clip);
}

void SdlAudioBackend::Store(SdlClipConverter::Result result) {
  const ChunkKey key{result.clip.get(), result.pitchKey};
  if (!result.error.empty()) {
    Log::Warning("Audio: " + result.error);
    // Without this, voices of a failed clip would count as playing for ever. The same key can be
    // awaited in both forms, so only voices waiting for the failed form are dropped.
    std::erase_if(waiting_, [&](const WaitingVoice& w) {
      return w.key == key && w.musicLoop == result.firstChannel;
    });
    return;
  }
  if (result.firstChannel) {
    std::vector<int16_t> samples(result.bytes / sizeof(int16_t));
    std::memcpy(samples.data(), result.pcm.data(), samples.size() * sizeof(int16_t));
    result.pcm = {};
    music_->Store(std::move(result.clip), std::move(samples));
    return;
  }
  if (chunks_.count(key)) return;
  auto chunk = std::make_unique<Chunk>();
  chunk->clip = std::move(result.clip);
  chunk->data = std::move(result.pcm);
  // The mixer keeps a pointer into data, so that vector must not be resized or replaced while the
  // chunk lives.
  chunk->chunk = Mix_QuickLoad_RAW(chunk->data.data(), result.bytes);
  if (chunk->chunk) chunks_[key] = std::move(chunk);
}

void SdlAudioBackend::Update(double /*realDeltaSeconds*/) {
  // The first frame is on screen: clips may now be made.
  converter_.Start();
  // Storing comes before the scan, so a clip finished by now starts in this same call.
  for (SdlClipConverter::Result& result : converter_.TakeFinished()) Store(std::move(result));
  for (size_t i = 0; i < waiting_.size();) {
    const WaitingVoice& next = waiting_[i];
    Mix_Chunk* chunk = next.musicLoop ? nullptr : ReadyChunk(next.key);
    if (next.musicLoop ? !music_->Has(next.key.first) : !chunk) {
      ++i;
      continue;
    }
    // Moved out before the erase, which invalidates next. The index stays, as the following voice
    // slides into its place.
    WaitingVoice w = std::move(waiting_[i]);
    waiting_.erase(waiting_.begin() + static_cast<std::ptrdiff_t>(i));
    if (w.musicLoop)
      music_->Start(w.voice, w.key.first, w.request.volume, w.paused);
    else if (StartVoice(w.voice, chunk, w.request) && w.paused)
      Mix_Pause(ChannelOf(w.voice));
  }
}

bool SdlAudioBackend::Settled() const {
  return converter_.Idle() && waiting_.empty();
}

int SdlAudioBackend::ChannelOf(VoiceId voice) const {
  // Voice 0 marks a free channel, so looking it up would match an unused slot.
  if (!voice) return -1;
  for (size_t i = 0; i < channels_.size(); ++i)
    if (channels_[i].voice == voice) return static_cast<int>(i);
  return -1;
}

void SdlAudioBackend::ApplyVolume(int channel) {
  const Channel& c = channels_[channel];
  float bus = c.bus == AudioBus::Music ? musicVolume_ : effects_;
  Mix_Volume(channel, MixerVolume(c.volume * bus));
}

void SdlAudioBackend::Preload(const AudioClipPtr& clip, float pitch) {
  if (!clip || clip->sampleCount() == 0) return;
  const int pitchKey = PitchKey(pitch);
  if (!ReadyChunk({clip.get(), pitchKey})) converter_.Request(clip, pitchKey, false);
}

void SdlAudioBackend::ApplyPan(int channel, float pan) {
  // Equal power across the field, scaled so that the centre keeps both sides at full level
  // (255, 255 also takes the panning effect off the channel).
  float angle = (std::clamp(pan, -1.f, 1.f) + 1) * 0.25f * 3.14159265f;
  // At pan 0 both sides reach 255. At -0.5 the left is clamped to 255 and the right is 138; at 1
  // the left is 0. The nearer side never drops, the farther one fades.
  auto side = [](float level) {
    return static_cast<Uint8>(std::lround(std::clamp(level * 1.41421356f, 0.f, 1.f) * 255));
  };
  Mix_SetPanning(channel, side(std::cos(angle)), side(std::sin(angle)));
}

// Returns 0 for an empty clip or when no channel is free. A queued voice gets its id at once,
// though it may still find no channel later and end unheard.
VoiceId SdlAudioBackend::Play(const AudioPlayRequest& request) {
  if (!request.clip || request.clip->sampleCount() == 0) return 0;
  const ChunkKey key{request.clip.get(), PitchKey(request.pitch)};
  const VoiceId voice = next_++;
  if (IsMusicLoop(request)) {
    if (music_->Start(voice, key.first, request.volume, false)) return voice;
    converter_.Request(request.clip, key.second, true, true);
    waiting_.push_back({voice, key, request, false, true});
    return voice;
  }
  if (Mix_Chunk* chunk = ReadyChunk(key)) return StartVoice(voice, chunk, request) ? voice : 0;
  converter_.Request(request.clip, key.second, true);
  waiting_.push_back({voice, key, request});
  return voice;
}

bool SdlAudioBackend::StartVoice(VoiceId voice, Mix_Chunk* chunk, const AudioPlayRequest& request) {
  // The channel is chosen first so that its panning is in place before the first sample mixes.
  int channel = Mix_GroupAvailable(-1);
  if (channel < 0 || channel >= static_cast<int>(channels_.size())) return false;
  ApplyPan(channel, request.pan);
  if (Mix_PlayChannel(channel, chunk, request.loop ? -1 : 0) != channel) return false;
  // Overwrites the id of a voice that ended here, and must precede ApplyVolume, which reads this
  // record. The channel may still have its last user's volume.
  channels_[channel] = {voice, request.volume, request.bus};
  ApplyVolume(channel);
  return true;
}

SdlAudioBackend::WaitingVoice* SdlAudioBackend::Waiting(VoiceId voice) {
  for (WaitingVoice& w : waiting_)
    if (w.voice == voice) return &w;
  return nullptr;
}

void SdlAudioBackend::Stop(VoiceId voice) {
  std::erase_if(waiting_, [voice](const WaitingVoice& w) { return w.voice == voice; });
  music_->Stop(voice);
  if (int channel = ChannelOf(voice); channel >= 0) {
    // A few milliseconds of fade: cutting a wave mid-swing clicks. A paused channel would never
    // finish its fade, and it is silent anyway.
    if (Mix_Paused(channel))
      Mix_HaltChannel(channel);
    else
      Mix_FadeOutChannel(channel, kStopFadeMs);
    // Forgotten at once: IsPlaying turns false while the fade still sounds, and later volume
    // changes leave the fading channel alone.
    channels_[channel].voice = 0;
  }
}

void SdlAudioBackend::SetPaused(VoiceId voice, bool paused) {
  // A waiting voice has nothing to pause yet, so the wish is kept until Update starts it.
  if (WaitingVoice* w = Waiting(voice)) w->paused = paused;
  music_->SetPaused(voice, paused);
  if (int channel = ChannelOf(voice); channel >= 0) {
    if (paused)
      Mix_Pause(channel);
    else
      Mix_Resume(channel);
  }
}

void SdlAudioBackend::SetVolume(VoiceId voice, float volume) {
  // Changes the stored request, so the voice starts at the newest volume.
  if (WaitingVoice* w = Waiting(voice)) w->request.volume = volume;
  music_->SetVolume(voice, volume);
  if (int channel = ChannelOf(voice); channel >= 0) {
    channels_[channel].volume = volume;
    ApplyVolume(channel);
  }
}

bool SdlAudioBackend::IsPlaying(VoiceId voice) const {
  for (const WaitingVoice& w : waiting_)
    if (w.voice == voice) return true;
  if (music_->IsPlaying(voice)) return true;
  int channel = ChannelOf(voice);
  // Mix_Playing also counts paused channels, so a paused voice is still playing.
  return channel >= 0 && Mix_Playing(channel) != 0;
}

void SdlAudioBackend::SetBusVolume(AudioBus bus, float volume) {
  (bus == AudioBus::Music ? musicVolume_ : effects_) = std::clamp(volume, 0.f, 1.f);
  if (bus == AudioBus::Music) music_->SetBusVolume(musicVolume_);
  // Channels hold voice and bus volume multiplied, so a bus change has to be worked out again for
  // those in use.
  for (size_t i = 0; i < channels_.size(); ++i)
    if (channels_[i].voice) ApplyVolume(static_cast<int>(i));
}

}  // namespace sprint
