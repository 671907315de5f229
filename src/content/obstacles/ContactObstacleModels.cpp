// Every contact obstacle is made of a root that stands on the track, decoration that never
// collides, and the moving part with its colliders under a kinematic body, so its contacts reach
// the obstacle's component. Dangerous parts take the shared hazard colours. Timings are chosen
// so that a racer who watches an obstacle for one cycle sees a clear gap to run through.
#include "content/obstacles/ContactObstacleModels.h"

#include <cmath>
#include <numbers>

#include "content/obstacles/ObstacleAssets.h"
#include "level/CourseMaterials.h"
#include "obstacles/ContactHazards.h"
#include "obstacles/MotionHazards.h"
#include "obstacles/Rotators.h"
#include "obstacles/SandFigure.h"
#include "platform/animation/Animator.h"
#include "platform/math/Mathf.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace sprint {

namespace {

using namespace obstacle_parts;
constexpr float kPi = std::numbers::pi_v<float>;

// ---- animation helpers ----

AnimatorControllerPtr OneState(const char* state, std::shared_ptr<AnimationClip> clip,
                               const char* speedParameter = nullptr) {
  auto controller = std::make_shared<AnimatorController>();
  if (speedParameter) controller->AddFloat(speedParameter, 1);
  AnimatorState& s = controller->AddState(state, std::move(clip));
  if (speedParameter) s.speedParameter = speedParameter;
  return controller;
}

// ---- shared pieces ----

// Two posts beyond the track's edges and a beam across at the given height; returns the beam's
// centre as a local point of parent.
Vector3 Gantry(Transform* parent, float height, float halfWidth = 3.55f) {
  PaintedModel frame;
  for (float side : {-1.f, 1.f}) {
    frame.subHazard.Add(Mesh::Box({0.32f, height, 0.32f}), {side * halfWidth, height / 2, 0});
    frame.fixed.Add(Mesh::Box({0.6f, 0.12f, 0.6f}), {side * halfWidth, 0.06f, 0},
                    Quaternion::identity(), Vector3::one(), Color::Hex(kDarkSteelColour));
  }
  frame.subHazard.Add(Mesh::Box({halfWidth * 2 + 0.4f, 0.36f, 0.36f}), {0, height + 0.1f, 0});
  frame.Make("Gantry", parent);
  return {0, height + 0.1f, 0};
}

// A thin chain of links hanging from the origin down to -length.
MeshPtr Chain(float length) {
  MeshBuilder chain;
  int links = static_cast<int>(length / 0.28f);
  for (int i = 0; i < links; ++i)
    chain.Add(Mesh::Box({0.09f, 0.26f, i % 2 ? 0.05f : 0.16f}), {0, -0.14f - 0.28f * i, 0},
              Quaternion::identity(), Vector3::one(), Color::Hex(kDarkSteelColour));
  return chain.Build();
}

}  // namespace

// ---- block out of a pipe ----

