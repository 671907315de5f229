#pragma once
// A particle effect that simulates headless: emission over time and in bursts from a cone, box or
// sphere, lifetime, speed, size and colour (with size and colour changing over a particle's life),
// gravity, and optionally collision with the physics world. Shapes emit along the object's local
// +z (turn the object to aim the effect). Systems step in the animate slot of the frame (game
// time: a paused game freezes them) and are drawn by the renderer as billboards.
//
// Collision: each particle's step is swept with a ray cast against the masked layers; on a hit it
// bounces (velocity reflected and scaled by bounce), loses lifetimeLoss of its lifetime, and, with
// sendCollisionMessages, every component of this object hears OnParticleCollision(other) once
// per object hit per step.
#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Random.h"
#include "platform/math/Vector3.h"
#include "platform/scene/Component.h"

namespace sprint {

// A value drawn between min and max for each particle (equal for a constant).
struct MinMaxFloat {
  float min = 0, max = 0;
  constexpr MinMaxFloat(float value = 0) : min(value), max(value) {}
  constexpr MinMaxFloat(float lo, float hi) : min(lo), max(hi) {}
};

struct ParticleBurst {
  float time = 0;  // seconds into the cycle
  int count = 10;
};

enum class ParticleShape { Cone, Box, Sphere };
enum class ParticleSpace { Local, World };

struct Particle {
  Vector3 position;  // in the simulation space
  Vector3 velocity;
  float age = 0;
  float lifetime = 1;
  float startSize = 1;
  Color startColor;
};

// What an effect emits and how, set up in one go with designated initialisers (in the order
// below; what a set-up leaves out keeps its default):
//   fx->Configure({.duration = 0.4f, .looping = false, .rateOverTime = 0, .bursts = {{0, 16}}});
struct ParticleSettings {
  // Main.
  float duration = 1;
  bool looping = true;
  bool playOnAwake = true;  // plays whenever the system becomes enabled
  MinMaxFloat startLifetime{1};
  MinMaxFloat startSpeed{5};
  MinMaxFloat startSize{0.5f};
  Color startColor = Color::white();
  float gravityModifier = 0;
  int maxParticles = 1000;
  ParticleSpace simulationSpace = ParticleSpace::Local;
  // Emission.
  float rateOverTime = 10;
  std::vector<ParticleBurst> bursts;
  // Shape.
  ParticleShape shape = ParticleShape::Cone;
  float coneAngle = 25;  // degrees off the axis at the rim
  float radius = 0.5f;   // cone base and sphere
  Vector3 boxSize = Vector3::one();
  // Over lifetime: multipliers reached at the end of a particle's life (from 1 and white).
  float endSizeMultiplier = 1;
  Color endColorMultiplier = Color::white();
  bool fadeOut = false;  // alpha to 0 over the lifetime
  // Collision.
  bool collision = false;
  int collisionMask = ~0;
  float bounce = 0.5f;
  float lifetimeLoss = 0;
  bool sendCollisionMessages = true;
};

class ParticleSystem : public Behaviour, public ParticleSettings {
 public:
  // Every setting at once.
  void Configure(const ParticleSettings& settings) {
    static_cast<ParticleSettings&>(*this) = settings;
  }

  void Play();
  // Stops emitting; live particles run out their lives unless clear is set.
  void Stop(bool clear = false);
  void Clear() { particles_.clear(); }
  void Emit(int count);

  // Playing from Play until Stop, or until a one-shot cycle has ended and its particles died.
  bool isPlaying() const { return playing_; }
  bool isEmitting() const { return emitting_; }
  bool IsAlive() const { return playing_ || !particles_.empty(); }
  int particleCount() const { return static_cast<int>(particles_.size()); }
  const std::vector<Particle>& particles() const { return particles_; }
  Vector3 WorldPosition(const Particle& p) const;
  float SizeOf(const Particle& p) const;
  Color ColorOf(const Particle& p) const;

  // Engine side.
  void Simulate(float deltaTime);
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void SpawnOne();
  void MoveParticles(float deltaTime, std::vector<Ref<GameObject>>& hits);
  void NotifyCollisions(const std::vector<Ref<GameObject>>& hits);
  float Draw(const MinMaxFloat& range) { return rng_.Range(range.min, range.max); }

  std::vector<Particle> particles_;
  std::vector<bool> burstFired_;
  RandomSource rng_;
  float cycleTime_ = 0;
  float emitDebt_ = 0;
  bool playing_ = false;
  bool emitting_ = false;
  bool registered_ = false;
};

}  // namespace sprint
