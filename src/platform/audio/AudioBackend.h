#pragma once
// What the audio system needs from a sound device. A voice is one playing sound; its id stays
// unique for the run, so a stale id is simply "not playing". Volumes are 0-1 and already include
// the source's volume; the backend applies the bus volume (music or effects) on top.
#include <cstdint>

#include "platform/audio/AudioClip.h"

namespace sprint {

enum class AudioBus { Effects, Music };

struct AudioPlayRequest {
  AudioClipPtr clip;
  float volume = 1;
  float pitch = 1;
  bool loop = false;
  AudioBus bus = AudioBus::Effects;
  float pan = 0;  // -1 left, 0 centre, +1 right
};

using VoiceId = uint64_t;

class AudioBackend {
 public:
  virtual ~AudioBackend() = default;
  // Returns 0 when the sound could not be played (no free channel, no device).
  virtual VoiceId Play(const AudioPlayRequest& request) = 0;
  virtual void Stop(VoiceId voice) = 0;
  virtual void SetPaused(VoiceId voice, bool paused) = 0;
  virtual void SetVolume(VoiceId voice, float volume) = 0;
  virtual bool IsPlaying(VoiceId voice) const = 0;  // paused voices count as playing
  virtual void SetBusVolume(AudioBus bus, float volume) = 0;
  // Gets a clip ready to play at that pitch ahead of its first play, mid-game (a device makes and
  // converts it in the background); backends that play nothing need nothing.
  virtual void Preload(const AudioClipPtr& /*clip*/, float /*pitch*/) {}
  // Once a frame, with the real time that passed.
  virtual void Update(double /*realDeltaSeconds*/) {}
};

}  // namespace sprint
