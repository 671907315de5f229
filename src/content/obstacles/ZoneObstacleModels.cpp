// The sprays are particle effects with collision: their drops are swept against the physics
// world, and a drop that hits a racer tells the spray's own object, where its obstacle listens.
// Racers' push triggers are ignored by such sweeps, so drops reach the racer's body.
#include "content/obstacles/ZoneObstacleModels.h"

#include "content/obstacles/ObstacleAssets.h"
#include "obstacles/ZoneHazards.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace sprint {

namespace {

using namespace obstacle_parts;

constexpr uint32_t kWaterColour = 0x7fd3ff;

// A looping effect aimed along its object's +z.
ParticleSystem* Effect(GameObject& object, bool playOnAwake, const ParticleSettings& settings) {
  auto* fx = object.AddComponent<ParticleSystem>();
  fx->Configure(settings);
  fx->playOnAwake = playOnAwake;
  fx->looping = true;
  fx->simulationSpace = ParticleSpace::World;
  return fx;
}

// Water drops that splash off what they hit.
ParticleSettings Water(ParticleSettings settings) {
  settings.startColor = Color::Hex(kWaterColour, 0.85f);
  settings.endColorMultiplier = Color(1, 1, 1, 0.6f);
  settings.collision = true;
  settings.bounce = 0.2f;
  settings.lifetimeLoss = 0.5f;
  return settings;
}

}  // namespace

GameObject* BuildWaterGun(Transform* parent) {
  GameObject* root = GameObject::Create("WaterGun", parent);
  PaintedModel body;
  body.subHazard.Add(Mesh::Box({0.9f, 1.0f, 0.9f}), {-0.55f, 0.5f, 0});
  body.hazard.Add(Mesh::Cylinder(0.22f, 0.9f, 12), {-0.1f, 1.15f, 0}, Quaternion::Euler(0, 0, 80));
  body.fixed.Add(Mesh::Cylinder(0.28f, 0.12f, 12), {0.33f, 1.22f, 0}, Quaternion::Euler(0, 0, 80),
                 Vector3::one(), Color::Hex(kDarkSteelColour));
  body.Make("Body", &root->transform());
  // The spray leaves the nozzle across the track, in a flat arc that lands beyond the far lane.
  GameObject* nozzle = Pivot("Spray", &root->transform(), {0.4f, 1.25f, 0}, {-8, 90, 0});
  ParticleSystem* spray = Effect(*nozzle, false,
                                 Water({.startLifetime = {0.7f, 0.85f},
                                        .startSpeed = {7, 8.5f},
                                        .startSize = {0.18f, 0.3f},
                                        .gravityModifier = 0.7f,
                                        .rateOverTime = 70,
                                        .coneAngle = 6,
                                        .radius = 0.12f}));
  KinematicBody(*nozzle);  // its zone's entries reach the gun
  auto* gun = nozzle->AddComponent<WaterGun>();
  gun->mirrorTurnsRound = true;  // sprays across the track from one edge
  gun->waterParticleSystem = spray;
  gun->timeUsingWater = 2;
  gun->timeWithoutWater = 2.5f;
  DangerZone(*nozzle, {0, 0, 3}, {1.8f, 2.4f, 6});  // along the spray (its +z)
  return root;
}

GameObject* BuildVerticalWaterGun(Transform* parent) {
  GameObject* root = GameObject::Create("VerticalWaterGun", parent);
  PaintedModel base;
  base.subHazard.Add(Mesh::Cylinder(0.55f, 0.08f, 18), {0, 0.04f, 0});
  base.fixed.Add(Mesh::Cylinder(0.22f, 0.1f, 12), {0, 0.05f, 0}, Quaternion::identity(),
                 Vector3::one(), Color::Hex(kDarkSteelColour));
  base.Make("Nozzle", &root->transform());
  GameObject* jet = Pivot("Jet", &root->transform(), {0, 0.1f, 0}, {-90, 0, 0});  // aimed up
  // A geyser: 1.2 s of water in every 3.2 s, so a racer who watches it can run past.
  std::vector<ParticleBurst> gushes;
  for (int i = 0; i < 12; ++i) gushes.push_back({0.1f * static_cast<float>(i), 8});
  Effect(*jet, true,
         Water({.duration = 3.2f,
                .startLifetime = {0.9f, 1.1f},
                .startSpeed = {5.5f, 6.5f},
                .startSize = {0.2f, 0.32f},
                .gravityModifier = 1,
                .rateOverTime = 0,
                .bursts = gushes,
                .coneAngle = 5,
                .radius = 0.18f}));
  jet->AddComponent<VerticalWaterGun>();
  return root;
}

