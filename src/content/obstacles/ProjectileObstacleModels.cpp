/*
 * Assembles the projectile obstacles and their pooled projectiles from primitive meshes, then
 * attaches colliders, rigidbodies, animators and the obstacle components that drive them.
 * Animation clips find their targets by child name, so the names and rest positions used in the
 * builders must agree with the keys in the controllers above them. Sizes that matter to both looks
 * and physics are shared constants, read by the meshes, the colliders and the clips alike.
 * Projectiles that come from the pool are switched off and on again instead of being rebuilt, so
 * state kept between frames has to survive that.
 */
#include "content/obstacles/ProjectileObstacleModels.h"

#include <cmath>
#include <memory>

#include "content/obstacles/FixedColours.h"
#include "content/obstacles/ObstacleAssets.h"
#include "content/obstacles/ObstacleEffects.h"
#include "obstacles/Canon.h"
#include "obstacles/CanonBall.h"
#include "obstacles/Dice.h"
#include "obstacles/GiantBeachBall.h"
#include "obstacles/MovingPipe.h"
#include "obstacles/RollingTrunk.h"
#include "obstacles/RollingTrunkSpawner.h"
#include "platform/animation/Animator.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/PhysicsTypes.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SharedAssets.h"
#include "platform/scene/Transform.h"

