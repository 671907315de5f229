#pragma once
// The sound device through SDL_mixer: each clip (at each pitch) becomes a chunk in the device's
// format, converted once and cached; voices are mixer channels. Music and effects volumes are
// applied per channel on top of the voice's own volume; a voice's pan is the channel's panning.
// Clips are synthesised and converted on a thread of its own (SdlClipConverter), which starts
// after the first frame: a voice whose chunk is not ready yet waits (and counts as playing), and
// starts from its beginning in the first frame after its chunk is. Music loops are kept in one
// channel and mixed by SdlMusicLoops.
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "platform/audio/AudioBackend.h"
#include "platform/sdl/SdlClipConverter.h"
#include "platform/sdl/SdlMusicLoops.h"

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
  void Update(double realDeltaSeconds) override;
  // Whether every clip asked for so far is converted and in the cache (tests wait for it).
  bool Settled() const;

 private:
  using ChunkKey = std::pair<const AudioClip*, int>;
  struct Chunk {
    AudioClipPtr clip;  // held so that the cache key stays unique
    std::vector<unsigned char> data;
    Mix_Chunk* chunk = nullptr;
  };
  struct WaitingVoice {  // asked to play before its chunk was ready
    VoiceId voice;
    ChunkKey key;
    AudioPlayRequest request;
    bool paused = false;
    bool musicLoop = false;
  };
  struct Channel {
    VoiceId voice = 0;
    float volume = 1;
    AudioBus bus = AudioBus::Effects;
  };
  SdlAudioBackend(int frequency, unsigned short format, int channels);
  static int PitchKey(float pitch);
  // Whether the request is a music loop SdlMusicLoops plays from one channel.
  bool IsMusicLoop(const AudioPlayRequest& request) const;
  Mix_Chunk* ReadyChunk(const ChunkKey& key) const;
  void Store(SdlClipConverter::Result result);
  // Starts the voice on a free channel; false when none is free.
  bool StartVoice(VoiceId voice, Mix_Chunk* chunk, const AudioPlayRequest& request);
  WaitingVoice* Waiting(VoiceId voice);
  int ChannelOf(VoiceId voice) const;
  void ApplyVolume(int channel);
  void ApplyPan(int channel, float pan);

  [[maybe_unused]] int frequency_;
  [[maybe_unused]] unsigned short format_;
  [[maybe_unused]] int deviceChannels_;
  std::map<ChunkKey, std::unique_ptr<Chunk>> chunks_;
  std::vector<WaitingVoice> waiting_;
  std::vector<Channel> channels_;
  std::unique_ptr<SdlMusicLoops> music_;  // goes before the device closes
  SdlClipConverter converter_;            // last: its thread stops before the chunks go
  VoiceId next_ = 1;
  float musicVolume_ = 1, effects_ = 1;
};

}  // namespace sprint
