/*
 * Spawns, moves and retires particles, and tells this object's components what they hit. Enabling
 * registers the component with EffectsSystem, which then calls Simulate. One step emits first,
 * then moves the particles, drops expired ones and only then sends collision messages. Positions
 * and velocities stay in the chosen simulation space, and WorldPosition, SizeOf and ColorOf derive
 * what is drawn without changing a particle.
 */
#include "platform/particles/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/math/Mathf.h"
#include "platform/particles/EffectsSystem.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Transform.h"

namespace sprint {

void ParticleSystem::Awake() {
  // Each system draws from its own source, so effects never shift the game's random sequence.
  rng_.Seed(engine().GetOrAddSystem<EffectsSystem>().NextEffectSeed());
}

void ParticleSystem::OnEnable() {
  engine().GetOrAddSystem<EffectsSystem>().Register(this);
  registered_ = true;
  if (playOnAwake) Play();
}

void ParticleSystem::OnDisable() {
  if (registered_)
    if (auto* effects = engine().GetSystem<EffectsSystem>()) effects->Unregister(this);
  registered_ = false;
  Stop(true);
}

void ParticleSystem::Play() {
  // Playing again while emitting does not restart the cycle; once emission has ended it does, and
  // live particles stay.
  if (emitting_) return;
  playing_ = true;
  emitting_ = true;
  cycleTime_ = 0;
  emitDebt_ = 0;
  burstFired_.assign(bursts.size(), false);
}

void ParticleSystem::Stop(bool clear) {
  playing_ = false;
  emitting_ = false;
  if (clear) Clear();
}

void ParticleSystem::Emit(int count) {
  // Particles over the cap are dropped, not owed to a later step.
  for (int i = 0; i < count && particleCount() < maxParticles; ++i) SpawnOne();
}

void ParticleSystem::SpawnOne() {
  Vector3 position, direction;
  switch (shape) {
    case ParticleShape::Cone: {
      float angle = rng_.Range(0.f, 2 * Mathf::PI);
      float r = std::sqrt(rng_.Value());  // uniform over the disc
      Vector3 disc{std::cos(angle) * r, std::sin(angle) * r, 0};
      position = disc * radius;
      // At the rim disc has length 1, so a coneAngle of 25 leans the direction 25 degrees off +z,
      // while the centre goes straight; the limit of 89 keeps the tangent finite.
      float spread = std::tan(Mathf::Clamp(coneAngle, 0.f, 89.f) * Mathf::Deg2Rad);
      direction = Vector3::Normalize({disc.x * spread, disc.y * spread, 1});
      break;
    }
    case ParticleShape::Box:
      position = {rng_.Range(-0.5f, 0.5f) * boxSize.x, rng_.Range(-0.5f, 0.5f) * boxSize.y,
                  rng_.Range(-0.5f, 0.5f) * boxSize.z};
      direction = Vector3::forward();
      break;
    case ParticleShape::Sphere: {
      float z = rng_.Range(-1.f, 1.f);
      float angle = rng_.Range(0.f, 2 * Mathf::PI);
      float ring = std::sqrt(std::max(0.f, 1 - z * z));
      direction = {ring * std::cos(angle), ring * std::sin(angle), z};
      // The cube root spreads particles evenly through the volume: a draw of 0.125 lands at half
      // the radius, which encloses an eighth of the ball.
      position = direction * (radius * std::cbrt(rng_.Value()));
      break;
    }
  }
  Particle p;
  p.velocity = direction * Draw(startSpeed);
  p.position = position;
  // World particles are converted once at birth, so later moves of the object leave them behind.
  if (simulationSpace == ParticleSpace::World) {
    p.position = transform().TransformPoint(position);
    p.velocity = transform().TransformDirection(p.velocity);
  }
  // The floor keeps age / lifetime in SizeOf and ColorOf from dividing by zero.
  p.lifetime = std::max(1e-3f, Draw(startLifetime));
  p.startSize = Draw(startSize);
  p.startColor = startColor;
  particles_.push_back(p);
}

void ParticleSystem::Simulate(float dt) {
  if (dt <= 0) return;
  if (emitting_) {
    cycleTime_ += dt;
    emitDebt_ += rateOverTime * dt;
    int due = static_cast<int>(emitDebt_);
    // The fraction carries over: rate 10 with dt 0.25 owes 2.5 and emits 2, then owes 3.0 next
    // step and emits 3.
    emitDebt_ -= static_cast<float>(due);
    Emit(due);
    // burstFired_ was sized when the cycle began, so a burst appended since then waits for the
    // next cycle.
    for (size_t i = 0; i < bursts.size() && i < burstFired_.size(); ++i) {
      if (!burstFired_[i] && cycleTime_ >= bursts[i].time) {
        burstFired_[i] = true;
        Emit(bursts[i].count);
      }
    }
    if (cycleTime_ >= duration) {
      if (looping && duration > 0) {
        // Keeps the overshoot so loops hold their rhythm: 1.05 with a duration of 1 restarts at
        // 0.05.
        cycleTime_ = std::fmod(cycleTime_, duration);
        burstFired_.assign(bursts.size(), false);
      } else {
        emitting_ = false;
      }
    }
  }
  std::vector<Ref<GameObject>> hits;
  MoveParticles(dt, hits);
  if (!emitting_ && particles_.empty()) playing_ = false;
  // Runs last because handlers may call Clear or Emit, which would change particles_ under the
  // loop in MoveParticles.
  NotifyCollisions(hits);
}

void ParticleSystem::MoveParticles(float dt, std::vector<Ref<GameObject>>& hits) {
  Vector3 gravity = Physics::gravity() * gravityModifier;
  bool local = simulationSpace == ParticleSpace::Local;
  if (local) gravity = transform().InverseTransformDirection(gravity);
  for (Particle& p : particles_) {
    p.age += dt;
    p.velocity += gravity * dt;
    Vector3 step = p.velocity * dt;
    float length = step.magnitude();
    if (collision && length > 0) {
      Vector3 from = local ? transform().TransformPoint(p.position) : p.position;
      Vector3 dir = local ? transform().TransformDirection(step) / length : step / length;
      RaycastHit hit;
      if (Physics::Raycast(from, dir, hit, length, collisionMask)) {
        Vector3 v = local ? transform().TransformDirection(p.velocity) : p.velocity;
        // Mirrors v about the surface, then scales it: (3, -4, 0) on an upward normal with bounce
        // 0.5 becomes (1.5, 2, 0).
        v = (v - hit.normal * (2 * Vector3::Dot(v, hit.normal))) * bounce;
        // Lifted off the surface so the next sweep does not start on it.
        Vector3 rest = hit.point + hit.normal * 0.01f;
        p.position = local ? transform().InverseTransformPoint(rest) : rest;
        p.velocity = local ? transform().InverseTransformDirection(v) : v;
        p.age += p.lifetime * lifetimeLoss;
        if (sendCollisionMessages && hit.collider) {
          GameObject* other = &hit.collider->gameObject();
          if (std::find(hits.begin(), hits.end(), other) == hits.end()) hits.emplace_back(other);
        }
        continue;
      }
    }
    p.position += step;
  }
  std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
}

void ParticleSystem::NotifyCollisions(const std::vector<Ref<GameObject>>& hits) {
  if (hits.empty()) return;
  Ref<GameObject> self = &gameObject();
  for (const Ref<GameObject>& other : hits) {
    // Handlers may deactivate or destroy things: re-check before every call.
    std::vector<Ref<Component>> listeners;
    // A copy, since a handler may add or remove components while the list is walked.
    for (auto& c : gameObject().components()) listeners.emplace_back(c.get());
    for (auto& listener : listeners) {
      if (!self || !other) return;
      if (Component* c = listener.get(); c && c->isActiveAndEnabled())
        c->OnParticleCollision(*other);
    }
  }
}

Vector3 ParticleSystem::WorldPosition(const Particle& p) const {
  return simulationSpace == ParticleSpace::Local ? transform().TransformPoint(p.position)
                                                 : p.position;
}

float ParticleSystem::SizeOf(const Particle& p) const {
  float t = Mathf::Clamp01(p.age / p.lifetime);
  return p.startSize * Mathf::LerpUnclamped(1.f, endSizeMultiplier, t);
}

Color ParticleSystem::ColorOf(const Particle& p) const {
  float t = Mathf::Clamp01(p.age / p.lifetime);
  Color c = p.startColor * Color::Lerp(Color::white(), endColorMultiplier, t);
  // Multiplies on top of the alpha already blended from endColorMultiplier.
  if (fadeOut) c.a *= 1 - t;
  return c;
}

}  // namespace sprint