GameObject* BuildPipeCube(Transform* parent) {
  constexpr float kHeight = 1.6f, kSize = 1.2f;
  constexpr float kDown = -kHeight / 2 - 0.15f, kUp = kHeight / 2;
  GameObject* root = GameObject::Create("PipeCube", parent);
  auto clip = std::make_shared<AnimationClip>("Raise", 3.6f);
  // Waits in the pipe, shoots up, stands, sinks back: the pipe is open 2.3 s in every 3.6 s.
  clip->PositionKey("Cube", 0, {0, kDown, 0})
      .PositionKey("Cube", 1.6f, {0, kDown, 0})
      .PositionKey("Cube", 1.8f, {0, kUp + 0.12f, 0})
      .PositionKey("Cube", 1.9f, {0, kUp, 0})
      .PositionKey("Cube", 2.4f, {0, kUp, 0})
      .PositionKey("Cube", 2.9f, {0, kDown, 0})
      .PositionKey("Cube", 3.6f, {0, kDown, 0});
  auto* animator = root->AddComponent<Animator>(OneState("Raise", clip));
  KinematicBody(*root);

  PaintedModel pipe;
  pipe.subHazard.Add(Mesh::Cylinder(0.9f, 0.1f, 20), {0, 0.05f, 0});
  pipe.fixed.Add(Mesh::Cylinder(0.74f, 0.11f, 20), {0, 0.056f, 0}, Quaternion::identity(),
                 Vector3::one(), Color::Hex(0x2d3142));
  pipe.Make("Pipe", &root->transform());

  PaintedModel cube;
  cube.hazard.Add(Mesh::Box({kSize, kHeight, kSize}));
  for (float y : {-0.35f, 0.35f})  // two bands, so its rise reads even from far away
    cube.subHazard.Add(Mesh::Box({kSize + 0.04f, 0.16f, kSize + 0.04f}), {0, y, 0});
  GameObject* block = cube.Make("Cube", &root->transform(), {0, kDown, 0});
  SolidBox(*block, {kSize, kHeight, kSize});
  DangerZone(*root, {0, 1, 0}, {1.8f, 2, 1.8f});

  auto* hazard = root->AddComponent<PipeCube>();
  hazard->animator = animator;
  hazard->playerShouldRun = true;
  hazard->objectRenderer = block->GetComponent<MeshRenderer>();
  return root;
}

// ---- wrecking ball ----

GameObject* BuildWreckingBall(Transform* parent) {
  constexpr float kPivotHeight = 5.9f, kChain = 4.6f, kBall = 0.85f, kSwing = 62;
  constexpr float kPeriod = 3.4f;
  GameObject* root = GameObject::Create("WreckingBall", parent);
  // A pendulum: fast across the middle, slow at the ends, well beyond the track's edges.
  auto clip = std::make_shared<AnimationClip>("Wreck", kPeriod);
  constexpr int kSamples = 24;
  for (int i = 0; i <= kSamples; ++i) {
    float t = kPeriod * i / kSamples;
    clip->EulerKey("Arm", t, {0, 0, kSwing * std::cos(2 * kPi * t / kPeriod)});
  }
  auto* animator = root->AddComponent<Animator>(OneState("Wreck", clip));
  KinematicBody(*root);

  Vector3 top = Gantry(&root->transform(), kPivotHeight);
  GameObject* arm = Pivot("Arm", &root->transform(), top - Vector3(0, 0.2f, 0), {0, 0, kSwing});
  Part("Chain", &arm->transform(), Chain(kChain - kBall + 0.1f), VertexColourMaterial());
  PaintedModel ball;
  ball.hazard.Add(Mesh::Sphere(kBall, 18, 12));
  ball.subHazard.Add(Mesh::Cylinder(kBall + 0.02f, 0.22f, 18));  // a band round the middle
  ball.fixed.Add(Mesh::Cylinder(0.22f, 0.3f, 10), {0, kBall, 0}, Quaternion::identity(),
                 Vector3::one(), Color::Hex(kDarkSteelColour));
  GameObject* ballObject = ball.Make("Ball", &arm->transform(), {0, -kChain, 0});
  SolidSphere(*ballObject, kBall);
  DangerZone(*root, {0, 1, 0}, {6, 2, 2});

  auto* hazard = root->AddComponent<WreckingBall>();
  hazard->animator = animator;
  hazard->mirrorTurnsRound = true;  // swings along its x axis
  hazard->playerShouldRun = true;
  hazard->objectRenderer = ballObject->GetComponent<MeshRenderer>();
  // The ball swings at the camera's height: once the racer is under it, it would fill the view.
  hazard->shouldBeHiddenIfCameraInFront = true;
  return root;
}

// ---- flying pyramid ----

