/*
 * Samples keyframe tracks at a time in seconds and builds them key by key. Sampling relies on the
 * time order that AddKey keeps.
 */
#include "platform/animation/AnimationClip.h"

#include <algorithm>

namespace sprint {

AnimValue AnimationTrack::Sample(float time) const {
  if (keys.empty()) return 0.f;
  if (time <= keys.front().time) return keys.front().value;
  if (time >= keys.back().time) return keys.back().value;
  // The early returns leave time strictly between the first and last key, so both neighbours
  // exist: keys at 0, 1 and 2 with time 1.25 give prev 1, next 2, t 0.25.
  auto next = std::upper_bound(keys.begin(), keys.end(), time,
                               [](float t, const AnimationKey& k) { return t < k.time; });
  auto prev = next - 1;
  if (std::holds_alternative<bool>(prev->value)) return prev->value;
  float span = next->time - prev->time;
  float t = span > 0 ? (time - prev->time) / span : 1.f;
  return BlendAnimValues(prev->value, next->value, t);
}

float AnimationClip::length() const {
  if (length_ > 0) return length_;
  float last = 0;
  for (auto& track : tracks_)
    if (!track.keys.empty()) last = std::max(last, track.keys.back().time);
  // Playback divides by the length, so a clip without keys still needs a positive one.
  return std::max(last, 1.f / 60.f);
}

AnimationClip& AnimationClip::AddKey(const std::string& path, const std::string& property,
                                     float time, AnimValue value) {
  auto track = std::find_if(tracks_.begin(), tracks_.end(), [&](const AnimationTrack& t) {
    return t.path == path && t.property == property;
  });
  if (track == tracks_.end()) {
    tracks_.push_back({path, property, {}});
    track = tracks_.end() - 1;
  }
  // A key at an already used time goes after the existing one and replaces nothing.
  auto at = std::upper_bound(track->keys.begin(), track->keys.end(), time,
                             [](float t, const AnimationKey& k) { return t < k.time; });
  track->keys.insert(at, {time, std::move(value)});
  return *this;
}

}  // namespace sprint
