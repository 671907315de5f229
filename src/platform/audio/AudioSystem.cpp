/*
 * Owns the one backend and keeps it non-null, since the constructor and SetBackend both fall back
 * to the null one. The bus volumes are stored here as well as sent on, so they outlive a change of
 * backend.
 */
#include "platform/audio/AudioSystem.h"

#include <algorithm>

#include "platform/audio/NullAudioBackend.h"
#include "platform/scene/Engine.h"

namespace sprint {

AudioSystem::AudioSystem() : backend_(std::make_unique<NullAudioBackend>()) {}
AudioSystem::~AudioSystem() = default;

AudioSystem* AudioSystem::Current() {
  Engine* engine = Engine::Current();
  return engine ? &engine->GetOrAddSystem<AudioSystem>() : nullptr;
}

void AudioSystem::SetBackend(std::unique_ptr<AudioBackend> backend) {
  backend_ = backend ? std::move(backend) : std::make_unique<NullAudioBackend>();
  // The new backend hasn't been told the player's settings, so both are sent again.
  backend_->SetBusVolume(AudioBus::Music, musicVolume_);
  backend_->SetBusVolume(AudioBus::Effects, effectsVolume_);
}

void AudioSystem::SetMusicVolume(float volume) {
  musicVolume_ = std::clamp(volume, 0.f, 1.f);
  backend_->SetBusVolume(AudioBus::Music, musicVolume_);
}

void AudioSystem::SetEffectsVolume(float volume) {
  effectsVolume_ = std::clamp(volume, 0.f, 1.f);
  backend_->SetBusVolume(AudioBus::Effects, effectsVolume_);
}

void AudioSystem::OnFrameEnd() {
  if (Engine* engine = Engine::Current()) backend_->Update(engine->time().unscaledDeltaTime);
}

}  // namespace sprint
