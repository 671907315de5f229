/*
 * Keeps local poses and root positions in a ring of frames and blends between neighbouring frames
 * to show a moment again. Follow sets which transforms are read, Capture fills the ring, and Show
 * and RootPosition read it through FrameAt. Show overwrites the live transforms, so Save has to
 * come before it and Restore after it.
 */
#include "replay/PoseHistory.h"

#include <algorithm>
#include <cmath>

namespace sprint {

size_t PoseHistory::Follow(const std::vector<Transform*>& parts) {
  std::vector<Ref<Transform>> subject(parts.begin(), parts.end());
  subjects_.push_back(subject);
  parts_.insert(parts_.end(), subject.begin(), subject.end());
  // Kept frames were laid out for the former part list, and Show indexes them by the new one, so
  // they are dropped.
  count_ = next_ = 0;
  return subjects_.size() - 1;
}

void PoseHistory::Clear() {
  subjects_.clear();
  parts_.clear();
  count_ = next_ = 0;
}

void PoseHistory::Capture() {
  if (capacity_ == 0 || subjects_.empty()) return;
  if (ring_.size() < capacity_) ring_.resize(capacity_);
  Frame& frame = ring_[next_];
  frame.parts.resize(parts_.size());
  for (size_t i = 0; i < parts_.size(); ++i)
    if (Transform* t = parts_[i].get())
      frame.parts[i] = {t->localPosition(), t->localRotation(), t->localScale()};
  frame.roots.resize(subjects_.size());
  for (size_t s = 0; s < subjects_.size(); ++s) {
    Transform* root = subjects_[s].empty() ? nullptr : subjects_[s].front().get();
    // An empty subject or a lost root still takes a slot, which keeps subject indexes aligned.
    frame.roots[s] = root ? root->position() : Vector3::zero();
  }
  next_ = (next_ + 1) % capacity_;
  count_ = std::min(count_ + 1, capacity_);
}

const PoseHistory::Frame& PoseHistory::FrameAt(size_t fromOldest) const {
  // Once the ring is full, the slot to be overwritten next holds the oldest frame. With capacity 4
  // and next_ 1, the third oldest (fromOldest 2) is slot 3 and the newest is slot 0. Callers must
  // rule out count_ 0, where count_ - 1 would wrap.
  size_t oldest = count_ < capacity_ ? 0 : next_;
  return ring_[(oldest + std::min(fromOldest, count_ - 1)) % capacity_];
}

void PoseHistory::Show(float at) const {
  if (count_ == 0) return;
  at = std::clamp(at, 0.f, static_cast<float>(count_ - 1));
  const size_t first = static_cast<size_t>(std::floor(at));
  // At 2.25 this blends a quarter of the way from frame 2 to frame 3. At the newest frame, FrameAt
  // clamps first + 1 back to that same frame.
  const float blend = at - static_cast<float>(first);
  const Frame& a = FrameAt(first);
  const Frame& b = FrameAt(first + 1);
  for (size_t i = 0; i < parts_.size(); ++i) {
    Transform* t = parts_[i].get();
    if (!t) continue;
    const PartPose& p = a.parts[i];
    const PartPose& q = b.parts[i];
    t->SetLocalPosition(Vector3::LerpUnclamped(p.position, q.position, blend));
    t->SetLocalRotation(Quaternion::Slerp(p.rotation, q.rotation, blend));
    t->SetLocalScale(Vector3::LerpUnclamped(p.scale, q.scale, blend));
  }
}

Vector3 PoseHistory::RootPosition(size_t subject, float at) const {
  if (count_ == 0 || subject >= subjects_.size()) return Vector3::zero();
  at = std::clamp(at, 0.f, static_cast<float>(count_ - 1));
  const size_t first = static_cast<size_t>(std::floor(at));
  return Vector3::LerpUnclamped(FrameAt(first).roots[subject], FrameAt(first + 1).roots[subject],
                                at - static_cast<float>(first));
}

PoseHistory::Present PoseHistory::Save() const {
  Present present;
  present.reserve(parts_.size());
  for (const Ref<Transform>& part : parts_)
    present.push_back(part ? part->SavePose() : Transform::Pose{});
  return present;
}

void PoseHistory::Restore(const Present& present) const {
  for (size_t i = 0; i < parts_.size() && i < present.size(); ++i)
    if (Transform* t = parts_[i].get()) t->RestorePose(present[i]);
}

}  // namespace sprint
