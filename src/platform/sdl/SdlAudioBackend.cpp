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

std::unique_ptr<SdlAudioBackend> SdlAudioBackend::Open() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    Log::Warning(std::string("Audio: no audio subsystem (") + SDL_GetError() + "), sound is off");
    return nullptr;
  }
  if (Mix_OpenAudio(AudioClip::kDefaultSampleRate, AUDIO_S16SYS, 2, 1024) != 0) {
    Log::Warning(std::string("Audio: cannot open the device (") + Mix_GetError() +
                 "), sound is off");
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  int frequency = 0, channels = 0;
  Uint16 format = 0;
  Mix_QuerySpec(&frequency, &format, &channels);
  Mix_AllocateChannels(kMixChannels);
  return std::unique_ptr<SdlAudioBackend>(new SdlAudioBackend(frequency, format, channels));
}

SdlAudioBackend::SdlAudioBackend(int frequency, unsigned short format, int channels)
    : frequency_(frequency), format_(format), deviceChannels_(channels), channels_(kMixChannels) {}

SdlAudioBackend::~SdlAudioBackend() {
  Mix_HaltChannel(-1);
  for (auto& [key, chunk] : chunks_) Mix_FreeChunk(chunk->chunk);
  chunks_.clear();
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* SdlAudioBackend::ChunkFor(const AudioClipPtr& clip, float pitch) {
  // Pitch is made by resampling: the clip is read as if it had been recorded faster or slower.
  int pitchKey = static_cast<int>(std::lround(std::clamp(pitch, 0.1f, 4.f) * 100));
  auto key = std::make_pair(clip.get(), pitchKey);
  if (auto it = chunks_.find(key); it != chunks_.end()) return it->second->chunk;

  std::vector<int16_t> pcm = clip->ToInt16();
  int sourceRate = std::max(1, clip->sampleRate() * pitchKey / 100);
  SDL_AudioCVT cvt;
  if (SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, 1, sourceRate, format_, deviceChannels_, frequency_) <
      0) {
    Log::Warning(std::string("Audio: cannot convert \"") + clip->name() + "\": " + SDL_GetError());
    return nullptr;
  }
  auto chunk = std::make_unique<Chunk>();
  chunk->clip = clip;
  size_t bytes = pcm.size() * sizeof(int16_t);
  cvt.len = static_cast<int>(bytes);
  chunk->data.resize(bytes * static_cast<size_t>(std::max(1, cvt.len_mult)));
  std::memcpy(chunk->data.data(), pcm.data(), bytes);
  cvt.buf = chunk->data.data();
  if (cvt.needed && SDL_ConvertAudio(&cvt) != 0) {
    Log::Warning(std::string("Audio: cannot convert \"") + clip->name() + "\": " + SDL_GetError());
    return nullptr;
  }
  Uint32 length = static_cast<Uint32>(cvt.needed ? cvt.len_cvt : cvt.len);
  chunk->chunk = Mix_QuickLoad_RAW(chunk->data.data(), length);
  if (!chunk->chunk) return nullptr;
  Mix_Chunk* raw = chunk->chunk;
  chunks_[key] = std::move(chunk);
  return raw;
}

int SdlAudioBackend::ChannelOf(VoiceId voice) const {
  if (!voice) return -1;
  for (size_t i = 0; i < channels_.size(); ++i)
    if (channels_[i].voice == voice) return static_cast<int>(i);
  return -1;
}

void SdlAudioBackend::ApplyVolume(int channel) {
  const Channel& c = channels_[channel];
  float bus = c.bus == AudioBus::Music ? music_ : effects_;
  Mix_Volume(channel,
             static_cast<int>(std::lround(std::clamp(c.volume * bus, 0.f, 1.f) * MIX_MAX_VOLUME)));
}

void SdlAudioBackend::Preload(const AudioClipPtr& clip, float pitch) {
  if (clip && clip->sampleCount() > 0) ChunkFor(clip, pitch);
}

void SdlAudioBackend::ApplyPan(int channel, float pan) {
  // Equal power across the field, scaled so that the centre keeps both sides at full level
  // (255, 255 also takes the panning effect off the channel).
  float angle = (std::clamp(pan, -1.f, 1.f) + 1) * 0.25f * 3.14159265f;
  auto side = [](float level) {
    return static_cast<Uint8>(std::lround(std::clamp(level * 1.41421356f, 0.f, 1.f) * 255));
  };
  Mix_SetPanning(channel, side(std::cos(angle)), side(std::sin(angle)));
}

VoiceId SdlAudioBackend::Play(const AudioPlayRequest& request) {
  if (!request.clip || request.clip->sampleCount() == 0) return 0;
  Mix_Chunk* chunk = ChunkFor(request.clip, request.pitch);
  if (!chunk) return 0;
  // The channel is chosen first so that its panning is in place before the first sample mixes.
  int channel = Mix_GroupAvailable(-1);
  if (channel < 0 || channel >= static_cast<int>(channels_.size())) return 0;
  ApplyPan(channel, request.pan);
  if (Mix_PlayChannel(channel, chunk, request.loop ? -1 : 0) != channel) return 0;
  channels_[channel] = {next_++, request.volume, request.bus};
  ApplyVolume(channel);
  return channels_[channel].voice;
}

void SdlAudioBackend::Stop(VoiceId voice) {
  if (int channel = ChannelOf(voice); channel >= 0) {
    // A few milliseconds of fade: cutting a wave mid-swing clicks. A paused channel would never
    // finish its fade, and it is silent anyway.
    if (Mix_Paused(channel))
      Mix_HaltChannel(channel);
    else
      Mix_FadeOutChannel(channel, kStopFadeMs);
    channels_[channel].voice = 0;
  }
}

void SdlAudioBackend::SetPaused(VoiceId voice, bool paused) {
  if (int channel = ChannelOf(voice); channel >= 0) {
    if (paused)
      Mix_Pause(channel);
    else
      Mix_Resume(channel);
  }
}

void SdlAudioBackend::SetVolume(VoiceId voice, float volume) {
  if (int channel = ChannelOf(voice); channel >= 0) {
    channels_[channel].volume = volume;
    ApplyVolume(channel);
  }
}

bool SdlAudioBackend::IsPlaying(VoiceId voice) const {
  int channel = ChannelOf(voice);
  return channel >= 0 && Mix_Playing(channel) != 0;
}

void SdlAudioBackend::SetBusVolume(AudioBus bus, float volume) {
  (bus == AudioBus::Music ? music_ : effects_) = std::clamp(volume, 0.f, 1.f);
  for (size_t i = 0; i < channels_.size(); ++i)
    if (channels_[i].voice) ApplyVolume(static_cast<int>(i));
}

}  // namespace sprint