GameObject* BuildFlyingPyramide(Transform* parent) {
  constexpr float kPeriod = 4.4f;
  GameObject* root = GameObject::Create("FlyingPyramide", parent);
  // High over the edges (racers pass beneath), low when it swoops across the middle.
  auto clip = std::make_shared<AnimationClip>("Flying", kPeriod);
  constexpr int kSamples = 32;
  for (int i = 0; i <= kSamples; ++i) {
    float p = static_cast<float>(i) / kSamples;
    float s = std::sin(2 * kPi * p);
    clip->PositionKey("Pyramid", p * kPeriod, {2.1f * s, 0.95f + 1.9f * std::abs(s), 0});
    clip->EulerKey("Pyramid", p * kPeriod, {0, 360 * p, 8 * s});
  }
  auto* animator = root->AddComponent<Animator>(OneState("Flying", clip));
  KinematicBody(*root);

  PaintedModel pyramid;
  // A four-sided cone on a base plate of the second colour.
  pyramid.hazard.Add(Mesh::Cone(1.0f, 1.5f, 4), {0, 0.07f, 0}, Quaternion::Euler(0, 45, 0));
  pyramid.subHazard.Add(Mesh::Box({1.46f, 0.14f, 1.46f}), {0, -0.75f, 0});
  GameObject* body = pyramid.Make("Pyramid", &root->transform(), {0, 1.15f, 0});
  SolidBox(*body, {1.2f, 1.5f, 1.2f});
  DangerZone(*root, {0, 1, 0}, {5.2f, 2, 1.8f});

  auto* hazard = root->AddComponent<FlyingPyramide>();
  hazard->animator = animator;
  hazard->mirrorTurnsRound = true;  // swoops along its x axis
  hazard->playerShouldRun = true;
  hazard->objectRenderer = body->GetComponent<MeshRenderer>();
  return root;
}

// ---- sea gate ----

GameObject* BuildSeaGate(Transform* parent) {
  // A flood gate on an axle across the track's surface: the plate rises out of its slot,
  // sweeps over and sinks back; while it is under the track the way is clear.
  constexpr float kPlate = 1.7f;
  GameObject* root = GameObject::Create("SeaGate", parent);
  PaintedModel axle;
  axle.fixed.Add(Mesh::Cylinder(0.2f, 6.1f, 14), {}, Quaternion::Euler(0, 0, 90), Vector3::one(),
                 Color::Hex(kSteelColour));
  for (float side : {-1.f, 1.f})  // round bearings look the same at every turn
    axle.subHazard.Add(Mesh::Cylinder(0.36f, 0.24f, 16), {side * 3.05f, 0, 0},
                       Quaternion::Euler(0, 0, 90));
  axle.Make("Axle", &root->transform());
  PaintedModel plate;
  plate.hazard.Add(Mesh::Box({5.6f, kPlate, 0.22f}));
  for (float x : {-1.9f, 0.f, 1.9f})
    plate.subHazard.Add(Mesh::Box({0.5f, kPlate, 0.26f}), {x, 0, 0});
  plate.fixed.Add(Mesh::Box({5.7f, 0.12f, 0.28f}), {0, kPlate / 2, 0}, Quaternion::identity(),
                  Vector3::one(), Color::Hex(kDarkSteelColour));
  GameObject* gate = plate.Make("Plate", &root->transform(), {0, kPlate / 2 + 0.1f, 0});
  SolidBox(*gate, {5.6f, kPlate, 0.22f});
  KinematicBody(*root);
  auto* hazard = root->AddComponent<SeaGate>();
  // 60 degrees a second: a turn in 6 s, of which 3 s with the plate under the track.
  hazard->rotateSpeed = 1.0f;
  hazard->objectRenderer = gate->GetComponent<MeshRenderer>();
  return root;
}

// ---- moving and walking blocks ----

