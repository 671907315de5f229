#pragma once
// A ground tile that shakes when something steps on it, drops away and comes back. Anything
// movable that enters its trigger (whatever its tag) starts or restarts the shaking; 2 s after the
// last entry the tile falls for 1 s at a fixed step per frame, then rises back to its place. Racers
// on it fall through the gap (the void under the course knocks them out); the tile itself knocks
// nobody out.
#include "obstacles/Hazard.h"

namespace sprint {

class ParticleSystem;

class ShatteringGround : public Hazard {
 public:
  static constexpr float kFallStep = 0.1f;  // units per frame
  static constexpr float kRiseStep = 0.5f;  // units per frame

  float magnitude = 0.05f;        // how far the cracked top shakes, units
  float timeBeforeExploding = 2;  // seconds of shaking after the last entry
  float timeBeforeAscending = 1;  // seconds of falling
  float currentTimeBeforeExploding = 0;
  float currentTimeBeforeAscending = 0;
  Transform* shatteredTop = nullptr;  // the cracked top layer, a child
  // Where the tile rests: its world position when it first becomes active (after the section
  // has placed and perhaps mirrored it).
  Vector3 startingPosition;
  Vector3 shatteredTopStartingPosition;
  bool isShattering = false;
  bool isFalling = false;
  bool isAscending = false;
  ParticleSystem* crumbleEffect = nullptr;  // optional: plays as the tile falls apart

  void Start() override;
  void Update() override;
  void OnTriggerEnter(Collider& other) override;

 private:
  void Shake();
  void FallApart();
};

}  // namespace sprint
