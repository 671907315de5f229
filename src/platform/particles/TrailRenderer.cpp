/*
 * Records where a moving object has been and reports it as points with a width and colour by age.
 * EffectsSystem calls Simulate while the component is enabled, then reads Positions and asks
 * WidthAt and ColorAt for the same indexes. Ages come from clock_, which advances only in
 * Simulate, so points do not age while disabled.
 */
#include "platform/particles/TrailRenderer.h"

#include "platform/math/Mathf.h"
#include "platform/particles/EffectsSystem.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Transform.h"

namespace sprint {

void TrailRenderer::OnEnable() {
  engine().GetOrAddSystem<EffectsSystem>().Register(this);
  registered_ = true;
}

void TrailRenderer::OnDisable() {
  if (registered_)
    if (auto* effects = engine().GetSystem<EffectsSystem>()) effects->Unregister(this);
  registered_ = false;
}

void TrailRenderer::Simulate(float dt) {
  // Points are stored in birth order, so trimming can stop at the first one still young enough.
  clock_ += dt;
  while (!points_.empty() && clock_ - points_.front().birth > time) points_.pop_front();
  if (!emitting) return;
  Vector3 here = transform().position();
  if (points_.empty() || Vector3::Distance(points_.back().position, here) >= minVertexDistance)
    points_.push_back({here, clock_});
}

std::vector<Vector3> TrailRenderer::Positions() const {
  std::vector<Vector3> out;
  out.reserve(points_.size() + 1);
  for (auto& p : points_) out.push_back(p.position);
  if (emitting && isActiveAndEnabled() && !points_.empty()) {
    Vector3 head = transform().position();
    // Skipped when the object sits on the last point, which would add a zero-length segment.
    if (head != points_.back().position) out.push_back(head);
  }
  return out;
}

float TrailRenderer::AgeFraction(int index) const {
  if (time <= 0 || index < 0) return 0;
  if (index >= static_cast<int>(points_.size())) return 0;  // the live head
  return Mathf::Clamp01((clock_ - points_[index].birth) / time);
}

float TrailRenderer::WidthAt(int index) const {
  // With time 0.5, a point 0.25 old is half-way, so widths 0.3 to 0 give 0.15.
  return Mathf::LerpUnclamped(startWidth, endWidth, AgeFraction(index));
}

Color TrailRenderer::ColorAt(int index) const {
  return Color::Lerp(startColor, endColor, AgeFraction(index));
}

}  // namespace sprint