GameObject* BuildMovingCube(Transform* parent) {
  // A slim block (kWidth across, kSize along the course) gliding at an even pace from beyond
  // one lane to beyond the other, so every lane is open two thirds of the time.
  constexpr float kSize = 1.3f, kWidth = 0.9f, kReach = 2.5f, kPeriod = 3.6f;
  GameObject* root = GameObject::Create("MovingCube", parent);
  auto slide = [&](const char* name, float from) {
    auto clip = std::make_shared<AnimationClip>(name, kPeriod);
    for (float p : {0.f, 0.5f, 1.f})
      clip->PositionKey("Cube", p * kPeriod,
                        {from * (p == 0.5f ? -kReach : kReach), kSize / 2 + 0.02f, 0});
    return clip;
  };
  auto controller = std::make_shared<AnimatorController>();
  controller->AddState("Move", slide("Move", -1));
  controller->AddState("ReverseMove", slide("ReverseMove", 1));
  auto* animator = root->AddComponent<Animator>(controller);

  PaintedModel rail;
  rail.subHazard.Add(Mesh::Box({kReach * 2 + kWidth, 0.03f, 0.5f}), {0, 0.015f, 0});
  for (float side : {-1.f, 1.f})
    rail.fixed.Add(Mesh::Box({0.14f, 0.12f, 0.7f}),
                   {side * (kReach + kWidth / 2 + 0.07f), 0.06f, 0}, Quaternion::identity(),
                   Vector3::one(), Color::Hex(kDarkSteelColour));
  rail.Make("Rail", &root->transform());

  PaintedModel cube;
  cube.hazard.Add(Mesh::Box({kWidth, kSize, kSize}));
  cube.subHazard.Add(Mesh::Box({kWidth + 0.03f, 0.22f, kSize + 0.03f}));
  GameObject* block = cube.Make("Cube", &root->transform(), {kReach, kSize / 2 + 0.02f, 0});
  SolidBox(*block, {kWidth, kSize, kSize});
  KinematicBody(*root);
  auto* hazard = root->AddComponent<MovingCube>();
  hazard->animator = animator;
  hazard->mirrorTurnsRound = true;  // slides along its x axis
  hazard->movingPart = &block->transform();
  hazard->objectRenderer = block->GetComponent<MeshRenderer>();
  return root;
}

GameObject* BuildWalkingCube(Transform* parent) {
  // Four tips one way and four back across the whole track: every lane is open more than half
  // of the time.
  constexpr float kSize = 1.1f, kRoll = 0.45f, kRest = 0.2f;
  constexpr int kRolls = 4;
  const float diagonal = kSize / std::sqrt(2.f);
  GameObject* root = GameObject::Create("WalkingCube", parent);
  auto clip = std::make_shared<AnimationClip>("Walk", 2 * kRolls * (kRoll + kRest));
  float t = 0;
  float x = -kSize * kRolls / 2;
  for (int r = 0; r < 2 * kRolls; ++r) {
    float dir = r < kRolls ? 1.f : -1.f;
    float pivot = x + dir * kSize / 2;
    // Tipping over the leading bottom edge: the centre swings on a quarter circle round it.
    for (int i = 0; i <= 4; ++i) {
      float a = 22.5f * i;
      float rad = (45 + a) * kPi / 180;
      Vector3 centre{pivot - dir * diagonal * std::cos(rad), diagonal * std::sin(rad), 0};
      clip->PositionKey("Cube", t + kRoll * i / 4, centre);
      clip->EulerKey("Cube", t + kRoll * i / 4, {0, 0, -dir * a});
    }
    x += dir * kSize;
    // A cube turned a quarter looks as it did: start the next tip from upright.
    clip->EulerKey("Cube", t + kRoll + 0.001f, Vector3::zero());
    clip->PositionKey("Cube", t + kRoll + kRest, {x, kSize / 2, 0});
    clip->EulerKey("Cube", t + kRoll + kRest, Vector3::zero());
    t += kRoll + kRest;
  }
  auto* animator = root->AddComponent<Animator>(OneState("Walk", clip, "Speed"));

  PaintedModel cube;
  cube.hazard.Add(Mesh::Box({kSize, kSize, kSize}));
  // A square of the second colour on every face, so every quarter turn looks the same.
  const float inner = kSize * 0.55f, proud = kSize + 0.03f;
  cube.subHazard.Add(Mesh::Box({inner, inner, proud}));
  cube.subHazard.Add(Mesh::Box({proud, inner, inner}));
  cube.subHazard.Add(Mesh::Box({inner, proud, inner}));
  GameObject* block = cube.Make("Cube", &root->transform(), {-kSize * kRolls / 2, kSize / 2, 0});
  SolidBox(*block, {kSize, kSize, kSize});
  KinematicBody(*root);
  auto* hazard = root->AddComponent<WalkingCube>();
  hazard->animator = animator;
  hazard->mirrorTurnsRound = true;  // tips along its x axis
  hazard->movingPart = &block->transform();
  hazard->objectRenderer = block->GetComponent<MeshRenderer>();
  return root;
}