namespace sprint::projectile_models {

namespace {

using namespace obstacle_parts;
using namespace fixed_colours;

// Used for the barrel's rest position and for its recoil keys. If the two differed, the barrel
// would jump up or down at the first shot.
constexpr float kBarrelHeight = 0.8f;
constexpr float kBallRadius = 0.4f;
// Besides the mesh and the capsule, LogRoll divides by this radius to turn distance into angle, so
// the visible spin follows a change of size.
constexpr float kTrunkRadius = 0.45f;
constexpr float kTrunkLength = 2.4f;
// Also the distance the dice travels in one quarter turn, so DiceRoll's path grows and shrinks
// with the cube.
constexpr float kDiceSize = 0.9f;
// Rolls without slipping at the default speed (2 units a second, 144 degrees a second), and
// leaves each lane free long enough for a racer to run through.
constexpr float kBeachBallRadius = 0.8f;

// ---- canon ----
AnimatorControllerPtr CanonController() {
  // Both clips address "Barrel" and "Barrel/Smoke", the names BuildCanon gives its children;
  // renaming either there disconnects the animation. Idle keeps the smoke off, so a shot always
  // starts from a smokeless canon.
  return SharedAsset<AnimatorController>("CanonController", [] {
    auto idle = std::make_shared<AnimationClip>("Idle", 0.1f);
    idle->ActiveKey("Barrel/Smoke", 0, false);
    auto shoot = std::make_shared<AnimationClip>("Shoot", 0.6f);
    // The muzzle points to -x, so the recoil pushes the barrel to +0.3 within 0.05 s and lets it
    // slide back by 0.45 s. The smoke goes off at 0.59 s, just inside the 0.6 s clip, so that key
    // is reached before the shot ends.
    shoot->PositionKey("Barrel", 0, {0, kBarrelHeight, 0})
        .PositionKey("Barrel", 0.05f, {0.3f, kBarrelHeight, 0})  // recoil
        .PositionKey("Barrel", 0.45f, {0, kBarrelHeight, 0})
        .ScaleKey("Barrel", 0, {1.1f, 1.15f, 1.15f})
        .ScaleKey("Barrel", 0.12f, Vector3::one())
        .ActiveKey("Barrel/Smoke", 0, true)
        .ActiveKey("Barrel/Smoke", 0.59f, false);
    auto ctl = std::make_shared<AnimatorController>();
    ctl->AddState("Idle", idle);
    ctl->AddState("Shoot", shoot).loop = false;
    return ctl;
  });
}

// ---- dice ----
// Rolls nine quarter turns along x (-1 to the left, +1 to the right), rising onto its edge
// between two faces, then rests until its holder is switched off.
AnimationClipPtr DiceRoll(const char* name, float side) {
  // Nine turns share 2.6 s, about 0.29 s each, which leaves 0.23 s of the 2.83 s clip for the rest
  // at the end.
  auto roll = std::make_shared<AnimationClip>(name, 2.83f);
  const int quarterTurns = 9;
  const float step = 2.6f / quarterTurns;
  // Height of the dice's centre when lying on a face (0.45) and when balanced on an edge, half the
  // face diagonal (about 0.64).
  const float flat = kDiceSize / 2, edge = kDiceSize / 2 * std::sqrt(2.f);
  for (int i = 0; i <= quarterTurns; ++i) {
    // A cube rolling over its edge advances by one side length per quarter turn. The centre starts
    // 0.9 out and ends at 0.9 + 0.9 * 9 = 9 units to the chosen side.
    float x = side * (0.9f + kDiceSize * static_cast<float>(i));
    roll->PositionKey("", step * i, {x, flat, 0});
    // Rolling towards +x means turning negatively about z, hence the minus sign. Four quarter
    // turns bring the cube back to the same orientation, so the angle counts 0, 90, 180, 270 and
    // starts again.
    roll->EulerKey("", step * i, {0, 0, -side * 90.f * static_cast<float>(i % 4)});
    // The halfway key lifts the centre to the edge height at 45 degrees. Without it the centre
    // would stay at 0.45 and the corners would dip almost 0.19 into the ground. The last face has
    // no turn after it, so it gets no halfway key.
    if (i < quarterTurns) {
      roll->PositionKey("", step * (i + 0.5f), {x + side * kDiceSize / 2, edge, 0});
      roll->EulerKey("", step * (i + 0.5f),
                     {0, 0, -side * (90.f * static_cast<float>(i % 4) + 45)});
    }
  }
  // Repeats the last position at the clip's end, which holds the dice still during the rest.
  roll->PositionKey("", 2.83f, {side * (0.9f + kDiceSize * quarterTurns), flat, 0});
  return roll;
}

AnimatorControllerPtr DiceController() {
  // Idle has no clip and therefore moves nothing. The two rolls come from the same function with
  // opposite signs, so they stay mirror images, and neither loops: the dice stops where its roll
  // ends.
  return SharedAsset<AnimatorController>("DiceController", [] {
    auto ctl = std::make_shared<AnimatorController>();
    ctl->AddState("Idle", nullptr);
    ctl->AddState("RollLeft", DiceRoll("RollLeft", -1)).loop = false;
    ctl->AddState("RollRight", DiceRoll("RollRight", 1)).loop = false;
    return ctl;
  });
}

// The pips of the dice's six faces.
MeshPtr PipsMesh() {
  MeshBuilder dice;
  // Pips: each face shows its number; opposite faces add up to seven.
  const float h = kDiceSize / 2 + 0.005f, o = kDiceSize * 0.26f;
  // Indexed directly by the number of pips, which is why row 0 is there and empty. Shorter rows
  // are padded with zeros, so readers must stop after that many entries.
  const Vector2 layouts[7][6] = {{},
                                 {{0, 0}},
                                 {{-o, -o}, {o, o}},
                                 {{-o, -o}, {0, 0}, {o, o}},
                                 {{-o, -o}, {o, o}, {-o, o}, {o, -o}},
                                 {{-o, -o}, {o, o}, {-o, o}, {o, -o}, {0, 0}},
                                 {{-o, -o}, {o, o}, {-o, o}, {o, -o}, {-o, 0}, {o, 0}}};
  // The u and v axes span the face, turning a flat layout into positions on the cube.
  struct Face {
    int pips;
    Vector3 normal, u, v;
  };
  const Face faces[] = {
      {1, {0, 1, 0}, {1, 0, 0}, {0, 0, 1}}, {6, {0, -1, 0}, {1, 0, 0}, {0, 0, 1}},
      {2, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}}, {5, {-1, 0, 0}, {0, 1, 0}, {0, 0, 1}},
      {3, {0, 0, 1}, {1, 0, 0}, {0, 1, 0}}, {4, {0, 0, -1}, {1, 0, 0}, {0, 1, 0}}};
  // With its centre 0.005 outside the face and a thickness of 0.03, a pip sinks 0.01 into the cube
  // and stands 0.02 proud of it, so the two surfaces never coincide.
  const MeshPtr pip = Mesh::Cylinder(0.1f, 0.03f, 10);
  for (const Face& f : faces)
    for (int i = 0; i < f.pips; ++i) {
      // The cylinder's axis is y, so it is turned from up onto the face's normal to lie flat. On
      // the +x face, for example, the two pips of row 2 land at y = z = -0.234 and y = z = 0.234.
      Vector2 at = layouts[f.pips][i];
      dice.Add(pip, f.normal * h + f.u * at.x + f.v * at.y,
               Quaternion::FromToRotation(Vector3::up(), f.normal), Vector3::one(), Color::white());
    }
  return dice.Build();
}

// ---- beach ball ----
// Six coloured gores from pole to pole, white caps.
MeshPtr BeachBallMesh() {
  MeshPtr ball = Mesh::Sphere(kBeachBallRadius, 24, 14);
  const Color gores[] = {Color::Hex(0xff4d5e), Color::white(), Color::Hex(0x2e9bff),
                         Color::Hex(0xffc93c), Color::white(), Color::Hex(0x3fcf6a)};
  // One colour for each vertex, so the list is sized to match before it is filled.
  ball->colors.resize(ball->vertices.size());
  for (size_t i = 0; i < ball->vertices.size(); ++i) {
    Vector3 v = ball->vertices[i];
    float angle = std::atan2(v.z, v.x) + 3.14159265f;  // 0 to 2 pi
    // A vertex on the +z side has angle 3/2 pi, giving 4.5 and so gore 4. The modulo catches the
    // full circle, where the quotient reaches 6 and would index past the last colour.
    int gore = static_cast<int>(angle / (2 * 3.14159265f) * 6) % 6;
    // Near the poles the angle means little because x and z approach zero; the white cap above
    // 0.72 covers that area.
    bool cap = std::fabs(v.y) > kBeachBallRadius * 0.9f;
    ball->colors[i] = cap ? Color::white() : gores[gore];
  }
  ball->Apply();
  return ball;
}

// The trunk's log turns with its roll while the trunk's own rotation stays fixed across the
// course.
class LogRoll : public Behaviour {
 public:
  // The log must be a child of the object carrying this behaviour, since the child is spun while
  // the parent's position is measured.
  explicit LogRoll(Transform* log) : log_(log) {}
  void LateUpdate() override {
    if (!log_) return;
    float z = transform().position().z;
    // Distance over radius is the angle in radians, then converted to degrees. A move of 0.45
    // along z is one radian, about 57.3 degrees. The first frame after being enabled only records
    // the position.
    if (hasLast_) angle_ += (z - lastZ_) / kTrunkRadius * 57.2958f;
    lastZ_ = z;
    hasLast_ = true;
    // The spin is about the log's own y axis, its length, which the root's 90 degree tilt has laid
    // across the course.
    log_->SetLocalEulerAngles({0, angle_, 0});
  }
  // A pooled trunk reappears far from where it was switched off. Forgetting the last position
  // keeps that jump from being turned into a sudden spin.
  void OnDisable() override { hasLast_ = false; }

