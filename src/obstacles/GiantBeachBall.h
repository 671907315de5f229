#pragma once
// A giant beach ball that rolls from side to side across the course (between x -1.75 and 1.75
// of the course's centre line, where its parent stands) over a danger line on the ground, which
// it takes from the scene's pool at its first activation.
// A racer under control that touches it is knocked out, without a push.
#include "obstacles/Hazard.h"

namespace sprint {

class GiantBeachBall : public Hazard {
 public:
  static constexpr const char* kLineKind = "DangerLine";
  static constexpr float kTrackSpan = 3.5f;  // units of the crossing

  float rotateSpeed = 2;  // units per second of the crossing
  float startingT = 0;    // phase

  void Start() override;
  void Update() override;
  void OnCollisionEnter(const Collision& collision) override;

  GameObject* dangerLine() const { return dangerLine_.get(); }

 protected:
  // Half a crossing further on: the ball is where the plain one's mirror image is.
  void OnReversed() override { startingT += kTrackSpan; }

 private:
  // The course's centre line: the x of the ball's parent (0 on the game's course).
  float CourseCentreX() const;
  Ref<GameObject> dangerLine_;
};

}  // namespace sprint