// ---- carousel of spheres ----

GameObject* BuildRotatingSphere(Transform* parent) {
  // The spheres circle out beyond the track's edges, so they cross every lane steeply and
  // quickly instead of running along the outer lanes.
  constexpr float kTop = 3.3f, kArm = 3.2f, kBall = 0.55f, kBallHeight = 0.95f;
  GameObject* root = GameObject::Create("RotatingSphere", parent);
  Vector3 beam = Gantry(&root->transform(), kTop, kArm + kBall + 0.6f);
  GameObject* rotor = Pivot("Rotor", &root->transform(), beam - Vector3(0, 0.35f, 0));
  auto* turn = rotor->AddComponent<AutoRotate>();
  turn->rotateSpeed = 70;  // a sphere passes a lane about every 2.6 s
  MeshBuilder arms;
  arms.Add(Mesh::Cylinder(0.28f, 0.4f, 14), {0, 0, 0}, Quaternion::identity(), Vector3::one(),
           Color::Hex(kDarkSteelColour));
  arms.Add(Mesh::Box({kArm * 2 + 0.3f, 0.2f, 0.2f}), {0, 0, 0}, Quaternion::identity(),
           Vector3::one(), Color::Hex(kSteelColour));
  const float drop = beam.y - 0.35f - kBallHeight;
  for (float side : {-1.f, 1.f})
    arms.Add(Mesh::Cylinder(0.05f, drop, 8), {side * kArm, -drop / 2, 0}, Quaternion::identity(),
             Vector3::one(), Color::Hex(kDarkSteelColour));
  Part("Arms", &rotor->transform(), arms.Build(), VertexColourMaterial());
  for (float side : {-1.f, 1.f}) {
    PaintedModel ball;
    ball.hazard.Add(Mesh::Sphere(kBall, 16, 12));
    ball.subHazard.Add(Mesh::Cylinder(kBall * 0.98f, 0.16f, 16), {0, kBall * 0.3f, 0});
    ball.subHazard.Add(Mesh::Cylinder(kBall * 0.98f, 0.16f, 16), {0, -kBall * 0.3f, 0});
    GameObject* sphere = ball.Make(side < 0 ? "SphereLeft" : "SphereRight", &rotor->transform(),
                                   {side * kArm, -drop, 0});
    SolidSphere(*sphere, kBall);
    KinematicBody(*sphere);
    sphere->AddComponent<RotatingSphere>()->objectRenderer = sphere->GetComponent<MeshRenderer>();
  }
  return root;
}

// ---- boxing glove ----

