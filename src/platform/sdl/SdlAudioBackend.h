#pragma once
// The sound device through SDL_mixer: each clip (at each pitch) becomes a chunk in the device's
// format, converted once and cached; voices are mixer channels. Music and effects volumes are
// applied per channel on top of the voice's own volume; a voice's pan is the channel's panning.
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "platform/audio/AudioBackend.h"

struct Mix_Chunk;

namespace sprint {

class SdlAudioBackend : public AudioBackend {
 public:
  // Opens the default audio device; nullptr (and the reason in the log) when there is none.
  static std::unique_ptr<SdlAudioBackend> Open();
  ~SdlAudioBackend() override;

  VoiceId Play(const AudioPlayRequest& request) override;
  void Stop(VoiceId voice) override;
  void SetPaused(VoiceId voice, bool paused) override;
  void SetVolume(VoiceId voice, float volume) override;
  bool IsPlaying(VoiceId voice) const override;
  void SetBusVolume(AudioBus bus, float volume) override;
  void Preload(const AudioClipPtr& clip, float pitch) override;

 private:
  struct Chunk {
    AudioClipPtr clip;  // held so that the cache key stays unique
    std::vector<unsigned char> data;
    Mix_Chunk* chunk = nullptr;
  };
  struct Channel {
    VoiceId voice = 0;
    float volume = 1;
    AudioBus bus = AudioBus::Effects;
  };
  SdlAudioBackend(int frequency, unsigned short format, int channels);
  Mix_Chunk* ChunkFor(const AudioClipPtr& clip, float pitch);
  int ChannelOf(VoiceId voice) const;
  void ApplyVolume(int channel);
  void ApplyPan(int channel, float pan);

  int frequency_;
  unsigned short format_;
  int deviceChannels_;
  std::map<std::pair<const AudioClip*, int>, std::unique_ptr<Chunk>> chunks_;
  std::vector<Channel> channels_;
  VoiceId next_ = 1;
  float music_ = 1, effects_ = 1;
};

}  // namespace sprint
