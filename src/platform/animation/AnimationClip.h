#pragma once
// A clip: keyframe tracks, each addressed by a child path below the animator's object ("Body/ArmL",
// "" for the object itself) and a property name (see AnimationBindings). Values between keys are
// interpolated linearly (rotations slerped, flags held until the next key).
#include <memory>
#include <string>
#include <vector>

#include "platform/animation/AnimValue.h"

namespace sprint {

struct AnimationKey {
  float time = 0;
  AnimValue value;
};

struct AnimationTrack {
  std::string path;
  std::string property;
  std::vector<AnimationKey> keys;  // sorted by time

  AnimValue Sample(float time) const;
};

class AnimationClip {
 public:
  explicit AnimationClip(std::string name = "Clip", float length = 0)
      : name_(std::move(name)), length_(length) {}

  const std::string& name() const { return name_; }
  // The set length, or the time of the last key when none was set (at least 1/60 s).
  float length() const;
  void SetLength(float seconds) { length_ = seconds; }
  const std::vector<AnimationTrack>& tracks() const { return tracks_; }

  // Adds a key, keeping the track's keys in time order. Returns *this for chaining.
  AnimationClip& AddKey(const std::string& path, const std::string& property, float time,
                        AnimValue value);
  AnimationClip& PositionKey(const std::string& path, float time, Vector3 position) {
    return AddKey(path, "localPosition", time, position);
  }
  AnimationClip& RotationKey(const std::string& path, float time, Quaternion rotation) {
    return AddKey(path, "localRotation", time, rotation);
  }
  // Euler keys (degrees) are stored as rotations, so they slerp the short way round.
  AnimationClip& EulerKey(const std::string& path, float time, Vector3 degrees) {
    return AddKey(path, "localRotation", time, Quaternion::Euler(degrees));
  }
  AnimationClip& ScaleKey(const std::string& path, float time, Vector3 scale) {
    return AddKey(path, "localScale", time, scale);
  }
  AnimationClip& ActiveKey(const std::string& path, float time, bool active) {
    return AddKey(path, "active", time, active);
  }

 private:
  std::string name_;
  float length_ = 0;
  std::vector<AnimationTrack> tracks_;
};

using AnimationClipPtr = std::shared_ptr<const AnimationClip>;

}  // namespace sprint