GameObject* BuildBoxingGlove(Transform* parent) {
  // The root stands at the track's edge: the housing beyond it, the fist at rest in the
  // housing's mouth (clear of the outer lane), and the punch reaching 2.6 units in.
  constexpr float kBack = -1.1f, kRest = -0.45f, kWound = -0.7f, kReach = 2.6f;
  constexpr float kPeriod = 2.6f;
  GameObject* root = GameObject::Create("BoxingGlove", parent);
  PaintedModel box;
  box.subHazard.Add(Mesh::Box({1.3f, 1.7f, 1.1f}), {-0.7f, 0.85f, 0});
  box.fixed.Add(Mesh::Box({1.36f, 0.2f, 1.16f}), {-0.7f, 1.6f, 0}, Quaternion::identity(),
                Vector3::one(), Color::Hex(kDarkSteelColour));
  box.fixed.Add(Mesh::Box({0.04f, 1.1f, 0.9f}), {-0.03f, 1.0f, 0}, Quaternion::identity(),
                Vector3::one(), Color::Hex(0x2d3142));  // the dark mouth
  box.Make("Housing", &root->transform());

  GameObject* glove = Pivot("Glove", &root->transform(), {0, 1.0f, 0});
  // Waits coiled, winds back, shoots out across half the track, holds, draws back.
  auto clip = std::make_shared<AnimationClip>("Punch", kPeriod);
  auto reach = [&](float t, float fistX) {
    clip->PositionKey("Fist", t, {fistX, 0, 0});
    clip->ScaleKey("Spring", t, {fistX - 0.45f - kBack, 1, 1});
  };
  reach(0, kRest);
  reach(1.25f, kRest);
  reach(1.45f, kWound);
  reach(1.6f, kReach);
  reach(1.95f, kReach);
  reach(2.6f, kRest);
  auto* animator = glove->AddComponent<Animator>(OneState("Punch", clip));

  MeshBuilder spring;  // one unit long along +x; the clip stretches it
  spring.Add(Mesh::Cylinder(0.05f, 1, 8), {0.5f, 0, 0}, Quaternion::Euler(0, 0, 90), Vector3::one(),
             Color::Hex(kDarkSteelColour));
  for (int i = 0; i < 8; ++i)
    spring.Add(Mesh::Cylinder(0.2f, 0.04f, 12), {0.06f + 0.125f * i, 0, 0},
               Quaternion::Euler(0, 0, 90), Vector3::one(), Color::Hex(kSteelColour));
  GameObject* coil =
      Part("Spring", &glove->transform(), spring.Build(), VertexColourMaterial(), {kBack, 0, 0});
  coil->transform().SetLocalScale({kRest - 0.45f - kBack, 1, 1});

  PaintedModel fist;
  fist.hazard.Add(Mesh::Sphere(0.5f, 16, 12), {0.05f, 0, 0}, Quaternion::identity(), {1.1f, 1, 1});
  fist.hazard.Add(Mesh::Sphere(0.2f, 10, 8), {0.05f, 0.12f, 0.42f});  // the thumb
  fist.fixed.Add(Mesh::Cylinder(0.32f, 0.3f, 14), {-0.42f, 0, 0}, Quaternion::Euler(0, 0, 90),
                 Vector3::one(), Color::Hex(kWhitePaint));
  GameObject* fistObject = fist.Make("Fist", &glove->transform(), {kRest, 0, 0});
  SolidSphere(*fistObject, 0.55f);
  KinematicBody(*glove);
  DangerZone(*glove, {1.4f, 0, 0}, {2.8f, 2, 1.4f});

  auto* hazard = glove->AddComponent<BoxingGlove>();
  hazard->animator = animator;
  hazard->mirrorTurnsRound = true;  // punches along its x axis from the housing at one edge
  hazard->playerShouldRun = true;
  hazard->objectRenderer = fistObject->GetComponent<MeshRenderer>();
  return root;
}

// ---- propeller ----

