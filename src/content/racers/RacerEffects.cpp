#include "content/racers/RacerEffects.h"

#include "platform/particles/PooledEffect.h"

#include "platform/particles/ParticleSystem.h"
#include "platform/particles/TrailRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace sprint {

namespace {

ParticleSystem* Effect(const char* name, Transform* parent, Vector3 at, Vector3 euler = {}) {
  GameObject* go = GameObject::Create(name, parent);
  go->transform().SetLocalPosition(at);
  go->transform().SetLocalEulerAngles(euler);
  auto* fx = go->AddComponent<ParticleSystem>();
  fx->playOnAwake = false;
  return fx;
}

// A one-shot puff of dust: soft grey balls that swell and fade.
void Dust(ParticleSystem& fx, int count, float speed) {
  fx.looping = false;
  fx.duration = 0.4f;
  fx.rateOverTime = 0;
  fx.bursts = {{0, count}};
  fx.shape = ParticleShape::Sphere;
  fx.radius = 0.25f;
  fx.startLifetime = {0.35f, 0.6f};
  fx.startSpeed = {speed * 0.5f, speed};
  fx.startSize = {0.25f, 0.4f};
  fx.startColor = Color::Hex(0xe8e2d6);
  fx.endSizeMultiplier = 2.2f;
  fx.fadeOut = true;
  fx.gravityModifier = -0.05f;
  fx.simulationSpace = ParticleSpace::World;
}

}  // namespace

RacerEffects BuildRacerEffects(Transform* racer, const RacerSkin& skin) {
  RacerEffects fx;

  GameObject* trailObject = GameObject::Create("Trail", racer);
  trailObject->transform().SetLocalPosition({0, 0.12f, -0.15f});
  fx.trail = trailObject->AddComponent<TrailRenderer>();
  fx.trail->time = 0.3f;
  fx.trail->startWidth = 0.32f;
  fx.trail->endWidth = 0;
  fx.trail->startColor = Color(skin.shirt.r, skin.shirt.g, skin.shirt.b, 0.75f);
  fx.trail->endColor = Color(skin.shirt.r, skin.shirt.g, skin.shirt.b, 0);
  fx.trail->SetEnabled(false);  // on while the racer is active

  fx.stopSmoke = Effect("StopSmoke", racer, {0, 0.1f, 0.35f}, {-90, 0, 0});
  Dust(*fx.stopSmoke, 10, 1.6f);

  // "Caught!": a star of small bright sparks bursting from over the head, hot white turning
  // red, gone in a third of a second: it reads as a flash, not as a red blot on the face.
  fx.detectedEmote = Effect("DetectedEmote", racer, {0, 2.5f, 0}, {-90, 0, 0});
  fx.detectedEmote->looping = false;
  fx.detectedEmote->duration = 0.4f;
  fx.detectedEmote->rateOverTime = 0;
  fx.detectedEmote->bursts = {{0, 26}};
  fx.detectedEmote->shape = ParticleShape::Sphere;
  fx.detectedEmote->radius = 0.05f;
  fx.detectedEmote->startLifetime = {0.22f, 0.36f};
  fx.detectedEmote->startSpeed = {3, 4.5f};
  fx.detectedEmote->startSize = {0.06f, 0.1f};
  fx.detectedEmote->startColor = Color::Hex(0xfff1a8);
  fx.detectedEmote->endColorMultiplier = Color::Hex(0xff2a2a);
  fx.detectedEmote->endSizeMultiplier = 0.4f;
  fx.detectedEmote->simulationSpace = ParticleSpace::World;

  // The boost streak: bright sparks left behind.
  fx.pushedTrail = Effect("PushedTrail", racer, {0, 0.8f, -0.4f}, {0, 180, 0});
  fx.pushedTrail->looping = true;
  fx.pushedTrail->rateOverTime = 40;
  fx.pushedTrail->coneAngle = 12;
  fx.pushedTrail->radius = 0.25f;
  fx.pushedTrail->startLifetime = {0.25f, 0.4f};
  fx.pushedTrail->startSpeed = {1, 2};
  fx.pushedTrail->startSize = {0.12f, 0.22f};
  fx.pushedTrail->startColor = Color::Hex(0xffd166);
  fx.pushedTrail->endSizeMultiplier = 0.2f;
  fx.pushedTrail->fadeOut = true;
  fx.pushedTrail->simulationSpace = ParticleSpace::World;
  return fx;
}

std::vector<ParticleSystem*> BuildConfetti(Transform* racer) {
  std::vector<ParticleSystem*> out;
  const Color colours[] = {Color::Hex(0xff006e), Color::Hex(0x3a86ff), Color::Hex(0xffbe0b)};
  for (int i = 0; i < 3; ++i) {
    float side = static_cast<float>(i - 1);
    ParticleSystem* fx = Effect("Confetti", racer, {side * 0.8f, 0.2f, 0.6f}, {-70, side * 20, 0});
    fx->looping = false;
    fx->duration = 1;
    fx->rateOverTime = 0;
    fx->bursts = {{0, 40}, {0.3f, 20}};
    fx->coneAngle = 25;
    fx->startLifetime = {1.4f, 2.2f};
    fx->startSpeed = {6, 9};
    fx->startSize = {0.08f, 0.14f};
    fx->startColor = colours[i];
    fx->gravityModifier = 0.6f;
    fx->simulationSpace = ParticleSpace::World;
    out.push_back(fx);
  }
  return out;
}

GameObject* BuildPlayerHit(Transform* parent) {
  ParticleSystem* fx = Effect("PlayerHit", parent, {});
  fx->transform().SetLocalEulerAngles({-90, 0, 0});
  fx->playOnAwake = true;  // plays each time the pool hands it out
  fx->looping = false;
  fx->duration = 0.5f;
  fx->rateOverTime = 0;
  fx->bursts = {{0, 18}};
  fx->shape = ParticleShape::Sphere;
  fx->radius = 0.3f;
  fx->startLifetime = {0.3f, 0.5f};
  fx->startSpeed = {3, 5};
  fx->startSize = {0.15f, 0.28f};
  fx->startColor = Color::Hex(0xfff3b0);
  fx->endColorMultiplier = Color::Hex(0xff7b00);
  fx->endSizeMultiplier = 0.2f;
  fx->simulationSpace = ParticleSpace::World;
  fx->gameObject().AddComponent<ReturnToPoolWhenDone>();
  return &fx->gameObject();
}

GameObject* BuildSmokePuff(Transform* parent) {
  ParticleSystem* fx = Effect("SmokePuff", parent, {});
  fx->transform().SetLocalEulerAngles({-90, 0, 0});
  Dust(*fx, 14, 2.2f);
  fx->gameObject().AddComponent<ReturnToPoolWhenDone>();
  return &fx->gameObject();
}

}  // namespace sprint