 private:
  Ref<Transform> log_;
  float angle_ = 0, lastZ_ = 0;
  bool hasLast_ = false;
};

}  // namespace

// The barrel is an empty pivot holding tube, muzzle, breech, fire point and smoke, so the recoil
// moves them together while the carriage stands still.
GameObject* BuildCanon(Transform* parent) {
  GameObject* root = GameObject::Create("Canon", parent);
  MeshBuilder carriage;
  carriage.Add(Mesh::Box({1.3f, 0.35f, 0.8f}), {0.15f, 0.35f, 0}, Quaternion::identity(),
               Vector3::one(), kWood);
  for (float x : {-0.35f, 0.6f})
    for (float z : {-0.45f, 0.45f})
      carriage.Add(Mesh::Cylinder(0.3f, 0.12f, 12), {x, 0.3f, z}, Quaternion::Euler(90, 0, 0),
                   Vector3::one(), kWoodDark);
  Part("Carriage", &root->transform(), carriage.Build(), VertexColourMaterial());

  GameObject* barrel = GameObject::Create("Barrel", &root->transform());
  barrel->transform().SetLocalPosition({0, kBarrelHeight, 0});
  Part("Tube", &barrel->transform(), Mesh::Cylinder(0.34f, 1.5f, 14), HazardMaterial(),
       {-0.25f, 0, 0}, {0, 0, 90});
  Part("Muzzle", &barrel->transform(), Mesh::Cylinder(0.42f, 0.22f, 14), SubHazardMaterial(),
       {-1.0f, 0, 0}, {0, 0, 90});
  Part("Breech", &barrel->transform(), Mesh::Sphere(0.36f, 12, 8), SubHazardMaterial(),
       {0.5f, 0, 0});
  // Sits 0.14 in front of the muzzle's face, which ends at -1.11, and at barrel height above the
  // ground.
  GameObject* firePoint = GameObject::Create("FirePoint", &barrel->transform());
  firePoint->transform().SetLocalPosition({-1.25f, 0, 0});
  ParticleSystem* smoke =
      obstacle_effects::DustBurst(&barrel->transform(), {-1.2f, 0, 0}, 0.2f, 14);
  smoke->gameObject().SetName("Smoke");
  smoke->transform().SetLocalEulerAngles({0, -90, 0});  // out of the muzzle
  smoke->playOnAwake = true;                            // the shot's animation switches it on
  // Starts switched off, so no puff shows before the first shot.
  smoke->gameObject().SetActive(false);

  auto* canon = root->AddComponent<Canon>();
  canon->mirrorTurnsRound = true;  // fires along its x axis from one edge
  canon->animator = root->AddComponent<Animator>(CanonController());
  canon->firePoint = &firePoint->transform();
  return root;
}

