#pragma once
// Keeps the racers' name tags from covering each other: racers side by side (the start line, a
// bunch on the course) would put their tags edge over edge. Each frame every shown tag takes the
// lowest level at which no tag already placed is within a tag's width across and `depth` along
// the course; each level lifts it by `step`. Tags are placed in the order of their last levels,
// so a tag keeps its level while it can and drops back once the racer beside it has gone.
#include <vector>

#include "platform/math/Vector3.h"
#include "platform/scene/Component.h"

namespace sprint {

class FollowTarget;

class NameTagSpacing : public Behaviour {
 public:
  std::vector<Ref<FollowTarget>> tags;  // the name tags, each following its racer
  float tagWidth = 0.95f;               // m: a tag's width and a small margin
  float depth = 1.2f;                   // m along the course within which tags can overlap
  float step = 0.32f;                   // m a level lifts its tag

  // After the racers moved; the tags, made before it, show the lift from the next frame on.
  void LateUpdate() override;

  // The level of each tag at `positions` (x across, z along the course; a tag not shown has no
  // position and level -1), given the levels of the last frame (-1 for none).
  static std::vector<int> Levels(const std::vector<const Vector3*>& positions,
                                 const std::vector<int>& previous, float width, float depth);

 private:
  std::vector<int> levels_;
  std::vector<float> baseHeights_;
};

}  // namespace sprint
