#pragma once
// Music loops mixed by the mixer's music hook, from one channel of the device's samples: a loop
// plays the same sample on every side, so the other channel would only double its memory (the
// menu's loop is 3.8 MiB in stereo). Each block of a loop is widened to the device's channels in
// a small buffer and mixed the way the mixer mixes a channel (SDL_MixAudioFormat at the voice's
// volume), so what is heard is what a mixer channel would play. The hook runs first in each of
// the mixer's callbacks, before its channels add the effects on top.
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/audio/AudioBackend.h"

namespace sprint {

// A 0-1 volume as the mixer's 0-128 level.
int MixerVolume(float volume);

class SdlMusicLoops {
 public:
  // The device's format: 16-bit samples, `channels` of them a frame, at `frequency`.
  SdlMusicLoops(unsigned short format, int channels, int frequency);
  ~SdlMusicLoops();  // takes the hook off (if it is on) before the loops go
  // Becomes the mixer's music hook (for a 16-bit device; otherwise Accepts nothing).
  void InstallHook();
  SdlMusicLoops(const SdlMusicLoops&) = delete;
  SdlMusicLoops& operator=(const SdlMusicLoops&) = delete;

  // Whether a loop of this clip can play from one channel (a 16-bit device at the clip's rate).
  bool Accepts(const AudioClip& clip) const;
  // `samples`: the first channel of the clip in the device's format.
  void Store(AudioClipPtr clip, std::vector<int16_t> samples);
  bool Has(const AudioClip* clip) const;

  // Starts a voice of a stored clip's loop; false when the clip is not stored.
  bool Start(VoiceId voice, const AudioClip* clip, float volume, bool paused);
  void Stop(VoiceId voice);  // a few milliseconds of fade, as for a channel
  void SetPaused(VoiceId voice, bool paused);
  void SetVolume(VoiceId voice, float volume);  // before the bus volume
  void SetBusVolume(float volume);
  bool IsPlaying(VoiceId voice) const;  // fading out counts as stopped
  // Adds every playing loop to `bytes` of the device's samples (what the hook does).
  void Mix(uint8_t* stream, int bytes);

 private:
  struct Loop {
    AudioClipPtr clip;  // held so that the key stays unique
    std::vector<int16_t> samples;
  };
  struct Voice {
    VoiceId id = 0;
    const Loop* loop = nullptr;
    size_t position = 0;
    float volume = 1;
    bool paused = false;
    int fadeLeft = -1;  // frames of fade still to play; -1: not fading
  };
  static void Hook(void* self, uint8_t* stream, int bytes);
  void MixVoice(Voice& voice, uint8_t* stream, size_t frames);
  Voice* Find(VoiceId voice);

  const unsigned short format_;
  const int channels_, frequency_, fadeFrames_;
  mutable std::mutex mutex_;  // between the game's thread and the device's
  std::map<const AudioClip*, std::unique_ptr<Loop>> loops_;
  std::vector<Voice> voices_;
  std::vector<int16_t> wide_;  // one block in the device's channels
  float bus_ = 1;
  bool hooked_ = false;
};

}  // namespace sprint
