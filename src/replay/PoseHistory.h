#pragma once
// The last moments of a few moving things, frame by frame, to be shown again. Each subject is a
// list of transforms (a racer's root and the limbs its animations swing); every Capture keeps
// their local poses and the root's world position, in a ring of the last `capacity` frames.
// Show puts a moment back on the transforms, blending the two frames around it, and Restore
// puts them back exactly as they were when Save was called (versions included, so that the
// physics sees nothing move).
#include <cstddef>
#include <vector>

#include "platform/scene/Object.h"
#include "platform/scene/Transform.h"

namespace sprint {

class PoseHistory {
 public:
  explicit PoseHistory(size_t capacity) : capacity_(capacity) {}

  // A new subject, root first; its index. The frames kept so far are forgotten.
  size_t Follow(const std::vector<Transform*>& parts);
  size_t subjectCount() const { return subjects_.size(); }
  // Forgets every subject and frame.
  void Clear();

  // One frame of every subject (the oldest goes once the ring is full).
  void Capture();
  size_t frameCount() const { return count_; }
  size_t capacity() const { return capacity_; }

  // Shows the moment `at`, in frames from the oldest kept (0) to the newest (frameCount() - 1);
  // fractions blend the frames on either side.
  void Show(float at) const;
  // Where the subject's root stood (world space) at that moment.
  Vector3 RootPosition(size_t subject, float at) const;

  using Present = std::vector<Transform::Pose>;
  Present Save() const;
  void Restore(const Present& present) const;

 private:
  struct PartPose {
    Vector3 position;
    Quaternion rotation;
    Vector3 scale;
  };
  struct Frame {
    std::vector<PartPose> parts;  // every subject's parts, in order
    std::vector<Vector3> roots;   // world position of each subject's root
  };
  const Frame& FrameAt(size_t fromOldest) const;
  size_t capacity_;
  std::vector<std::vector<Ref<Transform>>> subjects_;
  std::vector<Ref<Transform>> parts_;  // all subjects' parts, flattened
  std::vector<Frame> ring_;
  size_t next_ = 0;  // slot the next capture fills
  size_t count_ = 0;
};

}  // namespace sprint