GameObject* BuildBubbleMachine(Transform* parent) {
  GameObject* root = GameObject::Create("BubbleMachine", parent);
  PaintedModel box;
  box.hazard.Add(Mesh::Box({1.0f, 1.3f, 1.1f}), {-0.55f, 0.65f, 0});
  box.subHazard.Add(Mesh::Cylinder(0.35f, 0.1f, 16), {-0.03f, 0.95f, 0},
                    Quaternion::Euler(0, 0, 90));
  box.fixed.Add(Mesh::Cylinder(0.25f, 0.12f, 16), {0.0f, 0.95f, 0}, Quaternion::Euler(0, 0, 90),
                Vector3::one(), Color::Hex(0x2d3142));
  box.Make("Machine", &root->transform());
  GameObject* mouth = Pivot("Bubbles", &root->transform(), {0.1f, 0.95f, 0}, {0, 90, 0});
  // A cluster of slow bubbles every 3 s that drifts across the track and pops on what it meets.
  Effect(*mouth, true,
         {.duration = 3,
          .startLifetime = {3.2f, 3.6f},
          .startSpeed = {1.4f, 2.0f},
          .startSize = {0.45f, 0.7f},
          .startColor = Color(0.85f, 0.95f, 1, 0.6f),
          .gravityModifier = -0.01f,
          .rateOverTime = 0,
          .bursts = {{0, 3}, {0.25f, 3}, {0.5f, 3}},
          .coneAngle = 18,
          .radius = 0.25f,
          .collision = true,
          .bounce = 0,
          .lifetimeLoss = 1});  // a bubble pops on whatever it touches
  mouth->AddComponent<BubbleMachine>()->mirrorTurnsRound = true;  // blows from one edge
  return root;
}

GameObject* BuildWindyZone(Transform* parent) {
  GameObject* root = GameObject::Create("WindyZone", parent);
  // A windsock on a pole at the left edge shows which way the wind blows.
  PaintedModel sock;
  sock.fixed.Add(Mesh::Cylinder(0.05f, 2.6f, 8), {-3.3f, 1.3f, 0}, Quaternion::identity(),
                 Vector3::one(), Color::Hex(kWhitePaint));
  sock.hazard.Add(Mesh::Cone(0.25f, 0.9f, 10), {-2.85f, 2.45f, 0}, Quaternion::Euler(0, 0, 95));
  sock.subHazard.Add(Mesh::Cylinder(0.21f, 0.18f, 10), {-3.0f, 2.46f, 0},
                     Quaternion::Euler(0, 0, 95));
  sock.Make("Windsock", &root->transform());
  auto streaks = [&](const char* name, float rate, float speed, float alpha) {
    GameObject* go = Pivot(name, &root->transform(), {-3.6f, 1.2f, 0}, {0, 90, 0});
    // A wall of air across the course's length, blowing across it.
    return Effect(*go, false,
                  {.startLifetime = {7.2f / speed, 7.5f / speed},
                   .startSpeed = {speed, speed * 1.3f},
                   .startSize = {0.06f, 0.12f},
                   .startColor = Color(1, 1, 1, alpha),
                   .rateOverTime = rate,
                   .shape = ParticleShape::Box,
                   .boxSize = {6, 2, 0.2f},
                   .fadeOut = true});
  };
  ParticleSystem* calm = streaks("CalmWind", 8, 3, 0.5f);
  ParticleSystem* strong = streaks("StrongWind", 60, 9, 0.8f);
  KinematicBody(*root);
  auto* zone = root->AddComponent<WindyZone>();
  zone->mirrorTurnsRound = true;  // blows from the windsock's edge
  zone->calmWindParticle = calm;
  zone->strongWindParticle = strong;
  DangerZone(*root, {0, 1.2f, 0}, {6, 2.4f, 6});
  return root;
}

GameObject* BuildJumper(Transform* parent) {
  GameObject* root = GameObject::Create("Jumper", parent);
  PaintedModel pad;
  pad.subHazard.Add(Mesh::Box({2.2f, 0.14f, 1.4f}), {0, 0.07f, 0});
  for (int i = 0; i < 3; ++i)  // arrows pointing the way of the launch
    for (float side : {-1.f, 1.f})
      pad.hazard.Add(Mesh::Box({0.5f, 0.03f, 0.14f}), {side * 0.17f, 0.155f, -0.35f + 0.35f * i},
                     Quaternion::Euler(0, side * -40, 0));
  pad.fixed.Add(Mesh::Box({2.3f, 0.06f, 1.5f}), {0, 0.03f, 0}, Quaternion::identity(),
                Vector3::one(), Color::Hex(kDarkSteelColour));
  pad.Make("Pad", &root->transform());
  DangerZone(*root, {0, 0.5f, 0}, {2.2f, 1, 1.2f});
  KinematicBody(*root);
  root->AddComponent<Jumper>()->distance = 6;
  return root;
}

}  // namespace sprint
