#pragma once
// The headless backend: plays nothing, but keeps time so voices end when their clip would, and
// records every sound started (what, when, how loud), for tests.
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/audio/AudioBackend.h"

namespace sprint {

class NullAudioBackend : public AudioBackend {
 public:
  struct Played {
    std::string clip;
    double time = 0;  // backend clock (real seconds since it was made)
    float volume = 1;
    float busVolume = 1;
    float pitch = 1;
    bool loop = false;
    AudioBus bus = AudioBus::Effects;
    float pan = 0;
  };

  VoiceId Play(const AudioPlayRequest& request) override;
  void Stop(VoiceId voice) override { voices_.erase(voice); }
  void SetPaused(VoiceId voice, bool paused) override;
  void SetVolume(VoiceId voice, float volume) override;
  bool IsPlaying(VoiceId voice) const override { return voices_.count(voice) > 0; }
  void SetBusVolume(AudioBus bus, float volume) override;
  void Update(double realDeltaSeconds) override;

  const std::vector<Played>& played() const { return played_; }
  size_t CountPlayed(const std::string& clipName) const;
  size_t activeVoiceCount() const { return voices_.size(); }
  float busVolume(AudioBus bus) const { return bus == AudioBus::Music ? music_ : effects_; }
  float voiceVolume(VoiceId voice) const;

 private:
  struct Voice {
    double remaining = 0;
    float volume = 1;
    bool loop = false;
    bool paused = false;
  };
  std::unordered_map<VoiceId, Voice> voices_;
  std::vector<Played> played_;
  VoiceId next_ = 1;
  double clock_ = 0;
  float music_ = 1, effects_ = 1;
};

}  // namespace sprint