GameObject* BuildHelice(Transform* parent) {
  // The hub stands on a pillar just beyond the left edge; its blades sweep the left half of the
  // track and the middle lane. A racer near the hub would have no gap at all, so none runs there.
  constexpr float kHub = 1.0f, kBlade = 3.6f, kHubX = -3.45f;
  GameObject* root = GameObject::Create("Helice", parent);
  PaintedModel pillar;
  pillar.subHazard.Add(Mesh::Cylinder(0.3f, kHub - 0.17f, 14), {kHubX, (kHub - 0.17f) / 2, 0});
  pillar.fixed.Add(Mesh::Cylinder(0.45f, 0.12f, 14), {kHubX, 0.06f, 0}, Quaternion::identity(),
                   Vector3::one(), Color::Hex(kDarkSteelColour));
  pillar.Make("Pillar", &root->transform());
  GameObject* rotor = Pivot("Rotor", &root->transform(), {kHubX, kHub, 0});
  // Two blades: a lane is swept every 4 s, leaving a clear two seconds to run across.
  rotor->AddComponent<HeliceRotate>()->rotateSpeed = 45;
  PaintedModel hub;
  hub.subHazard.Add(Mesh::Cylinder(0.32f, 0.34f, 16));
  hub.fixed.Add(Mesh::Cone(0.2f, 0.3f, 12), {0, 0.3f, 0}, Quaternion::identity(), Vector3::one(),
                Color::Hex(kWhitePaint));
  hub.Make("Hub", &rotor->transform());
  for (int k = 0; k < 2; ++k) {
    GameObject* arm = Pivot("Arm" + std::to_string(k), &rotor->transform(), {}, {0, 180.f * k, 0});
    PaintedModel blade;
    blade.hazard.Add(Mesh::Box({kBlade, 0.12f, 0.42f}), {}, Quaternion::Euler(12, 0, 0));
    blade.subHazard.Add(Mesh::Box({0.4f, 0.14f, 0.44f}), {kBlade / 2 - 0.2f, 0, 0},
                        Quaternion::Euler(12, 0, 0));
    // The blade's origin lies out along it, so its body has a speed to push with.
    GameObject* b = blade.Make("Blade", &arm->transform(), {0.3f + kBlade / 2, 0, 0});
    SolidBox(*b, {kBlade, 0.3f, 0.42f});
    KinematicBody(*b);
    auto* bladeHazard = b->AddComponent<Helice>();
    bladeHazard->objectRenderer = b->GetComponent<MeshRenderer>();
    bladeHazard->mirrorTurnsRound = true;  // the hub stands at one edge
  }
  return root;
}

// ---- pinwheel (decoration) ----

GameObject* BuildAutoRotate(Transform* parent) {
  GameObject* root = GameObject::Create("AutoRotate", parent);
  MeshBuilder pole;
  pole.Add(Mesh::Cylinder(0.07f, 2.6f, 8), {0, 1.3f, 0});
  Part("Pole", &root->transform(), pole.Build(), VertexColourMaterial());
  GameObject* wheel = Pivot("Wheel", &root->transform(), {0, 2.6f, -0.12f});
  PaintedModel petals;
  for (int k = 0; k < 4; ++k) {
    Quaternion q = Quaternion::Euler(0, 0, 90.f * k);
    (k % 2 ? petals.subHazard : petals.hazard)
        .Add(Mesh::Box({0.9f, 0.36f, 0.05f}), q * Vector3(0.5f, 0.18f, 0), q);
  }
  petals.fixed.Add(Mesh::Sphere(0.1f, 8, 6), {0, 0, -0.05f}, Quaternion::identity(), Vector3::one(),
                   Color::Hex(kWhitePaint));
  GameObject* art = petals.Make("Petals", &wheel->transform());
  art->GetComponent<MeshRenderer>()->castShadows = false;
  auto* turn = wheel->AddComponent<AutoRotate>();
  turn->rotateSpeed = 120;
  turn->isForward = true;
  return root;
}

// ---- sand figure ----