// Gravity is off, so nothing here bends its flight downwards, and the frozen rotation keeps
// contacts from setting it spinning.
GameObject* BuildCanonBall(Transform* parent) {
  GameObject* root = GameObject::Create("CanonBall", parent);
  Part("Ball", &root->transform(), Mesh::Sphere(kBallRadius, 14, 10),
       Material::Create(Color::Hex(0x2b2f36)));
  root->AddComponent<SphereCollider>()->SetRadius(kBallRadius);
  auto* body = root->AddComponent<Rigidbody>();
  body->SetUseGravity(false);
  body->SetMass(20);
  body->SetConstraints(static_cast<int>(RigidbodyConstraints::FreezeRotation));
  root->AddComponent<CanonBall>();
  return root;
}

// The gantry is scenery without colliders. The posts are 4.3 high and centred at half of that, so
// they stand on the ground and reach into the roof.
GameObject* BuildRollingTrunkSpawner(Transform* parent) {
  GameObject* root = GameObject::Create("RollingTrunkSpawner", parent);
  // The posts stand beside a full-width track, clear of the running lanes.
  const float dropHeight = 3.4f, halfWidth = 3.25f;
  MeshBuilder gantry;
  for (float side : {-1.f, 1.f})
    for (float z : {-0.6f, 0.6f})
      gantry.Add(Mesh::Box({0.25f, dropHeight + 0.9f, 0.25f}),
                 {side * halfWidth, (dropHeight + 0.9f) / 2, z}, Quaternion::identity(),
                 Vector3::one(), kWoodDark);
  gantry.Add(Mesh::Box({halfWidth * 2 + 0.3f, 0.25f, 1.5f}), {0, dropHeight + 0.95f, 0},
             Quaternion::identity(), Vector3::one(), kWood);
  for (int i = 0; i < 3; ++i)  // logs waiting on the roof
    gantry.Add(Mesh::Cylinder(0.3f, kTrunkLength, 10),
               {0, dropHeight + 1.35f + 0.0f * i, -0.45f + 0.45f * i}, Quaternion::Euler(0, 0, 90),
               Vector3::one(), kWood);
  Part("Gantry", &root->transform(), gantry.Build(), VertexColourMaterial());
  Part("Sign", &root->transform(), Mesh::Box({halfWidth * 2 + 0.35f, 0.3f, 0.1f}), HazardMaterial(),
       {0, dropHeight + 0.6f, -0.8f});

  // The spawner component sits on this child, not on the root, so its own transform is the drop
  // point. A trunk centred at 3.4 tops out at 3.85, exactly the lower edge of the sign.
  GameObject* hopper = GameObject::Create("SpawnPoint", &root->transform());
  hopper->transform().SetLocalPosition({0, dropHeight, 0});
  hopper->AddComponent<RollingTrunkSpawner>();
  return root;
}

// Physics and looks are split: the root carries the capsule and a body with frozen rotation, while
// LogRoll turns the "Log" child to show the rolling. A round log needs no spinning collider.
GameObject* BuildRollingTrunk(Transform* parent) {
  GameObject* root = GameObject::Create("RollingTrunk", parent);
  root->transform().SetEulerAngles({0, 0, 90});  // lying across the course
  GameObject* log = GameObject::Create("Log", &root->transform());
  MeshBuilder wood;
  wood.Add(Mesh::Cylinder(kTrunkRadius, kTrunkLength, 12), {}, Quaternion::identity(),
           Vector3::one(), kWood);
  for (float end : {-1.f, 1.f})
    wood.Add(Mesh::Cylinder(kTrunkRadius * 0.8f, 0.04f, 12), {0, end * kTrunkLength / 2, 0},
             Quaternion::identity(), Vector3::one(), Color::Hex(0xe8c896));  // cut ends
  wood.Add(Mesh::Cylinder(0.1f, 0.35f, 6), {kTrunkRadius, 0.4f, 0}, Quaternion::Euler(0, 0, -70),
           Vector3::one(), kWoodDark);  // a broken branch shows the roll
  Part("Wood", &log->transform(), wood.Build(), VertexColourMaterial());
  auto* capsule = root->AddComponent<CapsuleCollider>();
  capsule->SetRadius(kTrunkRadius);
  capsule->SetHeight(kTrunkLength);
  auto* body = root->AddComponent<Rigidbody>();
  body->SetMass(30);
  body->SetConstraints(static_cast<int>(RigidbodyConstraints::FreezeRotation));
  root->AddComponent<RollingTrunk>();
  root->AddComponent<LogRoll>(&log->transform());
  return root;
}

