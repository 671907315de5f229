/*
 * Spreads name tags over stacked levels. LateUpdate collects the target position of each shown
 * tag, Levels gives each position the lowest level free of tags placed earlier, and the result
 * becomes a lift over the tag's base height. The levels of one frame are input to the next, which
 * keeps the arrangement steady.
 */
#include "camera/NameTagSpacing.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "camera/FollowTarget.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace sprint {

std::vector<int> NameTagSpacing::Levels(const std::vector<const Vector3*>& positions,
                                        const std::vector<int>& previous, float width,
                                        float depth) {
  const size_t n = positions.size();
  auto last = [&](size_t i) { return i < previous.size() ? previous[i] : -1; };
  std::vector<size_t> order(n);
  std::iota(order.begin(), order.end(), size_t(0));
  // Low levels first, then across the course: stable from frame to frame.
  std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
    // A tag with level -1, or none recorded yet, sorts as level 0.
    int la = std::max(last(a), 0), lb = std::max(last(b), 0);
    if (la != lb) return la < lb;
    // Missing positions go behind the others of their level, so x is read only when both exist.
    if (!positions[a] || !positions[b]) return positions[a] != nullptr && !positions[b];
    return positions[a]->x < positions[b]->x;
  });
  std::vector<int> levels(n, -1);
  std::vector<size_t> placed;
  for (size_t i : order) {
    if (!positions[i]) continue;
    const Vector3& at = *positions[i];
    // Ends by level placed.size() at the latest, since each placed tag occupies one level. With
    // width 0.95, tags at x 0, 0.5 and 1.2 and equal z get levels 0, 1 and 0: the third is clear
    // of the first.
    for (int level = 0;; ++level) {
      bool covered = std::any_of(placed.begin(), placed.end(), [&](size_t j) {
        return levels[j] == level && std::abs(positions[j]->x - at.x) < width &&
               std::abs(positions[j]->z - at.z) < depth;
      });
      if (covered) continue;
      levels[i] = level;
      break;
    }
    placed.push_back(i);
  }
  return levels;
}

void NameTagSpacing::LateUpdate() {
  // Base heights are kept apart because offset.y includes the lift once this has run; reading it
  // back every frame would pile lift on lift.
  if (baseHeights_.size() != tags.size()) {
    baseHeights_.clear();
    for (const Ref<FollowTarget>& tag : tags) baseHeights_.push_back(tag ? tag->offset.y : 0);
  }
  // Sized up front: positions points into this vector, which must not reallocate.
  std::vector<Vector3> where(tags.size());
  std::vector<const Vector3*> positions(tags.size(), nullptr);
  for (size_t i = 0; i < tags.size(); ++i) {
    FollowTarget* tag = tags[i].get();
    if (!tag || !tag->gameObject().activeInHierarchy() || !tag->target) continue;
    where[i] = tag->target->position();
    positions[i] = &where[i];
  }
  levels_ = Levels(positions, levels_, tagWidth, depth);
  for (size_t i = 0; i < tags.size(); ++i)
    if (FollowTarget* tag = tags[i].get())
      tag->offset.y = baseHeights_[i] + step * static_cast<float>(std::max(levels_[i], 0));
}

}  // namespace sprint
