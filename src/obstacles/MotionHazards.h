#pragma once
// Contact obstacles that push a racer along their own motion: moving and walking blocks and
// rotating spheres. Each samples its world position every frame; a live racer it touches (tested
// on the hit body, state guard) is knocked out and pushed by 250 along the obstacle's
// displacement during the last frame. One that did not move pushes nobody, yet knocks out.
//
// An obstacle whose block is animated under a root that stays where its section put it (so the
// section can place and mirror it) samples that block: its movingPart.
#include "obstacles/Hazard.h"

namespace sprint {

class Animator;

inline constexpr float kMotionKnockBack = 250;

class MotionHazard : public Hazard {
 public:
  Vector3 previousPosition;
  Vector3 currentPosition;
  Transform* movingPart = nullptr;  // what is sampled; its own placement when null

  void Start() override;   // both samples = the present position
  void Update() override;  // previous = old current, current = present
  void OnCollisionEnter(const Collision& collision) override;
};

// A block sliding to and fro ("Move"), or the mirrored way ("ReverseMove") when it may be
// reversed, whether or not its section was mirrored.
class MovingCube : public MotionHazard {
 public:
  Animator* animator = nullptr;
  float startingT = 0;

  void Start() override;
};

// A block that tips over its edges across the course ("Walk", paced by the float "Speed").
class WalkingCube : public MotionHazard {
 public:
  Animator* animator = nullptr;
  float animatorSpeed = 1;
  float startingT = 0;

  void Start() override;
};

// A sphere with no motion of its own: it rides on its parent (an AutoRotate arm, for one).
class RotatingSphere : public MotionHazard {};

}  // namespace sprint
