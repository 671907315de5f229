/*
 * Builds a racer's particle systems and trail as children of the racer, and two effects that go
 * back to a pool when done. The local Effect helper creates, places and configures each particle
 * object and leaves it silent until something plays it; Dust supplies settings shared by the stop
 * dust and the landing puff. The pointers handed out refer to components on those child objects,
 * so they are of use only as long as the objects exist.
 */
#include "content/racers/RacerEffects.h"

#include "platform/particles/PooledEffect.h"

#include "platform/particles/ParticleSystem.h"
#include "platform/particles/TrailRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace sprint {

namespace {

// An effect that waits to be played.
ParticleSystem* Effect(const char* name, Transform* parent, Vector3 at, Vector3 euler,
                       const ParticleSettings& settings) {
  // An effect with a cone sprays along its object's +z, so the Euler angles aim it: {-90, 0, 0}
  // points it up and {0, 180, 0} straight behind the racer.
  GameObject* go = GameObject::Create(name, parent);
  go->transform().SetLocalPosition(at);
  go->transform().SetLocalEulerAngles(euler);
  auto* fx = go->AddComponent<ParticleSystem>();
  fx->Configure(settings);
  fx->playOnAwake = false;
  return fx;
}

// A one-shot puff of dust: soft grey balls that swell and fade.
ParticleSettings Dust(int count, float speed) {
  // All balls come from one burst at time 0, as the steady rate is 0. speed is the upper limit and
  // half of it the lower: 1.6 gives 0.8 to 1.6. Sizes of 0.25 to 0.4 swell to 0.55 to 0.88, and
  // the slightly negative gravity lets the dust rise. World space leaves the puff behind when the
  // racer moves on. Designated initialisers must keep the order in which ParticleSettings declares
  // its fields.
  return {.duration = 0.4f,
          .looping = false,
          .startLifetime = {0.35f, 0.6f},
          .startSpeed = {speed * 0.5f, speed},
          .startSize = {0.25f, 0.4f},
          .startColor = Color::Hex(0xe8e2d6),
          .gravityModifier = -0.05f,
          .simulationSpace = ParticleSpace::World,
          .rateOverTime = 0,
          .bursts = {{0, count}},
          .shape = ParticleShape::Sphere,
          .radius = 0.25f,
          .endSizeMultiplier = 2.2f,
          .fadeOut = true};
}

}  // namespace

// Each call adds a new set of children under the racer, so it belongs in the racer's construction,
// not in a reset.
RacerEffects BuildRacerEffects(Transform* racer, const RacerSkin& skin) {
  RacerEffects fx;

  GameObject* trailObject = GameObject::Create("Trail", racer);
  trailObject->transform().SetLocalPosition({0, 0.12f, -0.15f});
  fx.trail = trailObject->AddComponent<TrailRenderer>();
  fx.trail->time = 0.3f;
  fx.trail->startWidth = 0.32f;
  fx.trail->endWidth = 0;
  // Both ends use the shirt's colour and differ in alpha only, so the trail fades out without
  // shifting towards another tint.
  fx.trail->startColor = Color(skin.shirt.r, skin.shirt.g, skin.shirt.b, 0.75f);
  fx.trail->endColor = Color(skin.shirt.r, skin.shirt.g, skin.shirt.b, 0);
  fx.trail->SetEnabled(false);  // on while the racer is active

  // Ten balls just ahead of the feet, on the side towards which a braking racer slides.
  fx.stopSmoke = Effect("StopSmoke", racer, {0, 0.1f, 0.35f}, {-90, 0, 0}, Dust(10, 1.6f));

  // "Caught!": a star of small bright sparks bursting from over the head, hot white turning
  // red, gone in a third of a second: it reads as a flash, not as a red blot on the face.
  fx.detectedEmote = Effect("DetectedEmote", racer, {0, 2.5f, 0}, {-90, 0, 0},
                            {.duration = 0.4f,
                             .looping = false,
                             .startLifetime = {0.22f, 0.36f},
                             .startSpeed = {3, 4.5f},
                             .startSize = {0.06f, 0.1f},
                             .startColor = Color::Hex(0xfff1a8),
                             .simulationSpace = ParticleSpace::World,
                             .rateOverTime = 0,
                             .bursts = {{0, 26}},
                             .shape = ParticleShape::Sphere,
                             .radius = 0.05f,
                             .endSizeMultiplier = 0.4f,
                             .endColorMultiplier = Color::Hex(0xff2a2a)});

  // The boost streak: bright sparks left behind.
  fx.pushedTrail = Effect("PushedTrail", racer, {0, 0.8f, -0.4f}, {0, 180, 0},
                          {.looping = true,
                           .startLifetime = {0.25f, 0.4f},
                           .startSpeed = {1, 2},
                           .startSize = {0.12f, 0.22f},
                           .startColor = Color::Hex(0xffd166),
                           .simulationSpace = ParticleSpace::World,
                           .rateOverTime = 40,
                           .coneAngle = 12,
                           .radius = 0.25f,
                           .endSizeMultiplier = 0.2f,
                           .fadeOut = true});
  return fx;
}