GameObject* BuildSandFigure(Transform* parent) {
  GameObject* root = GameObject::Create("SandFigure", parent);
  const Color light = Color::Hex(0xe6ded0), shade = Color::Hex(0xc9bba4);
  MeshBuilder castle;
  castle.Add(Mesh::Box({1.4f, 0.45f, 1.2f}), {0, 0.225f, 0}, Quaternion::identity(), Vector3::one(),
             shade);
  for (float x : {-0.55f, 0.55f})
    for (float z : {-0.45f, 0.45f}) {
      castle.Add(Mesh::Cylinder(0.2f, 0.85f, 10), {x, 0.6f, z}, Quaternion::identity(),
                 Vector3::one(), light);
      castle.Add(Mesh::Cone(0.25f, 0.35f, 10), {x, 1.2f, z}, Quaternion::identity(), Vector3::one(),
                 shade);
    }
  castle.Add(Mesh::Cylinder(0.36f, 1.1f, 12), {0, 0.9f, 0}, Quaternion::identity(), Vector3::one(),
             light);
  castle.Add(Mesh::Cone(0.44f, 0.5f, 12), {0, 1.7f, 0}, Quaternion::identity(), Vector3::one(),
             shade);
  castle.Add(Mesh::Box({0.04f, 0.4f, 0.04f}), {0, 2.1f, 0});  // a flag stick
  castle.Add(Mesh::Box({0.3f, 0.18f, 0.02f}), {0.15f, 2.2f, 0}, Quaternion::identity(),
             Vector3::one(), Color::Hex(kFlagRed));
  // Sculpted from the course's own sand: the ground colour, a shade darker.
  Part("Castle", &root->transform(), castle.Build(), CourseMaterials::Ground());
  SolidBox(*root, {1.4f, 1.4f, 1.2f}, {0, 0.7f, 0});
  root->AddComponent<SandFigure>()->sandMaterial = CourseMaterials::Ground();
  return root;
}

namespace {

// Hands the burst back to the pool (by switching it off) once every grain has landed.
class ReturnWhenSettled : public Behaviour {
 public:
  void Update() override {
    for (ParticleSystem* fx : gameObject().GetComponentsInChildren<ParticleSystem>())
      if (fx->IsAlive()) return;
    gameObject().SetActive(false);
  }
};

// One burst of `count` in the ground's colour, aimed up, that waits to be played.
void Burst(const char* name, Transform* parent, int count, ParticleSettings settings) {
  GameObject* go = Pivot(name, parent, {0, 0.5f, 0}, {-90, 0, 0});  // aimed up
  settings.duration = 0.3f;
  settings.looping = false;
  settings.playOnAwake = false;
  settings.startColor = CourseMaterials::Ground()->color;
  settings.simulationSpace = ParticleSpace::World;
  settings.rateOverTime = 0;
  settings.bursts = {{0, count}};
  go->AddComponent<ParticleSystem>()->Configure(settings);
}

}  // namespace

GameObject* BuildSandHit(Transform* parent) {
  GameObject* root = GameObject::Create("SandHit", parent);
  // Lumps that fly up and rain down on the track, and a cloud of dust that drifts away.
  Burst("Lumps", &root->transform(), 26,
        {.startLifetime = {0.9f, 1.3f},
         .startSpeed = {2.5f, 5.5f},
         .startSize = {0.16f, 0.32f},
         .gravityModifier = 1.1f,
         .shape = ParticleShape::Cone,
         .coneAngle = 55,
         .radius = 0.45f,
         .collision = true,
         .bounce = 0.25f,
         .sendCollisionMessages = false});
  Burst("Dust", &root->transform(), 14,
        {.startLifetime = {0.6f, 1.0f},
         .startSpeed = {0.4f, 1.4f},
         .startSize = {0.45f, 0.7f},
         .gravityModifier = -0.05f,
         .shape = ParticleShape::Sphere,
         .radius = 0.5f,
         .endSizeMultiplier = 2,
         .fadeOut = true});
  root->AddComponent<ReturnWhenSettled>();
  return root;
}

}  // namespace sprint