// The pipe is a solid cylinder, and a dark disc stands in for its opening. The rim ends at x =
// -0.7 and the disc spans -0.72 to -0.70, so it shows in front of the rim instead of vanishing
// inside it.
GameObject* BuildMovingPipe(Transform* parent) {
  GameObject* root = GameObject::Create("MovingPipe", parent);
  MeshBuilder stand;
  stand.Add(Mesh::Box({1.2f, 0.2f, 1.2f}), {0.2f, 0.1f, 0}, Quaternion::identity(), Vector3::one(),
            kDarkSteel);
  stand.Add(Mesh::Box({0.5f, 0.5f, 0.5f}), {0.3f, 0.35f, 0}, Quaternion::identity(), Vector3::one(),
            kSteel);
  Part("Stand", &root->transform(), stand.Build(), VertexColourMaterial());
  Part("Pipe", &root->transform(), Mesh::Cylinder(0.62f, 1.6f, 16), HazardMaterial(),
       {0.2f, 1.0f, 0}, {0, 0, 90});
  Part("Rim", &root->transform(), Mesh::Cylinder(0.72f, 0.2f, 16), SubHazardMaterial(),
       {-0.6f, 1.0f, 0}, {0, 0, 90});
  Part("Mouth", &root->transform(), Mesh::Cylinder(0.5f, 0.02f, 16),
       Material::Create(Color::Hex(0x1d2228)), {-0.71f, 1.0f, 0}, {0, 0, 90});
  root->AddComponent<MovingPipe>();
  return root;
}

// The holder marks where a roll begins and the clips move the dice relative to it. The dice has to
// stay the holder's first child, so add any further children after it.
GameObject* BuildProjectedDice(Transform* parent) {
  GameObject* holder = GameObject::Create("ProjectedDice", parent);
  GameObject* dice = GameObject::Create("Dice", &holder->transform());
  dice->transform().SetLocalPosition({0, kDiceSize / 2, 0});
  GameObject* cube = Part("Cube", &dice->transform(), Mesh::Box({kDiceSize, kDiceSize, kDiceSize}),
                          Material::Create(Color::Hex(0xfbfbf8)));
  Part("Pips", &cube->transform(), PipsMesh(), HazardMaterial());
  dice->AddComponent<BoxCollider>()->SetSize({kDiceSize, kDiceSize, kDiceSize});
  // Kinematic, because the animation sets its position; collisions must not push it off the rolled
  // path.
  dice->AddComponent<Rigidbody>()->SetKinematic(true);
  auto* component = dice->AddComponent<Dice>();
  component->animator = dice->AddComponent<Animator>(DiceController());
  return holder;
}

// The ball is a child raised by its radius, so the root stays on the ground as the fixed reference
// for the roll. One turn at radius 0.8 covers about 5.03 units, so 2 units a second needs roughly
// 143 degrees a second.
GameObject* BuildGiantBeachBall(Transform* parent) {
  GameObject* root = GameObject::Create("GiantBeachBall", parent);
  GameObject* ball = GameObject::Create("Ball", &root->transform());
  ball->transform().SetLocalPosition({0, kBeachBallRadius, 0});
  Part("Skin", &ball->transform(), BeachBallMesh(), VertexColourMaterial());
  ball->AddComponent<SphereCollider>()->SetRadius(kBeachBallRadius);
  ball->AddComponent<Rigidbody>()->SetKinematic(true);
  ball->AddComponent<GiantBeachBall>();
  return root;
}

// Eight blocks of 0.8 make up the 6.4 width, with centres from -2.8 to 2.8, so the band is centred
// on its root. It has no collider and serves as a sign only.
GameObject* BuildDangerLine(Transform* parent) {
  GameObject* line = GameObject::Create("DangerLine", parent);
  const float width = 6.4f;
  for (int i = 0; i < 8; ++i) {  // red and white blocks, like a kerb
    GameObject* block = GameObject::Create("Block", &line->transform());
    block->transform().SetLocalPosition({-width / 2 + width / 16 + i * width / 8, 0, 0});
    auto* sprite = block->AddComponent<SpriteRenderer>();
    sprite->size = {width / 8, 0.6f};
    sprite->color = i % 2 ? Color::Hex(0xffd166) : Color::Hex(0xff4d5e);
  }
  return line;
}

}  // namespace sprint::projectile_models
