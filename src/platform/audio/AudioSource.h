#pragma once
// Plays a clip from an object. Set the fields, then Play; a source that is disabled or whose object
// goes inactive stops. With playOnAwake it starts whenever it becomes enabled.
#include "platform/audio/AudioBackend.h"
#include "platform/math/Vector3.h"
#include "platform/scene/Component.h"

namespace sprint {

class AudioSource : public Behaviour {
 public:
  AudioClipPtr clip;
  float volume = 1;
  float pitch = 1;
  bool loop = false;
  bool playOnAwake = false;
  bool mute = false;
  AudioBus bus = AudioBus::Effects;

  void Play();
  void Stop();
  void Pause();
  void UnPause();
  bool isPlaying() const;
  bool isPaused() const { return paused_; }
  // Plays another clip once over whatever this source plays; not stopped by Stop.
  void PlayOneShot(const AudioClipPtr& oneShot, float volumeScale = 1);

  // Plays a clip once, on its own, at a world position: quieter with distance from the main camera
  // and panned to the side it is on (centred and unattenuated when there is no main camera).
  static void PlayClipAtPoint(const AudioClipPtr& clip, Vector3 position, float volume = 1,
                              float pitch = 1);

  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;

 private:
  float EffectiveVolume() const { return mute ? 0.f : volume; }
  VoiceId voice_ = 0;
  float sentVolume_ = -1;
  bool paused_ = false;
};

}  // namespace sprint
