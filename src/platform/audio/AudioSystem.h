#pragma once
// The engine's sound service: one backend (the null one unless a device backend is installed, see
// InstallSdlAudio), and the two volumes the player sets, music and effects, kept apart.
#include <memory>

#include "platform/audio/AudioBackend.h"
#include "platform/scene/EngineSystem.h"

namespace sprint {

class Engine;

class AudioSystem : public EngineSystem {
 public:
  AudioSystem();
  ~AudioSystem() override;

  // The current engine's audio system (added on first use); nullptr without an engine.
  static AudioSystem* Current();

  void SetBackend(std::unique_ptr<AudioBackend> backend);
  AudioBackend& backend() { return *backend_; }
  // The backend as its own type, or nullptr (tests: GetBackend<NullAudioBackend>()).
  template <class T>
  T* GetBackend() {
    return dynamic_cast<T*>(backend_.get());
  }

  float musicVolume() const { return musicVolume_; }
  float effectsVolume() const { return effectsVolume_; }
  void SetMusicVolume(float volume);
  void SetEffectsVolume(float volume);

  VoiceId Play(const AudioPlayRequest& request) { return backend_->Play(request); }
  void Preload(const AudioClipPtr& clip, float pitch = 1) {
    if (clip) backend_->Preload(clip, pitch);
  }
  void OnFrameEnd() override;

 private:
  std::unique_ptr<AudioBackend> backend_;
  float musicVolume_ = 1, effectsVolume_ = 1;
};

}  // namespace sprint
