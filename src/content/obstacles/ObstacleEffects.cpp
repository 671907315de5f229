/*
 * Builds the particle systems of the obstacles and hands each one back stopped, for the caller to
 * keep and play. Upwards makes a child object aimed at the sky and passes its system to Quiet,
 * which applies the settings and holds it still. Blast skips the child and calls Quiet directly on
 * a system added to the given object. Particles live in world space, so those already emitted stay
 * behind when the obstacle moves on.
 */
#include "content/obstacles/ObstacleEffects.h"

#include <string>

#include "platform/particles/ParticleSystem.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace sprint::obstacle_effects {

namespace {

// Waits for its obstacle to play it. An effect added outside a template's construction is enabled
// at once, and would have started with the default play-on-awake.
ParticleSystem* Quiet(ParticleSystem& fx, const ParticleSettings& settings) {
  fx.Configure(settings);
  fx.playOnAwake = false;
  fx.Stop(true);
  fx.simulationSpace = ParticleSpace::World;
  return &fx;
}

ParticleSystem* Upwards(const char* name, Transform* parent, Vector3 at,
                        const ParticleSettings& settings) {
  GameObject* go = GameObject::Create(name, parent);
  go->transform().SetLocalPosition(at);
  // The turn about x swaps the emitter's axes: its forward z points up and its y lies along the
  // ground. Shape sizes in the settings are therefore given as they are before this turn.
  go->transform().SetLocalEulerAngles({-90, 0, 0});  // emit along +y
  return Quiet(*go->AddComponent<ParticleSystem>(), settings);
}

}  // namespace

// Emission runs for 1.6 s and the last flames live up to 0.75 s more. The rate grows with width to
// keep the wall equally dense: a width of 6 emits 420 a second, at most about 315 alive at once,
// well under maxParticles.
ParticleSystem* Fire(Transform* parent, Vector3 at, float width) {
  return Upwards(
      "Fire", parent, at,
      {.duration = 1.6f,
       .looping = false,
       .startLifetime = {0.45f, 0.75f},
       .startSpeed = {2.2f, 3.4f},
       .startSize = {0.35f, 0.6f},
       .startColor = Color::Hex(0xffe066),
       .gravityModifier = -0.15f,  // flames lick upwards
       .maxParticles = 600,
       .rateOverTime = 70 * width,
       .shape = ParticleShape::Box,
       .boxSize = {width, 0.25f, 0.05f},  // before the aim: x along the wall, y across it
       .endSizeMultiplier = 0.25f,
       .endColorMultiplier = Color::Hex(0xff3d00),
       .fadeOut = true});
}

// With a rate of 0 the whole count leaves in one burst at time 0. The puffs grow as they fade, the
// largest from 0.5 to 1.2.
ParticleSystem* DustBurst(Transform* parent, Vector3 at, float radius, int count) {
  return Upwards("Dust", parent, at,
                 {.duration = 0.3f,
                  .looping = false,
                  .startLifetime = {0.4f, 0.7f},
                  .startSpeed = {1.5f, 3},
                  .startSize = {0.3f, 0.5f},
                  .startColor = Color::Hex(0xeadfcb),
                  .rateOverTime = 0,
                  .bursts = {{0, count}},
                  .shape = ParticleShape::Cone,
                  .coneAngle = 80,  // almost flat: a ring along the ground
                  .radius = radius,
                  .endSizeMultiplier = 2.4f,
                  .fadeOut = true});
}

// Gravity above 1 brings the chunks down quickly. They shrink to 0.6 of their size and, unlike the
// dust, are not set to fade.
ParticleSystem* Debris(Transform* parent, Vector3 at, Color colour, int count) {
  return Upwards("Debris", parent, at,
                 {.duration = 0.2f,
                  .looping = false,
                  .startLifetime = {0.6f, 0.9f},
                  .startSpeed = {3, 5.5f},
                  .startSize = {0.15f, 0.3f},
                  .startColor = colour,
                  .gravityModifier = 1.2f,
                  .rateOverTime = 0,
                  .bursts = {{0, count}},
                  .coneAngle = 50,
                  .radius = 0.4f,
                  .endSizeMultiplier = 0.6f});
}

// A sphere throws particles in all directions, so no aiming child is needed. The second burst
// follows 0.08 s after the first, making 60 particles, the last of them gone after about 0.9 s.
ParticleSystem* Blast(GameObject& on) {
  return Quiet(*on.AddComponent<ParticleSystem>(),
               {.duration = 0.4f,
                .looping = false,
                .startLifetime = {0.4f, 0.8f},
                .startSpeed = {4, 7},
                .startSize = {0.5f, 0.9f},
                .startColor = Color::Hex(0xfff3b0),
                .gravityModifier = -0.1f,
                .rateOverTime = 0,
                .bursts = {{0, 40}, {0.08f, 20}},
                .shape = ParticleShape::Sphere,
                .radius = 0.4f,
                .endSizeMultiplier = 1.8f,
                .endColorMultiplier = Color::Hex(0x5a4a44),  // from a hot flash to smoke
                .fadeOut = true});
}

// This one loops, so it spits until the obstacle stops it. At 30 a second and lives of at most
// 0.35 s, only about ten sparks show at a time.
ParticleSystem* Sparks(Transform* parent, Vector3 at) {
  return Upwards("Sparks", parent, at,
                 {.looping = true,
                  .startLifetime = {0.2f, 0.35f},
                  .startSpeed = {1, 2.2f},
                  .startSize = {0.06f, 0.12f},
                  .startColor = Color::Hex(0xffe9a8),
                  .gravityModifier = 0.6f,
                  .rateOverTime = 30,
                  .coneAngle = 60,
                  .radius = 0.03f,
                  .endColorMultiplier = Color::Hex(0xff6a00),
                  .fadeOut = true});
}

}  // namespace sprint::obstacle_effects
