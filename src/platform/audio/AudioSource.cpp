/*
 * Ties a component to at most one tracked voice in the current audio system's backend. Play stores
 * the voice's id, Stop, Pause, UnPause and LateUpdate act through it, and zero means there is
 * none. One-shot sounds don't keep their ids, so nothing here can stop, pause or fade them once
 * started.
 */
#include "platform/audio/AudioSource.h"

#include "platform/audio/AudioSystem.h"
#include "platform/audio/SpatialSound.h"
#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace sprint {

void AudioSource::Play() {
  AudioSystem* audio = AudioSystem::Current();
  if (!audio || !clip) return;
  // The old voice has to end before voice_ is overwritten: with its id gone, a looping sound could
  // no longer be stopped from here.
  if (voice_) audio->backend().Stop(voice_);
  sentVolume_ = EffectiveVolume();
  voice_ = audio->Play({clip, sentVolume_, pitch, loop, bus});
  paused_ = false;
}

void AudioSource::Stop() {
  if (AudioSystem* audio = AudioSystem::Current(); audio && voice_) audio->backend().Stop(voice_);
  voice_ = 0;
  paused_ = false;
}

void AudioSource::Pause() {
  if (AudioSystem* audio = AudioSystem::Current(); audio && isPlaying()) {
    audio->backend().SetPaused(voice_, true);
    paused_ = true;
  }
}

void AudioSource::UnPause() {
  if (AudioSystem* audio = AudioSystem::Current(); audio && voice_ && paused_) {
    audio->backend().SetPaused(voice_, false);
    paused_ = false;
  }
}

bool AudioSource::isPlaying() const {
  // A paused voice counts as not playing, so a second Pause does nothing.
  if (!voice_ || paused_) return false;
  AudioSystem* audio = AudioSystem::Current();
  return audio && audio->backend().IsPlaying(voice_);
}

void AudioSource::PlayOneShot(const AudioClipPtr& oneShot, float volumeScale) {
  if (AudioSystem* audio = AudioSystem::Current(); audio && oneShot)
    audio->Play({oneShot, EffectiveVolume() * volumeScale, pitch, false, bus});
}

void AudioSource::PlayClipAtPoint(const AudioClipPtr& clip, Vector3 position, float volume,
                                  float pitch) {
  AudioSystem* audio = AudioSystem::Current();
  if (!audio || !clip) return;
  SpatialMix mix;
  if (Camera* listener = Camera::main())
    mix = Spatialise(listener->transform().position(), listener->transform().rotation(), position);
  if (mix.gain <= 0) return;  // out of earshot
  audio->Play({clip, volume * mix.gain, pitch, false, AudioBus::Effects, mix.pan});
}

void AudioSource::OnEnable() {
  if (playOnAwake) Play();
}

void AudioSource::OnDisable() {
  Stop();
}

void AudioSource::LateUpdate() {
  // Volume and mute changes reach a playing voice once a frame.
  if (!voice_ || EffectiveVolume() == sentVolume_) return;
  // The stored level makes this a call on change only: muting a source at 0.8 sends 0 once, and
  // later frames compare equal and return early.
  sentVolume_ = EffectiveVolume();
  if (AudioSystem* audio = AudioSystem::Current()) audio->backend().SetVolume(voice_, sentVolume_);
}

}  // namespace sprint
