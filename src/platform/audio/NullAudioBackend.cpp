/*
 * Simulates voices with a countdown instead of sound. Play logs the request and opens a voice,
 * Update runs the clock and drops voices whose time is up, and a voice counts as playing for as
 * long as it is in voices_.
 */
#include "platform/audio/NullAudioBackend.h"

#include <algorithm>

namespace sprint {

VoiceId NullAudioBackend::Play(const AudioPlayRequest& request) {
  if (!request.clip) return 0;
  // The floor keeps the division below from meeting zero or a negative pitch. A 1 s clip lasts 0.5
  // s at pitch 2 and 100 s at pitch 0, while the log keeps the pitch as requested.
  float pitch = std::max(request.pitch, 0.01f);
  played_.push_back({request.clip->name(), clock_, request.volume, busVolume(request.bus),
                     request.pitch, request.loop, request.bus, request.pan});
  VoiceId id = next_++;
  voices_[id] = {request.clip->length() / pitch, request.volume, request.loop, false};
  return id;
}

void NullAudioBackend::SetPaused(VoiceId voice, bool paused) {
  if (auto it = voices_.find(voice); it != voices_.end()) it->second.paused = paused;
}

void NullAudioBackend::SetVolume(VoiceId voice, float volume) {
  if (auto it = voices_.find(voice); it != voices_.end()) it->second.volume = volume;
}

float NullAudioBackend::voiceVolume(VoiceId voice) const {
  auto it = voices_.find(voice);
  return it == voices_.end() ? 0.f : it->second.volume;
}

void NullAudioBackend::SetBusVolume(AudioBus bus, float volume) {
  (bus == AudioBus::Music ? music_ : effects_) = std::clamp(volume, 0.f, 1.f);
}

void NullAudioBackend::Update(double realDeltaSeconds) {
  clock_ += realDeltaSeconds;
  for (auto it = voices_.begin(); it != voices_.end();) {
    Voice& v = it->second;
    if (!v.paused && !v.loop) v.remaining -= realDeltaSeconds;
    // Erasing invalidates the iterator, so the loop goes on from the one erase returns.
    it = v.remaining <= 0 && !v.loop ? voices_.erase(it) : std::next(it);
  }
}

size_t NullAudioBackend::CountPlayed(const std::string& clipName) const {
  return static_cast<size_t>(std::count_if(played_.begin(), played_.end(),
                                           [&](const Played& p) { return p.clip == clipName; }));
}

}  // namespace sprint
