#pragma once
// Contact obstacles that throw a racer away from their pivot: blocks rising out of pipes,
// wrecking balls, flying pyramids and sea gates; and the two with a push of their own, the
// boxing glove and the propeller blade. Each one knocks out a live racer that it touches (the
// knock-out step of Hazard) and pushes it.
//
// The animated ones loop one animator state from a per-instance phase (startingTime, 0-1), so
// that identical obstacles side by side move out of step.
#include "obstacles/Hazard.h"

namespace sprint {

class Animator;

// Knock-back magnitudes (acceleration over one physics step).
inline constexpr float kRadialKnockBack = 350;
inline constexpr float kBoxingGlovePunch = 500;
inline constexpr float kHeliceVelocityFactor = 100;

// Plays its state from its phase at first activation; a racer it touches (tested on the hit
// body, state guard) is thrown away from the pivot, flattened to the ground plane.
class RadialAnimatedHazard : public Hazard {
 public:
  Animator* animator = nullptr;
  float startingTime = 0;  // phase, 0-1

  void Start() override;
  void OnCollisionEnter(const Collision& collision) override;
  virtual const char* StateName() const = 0;
};

// A block rising out of a pipe and sinking back ("Raise").
class PipeCube : public RadialAnimatedHazard {
 public:
  const char* StateName() const override { return "Raise"; }
};

// A ball on a chain swinging across the course ("Wreck").
class WreckingBall : public RadialAnimatedHazard {
 public:
  const char* StateName() const override { return "Wreck"; }
};

// A pyramid hovering and swooping over the course ("Flying").
class FlyingPyramide : public RadialAnimatedHazard {
 public:
  const char* StateName() const override { return "Flying"; }
};

// A gate that turns about its own x axis by a fixed step every frame.
class SeaGate : public Hazard {
 public:
  float rotateSpeed = 2;  // degrees per frame (not scaled by frame time)
  float startingT = 0;    // phase: turned rotateSpeed * startingT degrees at first activation

  void Start() override;
  void Update() override;
  void OnCollisionEnter(const Collision& collision) override;
};

// A glove on a spring arm that punches across the course ("Punch"). Its push is fixed when it
// is created (and again when its section is mirrored): 500 towards -x when its parent is turned
// at all, else towards +x.
class BoxingGlove : public Hazard {
 public:
  Animator* animator = nullptr;
  float startingTime = 0;
  Vector3 direction;

  void Awake() override;
  void OnCollisionEnter(const Collision& collision) override;

 protected:
  void OnReversed() override;  // punches the other way

 private:
  void TakeDirection();
};

// One blade of a propeller (turned by a HeliceRotate on its hub). A racer is tested on the hit
// collider's own object, must be able to move, and is pushed by 100 x the blade's velocity: a
// stopped blade still knocks out, without a push.
class Helice : public Hazard {
 public:
  Rigidbody* ownRigidbody = nullptr;

  void Awake() override;  // takes its placement itself, and its rigid body
  void OnCollisionEnter(const Collision& collision) override;
};

}  // namespace sprint
