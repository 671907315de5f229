#pragma once
// A ribbon left behind a moving object: a point is added whenever the object has moved at least
// minVertexDistance from the last one, and points older than `time` seconds drop off. While
// emitting, the ribbon's head follows the object. Width and colour run from start (head) to end
// (tail). Clear() after a teleport, or the ribbon stretches across the jump.
#include <deque>
#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Vector3.h"
#include "platform/scene/Component.h"

namespace sprint {

class TrailRenderer : public Behaviour {
 public:
  float time = 0.5f;
  float startWidth = 0.3f;
  float endWidth = 0;
  Color startColor = Color::white();
  Color endColor = Color::white().WithAlpha(0);
  float minVertexDistance = 0.1f;
  bool emitting = true;

  void Clear() { points_.clear(); }
  // Points from the oldest (tail) to the newest (head), including the live head.
  std::vector<Vector3> Positions() const;
  int positionCount() const { return static_cast<int>(Positions().size()); }
  // Width and colour at a point of Positions(), by its age.
  float WidthAt(int index) const;
  Color ColorAt(int index) const;

  // Engine side.
  void Simulate(float deltaTime);
  void OnEnable() override;
  void OnDisable() override;

 private:
  struct Point {
    Vector3 position;
    float birth = 0;
  };
  float AgeFraction(int index) const;
  std::deque<Point> points_;
  float clock_ = 0;
  bool registered_ = false;
};

}  // namespace sprint