std::vector<ParticleSystem*> BuildConfetti(Transform* racer) {
  std::vector<ParticleSystem*> out;
  const Color colours[] = {Color::Hex(0xff006e), Color::Hex(0x3a86ff), Color::Hex(0xffbe0b)};
  // One fountain per colour, so the loop count must match the array. side is -1, 0, 1, which
  // places them at x = -0.8, 0 and 0.8 and turns the outer two 20 degrees outwards; the -70 pitch
  // leans them 20 degrees forward from straight up. Each throws 40 pieces at once and 20 more
  // after 0.3 s, 180 in all.
  for (int i = 0; i < 3; ++i) {
    float side = static_cast<float>(i - 1);
    out.push_back(Effect("Confetti", racer, {side * 0.8f, 0.2f, 0.6f}, {-70, side * 20, 0},
                         {.duration = 1,
                          .looping = false,
                          .startLifetime = {1.4f, 2.2f},
                          .startSpeed = {6, 9},
                          .startSize = {0.08f, 0.14f},
                          .startColor = colours[i],
                          .gravityModifier = 0.6f,
                          .simulationSpace = ParticleSpace::World,
                          .rateOverTime = 0,
                          .bursts = {{0, 40}, {0.3f, 20}},
                          .coneAngle = 25}));
  }
  return out;
}

GameObject* BuildPlayerHit(Transform* parent) {
  ParticleSystem* fx = Effect("PlayerHit", parent, {}, {-90, 0, 0},
                              {.duration = 0.5f,
                               .looping = false,
                               .startLifetime = {0.3f, 0.5f},
                               .startSpeed = {3, 5},
                               .startSize = {0.15f, 0.28f},
                               .startColor = Color::Hex(0xfff3b0),
                               .simulationSpace = ParticleSpace::World,
                               .rateOverTime = 0,
                               .bursts = {{0, 18}},
                               .shape = ParticleShape::Sphere,
                               .radius = 0.3f,
                               .endSizeMultiplier = 0.2f,
                               .endColorMultiplier = Color::Hex(0xff7b00)});
  fx->playOnAwake = true;  // plays each time the pool hands it out
  // The return depends on the effect coming to an end, so its settings must keep looping off and
  // the particle lifetimes finite.
  fx->gameObject().AddComponent<ReturnToPoolWhenDone>();
  return &fx->gameObject();
}

// The same dust as the stop smoke but fuller and faster: 14 balls at 1.1 to 2.2 instead of 10 at
// 0.8 to 1.6.
GameObject* BuildSmokePuff(Transform* parent) {
  ParticleSystem* fx = Effect("SmokePuff", parent, {}, {-90, 0, 0}, Dust(14, 2.2f));
  fx->gameObject().AddComponent<ReturnToPoolWhenDone>();
  return &fx->gameObject();
}

}  // namespace sprint
