#include "content/obstacles/ObstacleEffects.h"

#include <string>

#include "platform/particles/ParticleSystem.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace sprint::obstacle_effects {

namespace {

// Waits for its obstacle to play it. An effect added outside a template's construction is enabled
// at once, and would have started with the default play-on-awake.
ParticleSystem* Quiet(ParticleSystem& fx) {
  fx.playOnAwake = false;
  fx.Stop(true);
  fx.simulationSpace = ParticleSpace::World;
  return &fx;
}

ParticleSystem* Upwards(const char* name, Transform* parent, Vector3 at) {
  GameObject* go = GameObject::Create(name, parent);
  go->transform().SetLocalPosition(at);
  go->transform().SetLocalEulerAngles({-90, 0, 0});  // emit along +y
  return Quiet(*go->AddComponent<ParticleSystem>());
}

void OneShot(ParticleSystem& fx, float duration) {
  fx.looping = false;
  fx.duration = duration;
  fx.rateOverTime = 0;
}

}  // namespace

ParticleSystem* Fire(Transform* parent, Vector3 at, float width) {
  ParticleSystem* fx = Upwards("Fire", parent, at);
  fx->looping = false;
  fx->duration = 1.6f;
  fx->rateOverTime = 70 * width;
  fx->shape = ParticleShape::Box;
  fx->boxSize = {width, 0.25f, 0.05f};  // before the aim: x along the wall, y across it
  fx->startLifetime = {0.45f, 0.75f};
  fx->startSpeed = {2.2f, 3.4f};
  fx->startSize = {0.35f, 0.6f};
  fx->startColor = Color::Hex(0xffe066);
  fx->endColorMultiplier = Color::Hex(0xff3d00);
  fx->endSizeMultiplier = 0.25f;
  fx->fadeOut = true;
  fx->gravityModifier = -0.15f;  // flames lick upwards
  fx->maxParticles = 600;
  return fx;
}

ParticleSystem* DustBurst(Transform* parent, Vector3 at, float radius, int count) {
  ParticleSystem* fx = Upwards("Dust", parent, at);
  OneShot(*fx, 0.3f);
  fx->bursts = {{0, count}};
  fx->shape = ParticleShape::Cone;
  fx->coneAngle = 80;  // almost flat: a ring along the ground
  fx->radius = radius;
  fx->startLifetime = {0.4f, 0.7f};
  fx->startSpeed = {1.5f, 3};
  fx->startSize = {0.3f, 0.5f};
  fx->startColor = Color::Hex(0xeadfcb);
  fx->endSizeMultiplier = 2.4f;
  fx->fadeOut = true;
  return fx;
}

ParticleSystem* Debris(Transform* parent, Vector3 at, Color colour, int count) {
  ParticleSystem* fx = Upwards("Debris", parent, at);
  OneShot(*fx, 0.2f);
  fx->bursts = {{0, count}};
  fx->coneAngle = 50;
  fx->radius = 0.4f;
  fx->startLifetime = {0.6f, 0.9f};
  fx->startSpeed = {3, 5.5f};
  fx->startSize = {0.15f, 0.3f};
  fx->startColor = colour;
  fx->gravityModifier = 1.2f;
  fx->endSizeMultiplier = 0.6f;
  return fx;
}

ParticleSystem* Blast(GameObject& on) {
  ParticleSystem* fx = Quiet(*on.AddComponent<ParticleSystem>());
  OneShot(*fx, 0.4f);
  fx->bursts = {{0, 40}, {0.08f, 20}};
  fx->shape = ParticleShape::Sphere;
  fx->radius = 0.4f;
  fx->startLifetime = {0.4f, 0.8f};
  fx->startSpeed = {4, 7};
  fx->startSize = {0.5f, 0.9f};
  fx->startColor = Color::Hex(0xfff3b0);
  fx->endColorMultiplier = Color::Hex(0x5a4a44);  // from a hot flash to smoke
  fx->endSizeMultiplier = 1.8f;
  fx->fadeOut = true;
  fx->gravityModifier = -0.1f;
  return fx;
}

ParticleSystem* Sparks(Transform* parent, Vector3 at) {
  ParticleSystem* fx = Upwards("Sparks", parent, at);
  fx->looping = true;
  fx->rateOverTime = 30;
  fx->coneAngle = 60;
  fx->radius = 0.03f;
  fx->startLifetime = {0.2f, 0.35f};
  fx->startSpeed = {1, 2.2f};
  fx->startSize = {0.06f, 0.12f};
  fx->startColor = Color::Hex(0xffe9a8);
  fx->endColorMultiplier = Color::Hex(0xff6a00);
  fx->gravityModifier = 0.6f;
  fx->fadeOut = true;
  return fx;
}

}  // namespace sprint::obstacle_effects
