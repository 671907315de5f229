/*
 * Assembles the obstacles that work on a clock or a countdown, plus the pooled bomb explosion, out
 * of primitive meshes, trigger zones, animators and particle effects. The hammer and the rock take
 * their motion from clips that find the moving child by name, so the builders' names and start
 * poses must match the first keys. Solid colliders sit on the parts that hit, while trigger boxes
 * on the root sense racers around them. Each builder finishes by handing its parts to the obstacle
 * component through public fields.
 */
#include "content/obstacles/TimedObstacleModels.h"

#include <cmath>
#include <memory>

#include "content/obstacles/FixedColours.h"
#include "content/obstacles/ObstacleAssets.h"
#include "content/obstacles/ObstacleEffects.h"
#include "obstacles/Bomb.h"
#include "obstacles/BombBlast.h"
#include "obstacles/FallingRock.h"
#include "obstacles/FlameWall.h"
#include "obstacles/Hammer.h"
#include "obstacles/ShatteringGround.h"
#include "platform/Time.h"
#include "platform/animation/Animator.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SharedAssets.h"
#include "platform/scene/Transform.h"

namespace sprint::timed_models {

namespace {

using namespace obstacle_parts;
using namespace fixed_colours;

// Half the width of the track; the flame wall and the shattering ground take their full width of 6
// from it.
constexpr float kHalfTrack = 3;

// A trigger box in the root's own space. A root may carry a solid BoxCollider as well, so code
// that needs one particular box should keep its pointer, as BuildFlameWall does.
BoxCollider* Zone(GameObject& root, Vector3 centre, Vector3 size) {
  auto* zone = root.AddComponent<BoxCollider>();
  zone->SetTrigger(true);
  zone->SetCenter(centre);
  zone->SetSize(size);
  return zone;
}

// The marked spot: a disc whose colour the obstacle switches, on a faint dark rim that keeps the
// white disc readable on a pale course.
SpriteRenderer* GroundMarker(Transform* parent, float radius) {
  // The rim is 0.125 wider all round and lies 0.01 lower, so the disc is drawn over its middle and
  // a thin ring remains. Only the disc is returned, so colour changes made through the result
  // leave the rim alone.
  GameObject* rim = GameObject::Create("HitLocationRim", parent);
  auto* outline = rim->AddComponent<SpriteRenderer>();
  outline->round = true;
  outline->size = {radius * 2 + 0.25f, radius * 2 + 0.25f};
  outline->color = Color(0.1f, 0.1f, 0.15f, 0.3f);
  outline->heightOffset = 0.015f;
  GameObject* go = GameObject::Create("HitLocation", parent);
  auto* sprite = go->AddComponent<SpriteRenderer>();
  sprite->round = true;
  sprite->size = {radius * 2, radius * 2};
  sprite->heightOffset = 0.025f;
  return sprite;
}

// The burning fuse: sparks while the bomb counts down, and the bomb swells in a pulse that
// quickens towards the blast.
class FuseLook : public Behaviour {
 public:
  // Sparks and body are optional and checked before use; without a bomb nothing happens at all.
  FuseLook(Bomb* bomb, Transform* body, ParticleSystem* sparks)
      : bomb_(bomb), body_(body), sparks_(sparks) {}
  void Update() override {
    if (!bomb_ || !bomb_->isActivated) return;
    // Play is called only when the sparks have stopped, since calling it in each frame could keep
    // restarting them.
    if (sparks_ && !sparks_->isPlaying()) sparks_->Play();
    // Counts from the activation, because the early return above skips the frames before it.
    elapsed_ += Time::deltaTime();
    float rate = 3 + 3 * elapsed_;  // pulses per second
    // The number of pulses so far is elapsed times rate, 3t + 3t²: 6 after one second and 18 after
    // two, which is what makes them quicken. The absolute value makes the bomb swell outwards
    // only, between 1 and 1.08 times its size.
    float swell = 1 + 0.08f * std::fabs(std::sin(elapsed_ * rate * 3.14159f));
    if (body_) body_->SetLocalScale({swell, swell, swell});
  }

 private:
  // Ref members are tested before use in Update, as the objects they point to belong to the scene
  // and not to this behaviour.
  Ref<Bomb> bomb_;
  Ref<Transform> body_;
  Ref<ParticleSystem> sparks_;
  float elapsed_ = 0;
};

// ---- hammer ----
constexpr float kHammerPivotX = 3.2f;
constexpr float kHammerPivotY = 0.65f;
// At this angle the 3.2 long arm holds the head's centre about 3.8 high and 2.64 to the side,
// almost above the post.
constexpr float kHammerRaised = -80;  // degrees about z: the head high above the course

AnimatorControllerPtr HammerController() {
  return SharedAsset<AnimatorController>("HammerController", [] {
    auto smash = std::make_shared<AnimationClip>("Smash", 4.5f);
    // The arm waits, draws back to -88 as a warning, strikes level at 2.0 s, rebounds by 5 degrees
    // (about 0.28 at the head), lies until 2.7 s and is lifted slowly. First and last pose are
    // equal, so the cycle repeats without a jump.
    const std::pair<float, float> keys[] = {{0, kHammerRaised},
                                            {1.45f, kHammerRaised},
                                            {1.65f, -88},
                                            {1.85f, -40},
                                            {2.0f, 0},
                                            {2.08f, -5},
                                            {2.16f, 0},
                                            {2.7f, 0},
                                            {3.9f, kHammerRaised},
                                            {4.5f, kHammerRaised}};
    for (auto [time, angle] : keys) smash->EulerKey("Arm", time, {0, 0, angle});
    auto ctl = std::make_shared<AnimatorController>();
    ctl->AddState("Smash", smash);
    return ctl;
  });
}

// ---- falling rock ----
constexpr float kRockHigh = 11;
// Height of the rock's centre when it lies on the ground, close to the 0.675 half height of its
// main stone.
constexpr float kRockRest = 0.7f;

AnimatorControllerPtr RockController() {
  return SharedAsset<AnimatorController>("RockController", [] {
    auto fall = std::make_shared<AnimationClip>("Fall", 3.0f);
    // Falls with gravity's growing speed, lands 0.33 s into the cycle, bounces, crumbles away and
    // waits high above for the next fall.
    const std::pair<float, float> heights[] = {
        {0, kRockHigh},     {0.12f, kRockHigh - 1.3f},  {0.22f, kRockHigh - 4.5f},
        {0.33f, kRockRest}, {0.41f, kRockRest + 0.35f}, {0.5f, kRockRest},
        {0.95f, 0.1f},      {1.0f, kRockHigh},          {3.0f, kRockHigh}};
    // The drops of 1.3, 4.5 and 10.3 at 0.12, 0.22 and 0.33 s follow roughly 93 t², which gives
    // the fall its gathering speed. Move these keys together, or the rock will seem to brake in
    // the air.
    for (auto [time, y] : heights) fall->PositionKey("Rock", time, {0, y, 0});
    fall->ScaleKey("Rock", 0, Vector3::one())
        .ScaleKey("Rock", 0.6f, Vector3::one())
        .ScaleKey("Rock", 0.95f, Vector3(0.2f, 0.2f, 0.2f))
        .ScaleKey("Rock", 1.0f, Vector3::one());
    // The rock is off from 0.95 to 2.3 s, which hides its return from the ground to height 11 and
    // the regrowth from a fifth to full size. Its collider is on the same object and goes off with
    // it. From 2.3 s it hangs in view until the next fall.
    fall->ActiveKey("Rock", 0, true).ActiveKey("Rock", 0.95f, false).ActiveKey("Rock", 2.3f, true);
    auto ctl = std::make_shared<AnimatorController>();
    ctl->AddState("Fall", fall);
    return ctl;
  });
}

// Very few segments keep the stones faceted, and the two smaller lumps sit off centre to break up
// the outline.
MeshPtr RockMesh() {
  MeshBuilder rock;
  rock.Add(Mesh::Sphere(0.75f, 7, 5), {0, 0, 0}, Quaternion::Euler(12, 30, 8), {1.25f, 0.9f, 1.1f},
           kStone);
  rock.Add(Mesh::Sphere(0.45f, 6, 4), {0.45f, 0.25f, -0.2f}, Quaternion::Euler(-20, 10, 40),
           Vector3::one(), kStoneDark);
  rock.Add(Mesh::Sphere(0.4f, 6, 4), {-0.5f, 0.15f, 0.3f}, Quaternion::Euler(30, 60, 0),
           Vector3::one(), kStone);
  return rock.Build();
}

}  // namespace

// The arm hangs on a pivot at the post beside the track, and its length equals the pivot's
// distance from the root. Level, it therefore puts the head at x = 0, in the middle of the ground
// marker.
GameObject* BuildHammer(Transform* parent) {
  GameObject* root = GameObject::Create("Hammer", parent);
  KinematicBody(*root);                         // the animated parts' contacts reach the root
  Zone(*root, {0, 1, -0.4f}, {2.6f, 2, 2.6f});  // AI racers hurry across the marked spot

  MeshBuilder post;
  post.Add(Mesh::Box({0.7f, 0.2f, 0.9f}), {kHammerPivotX, 0.1f, 0}, Quaternion::identity(),
           Vector3::one(), kDarkSteel);
  post.Add(Mesh::Box({0.35f, kHammerPivotY + 0.35f, 0.5f}),
           {kHammerPivotX, (kHammerPivotY + 0.35f) / 2, 0}, Quaternion::identity(), Vector3::one(),
           kSteel);
  Part("Post", &root->transform(), post.Build(), VertexColourMaterial());

  GameObject* arm = GameObject::Create("Arm", &root->transform());
  arm->transform().SetLocalPosition({kHammerPivotX, kHammerPivotY, 0});
  // Starts in the pose of the clip's first key, so the arm does not snap when the animation
  // begins.
  arm->transform().SetLocalEulerAngles({0, 0, kHammerRaised});
  MeshBuilder handle;
  handle.Add(Mesh::Cylinder(0.13f, kHammerPivotX, 8), {-kHammerPivotX / 2, 0, 0},
             Quaternion::Euler(0, 0, 90), Vector3::one(), kWood);
  handle.Add(Mesh::Cylinder(0.22f, 0.6f, 10), {0, 0, 0}, Quaternion::Euler(90, 0, 0),
             Vector3::one(), kDarkSteel);  // the hinge
  Part("Handle", &arm->transform(), handle.Build(), VertexColourMaterial());
  auto* handleCollider = arm->AddComponent<CapsuleCollider>();
  handleCollider->SetRadius(0.14f);
  // Covers -2.6 to 0 along the arm, so it ends where the head's own collider takes over. Direction
  // 0 lays the capsule along x, as the handle runs.
  handleCollider->SetHeight(kHammerPivotX - 0.6f);
  handleCollider->SetCenter({-kHammerPivotX / 2 + 0.3f, 0, 0});
  handleCollider->SetDirection(0);

  // The turn about x lays the head's cylinder along the course, and the bands and the capsule
  // inherit it as they use the head's own y axis.
  GameObject* head = Part("Head", &arm->transform(), Mesh::Cylinder(0.62f, 1.5f, 12),
                          HazardMaterial(), {-kHammerPivotX, 0, 0}, {90, 0, 0});
  for (float end : {-0.62f, 0.62f})
    Part("Band", &head->transform(), Mesh::Cylinder(0.66f, 0.16f, 12), SubHazardMaterial(),
         {0, end, 0});
  auto* headCollider = head->AddComponent<CapsuleCollider>();
  headCollider->SetRadius(0.62f);
  headCollider->SetHeight(1.6f);

  auto* hammer = root->AddComponent<Hammer>();
  hammer->playerShouldRun = true;
  hammer->mirrorTurnsRound = true;  // its post stands at one side
  hammer->animator = root->AddComponent<Animator>(HammerController());
  hammer->hitLocationSprite = GroundMarker(&root->transform(), 1.0f);
  Transform* impact = &root->transform();
  hammer->hitParticle = obstacle_effects::DustBurst(impact, {0, 0.05f, 0}, 0.7f, 22);
  // The component has a single field for its hit effect, so the debris hangs below the dust in the
  // hierarchy instead of being assigned separately.
  obstacle_effects::Debris(&hammer->hitParticle->transform(), Vector3::zero(), Color::Hex(0xd9c7a5),
                           10);
  return root;
}

// The "Rock" child is what the clip moves, scales and switches, and it starts at the height of the
// first key. The marker and the effects belong to the root and stay on the ground.
GameObject* BuildFallingRock(Transform* parent) {
  GameObject* root = GameObject::Create("FallingRock", parent);
  KinematicBody(*root);  // the animated parts' contacts reach the root
  Zone(*root, {0, 1, -0.4f}, {2.2f, 2, 2.4f});
  GameObject* rock =
      Part("Rock", &root->transform(), RockMesh(), VertexColourMaterial(), {0, kRockHigh, 0});
  // A compromise for an uneven shape: the main stone reaches about 0.94 to the sides but only 0.68
  // upwards before its tilt.
  rock->AddComponent<SphereCollider>()->SetRadius(0.72f);

  auto* falling = root->AddComponent<FallingRock>();
  falling->playerShouldRun = true;
  falling->animator = root->AddComponent<Animator>(RockController());
  falling->hitLocationSprite = GroundMarker(&root->transform(), 0.9f);
  falling->hitParticle = obstacle_effects::Debris(&root->transform(), {0, 0.2f, 0}, kStone, 18);
  obstacle_effects::DustBurst(&falling->hitParticle->transform(), Vector3::zero(), 0.6f, 16);
  return root;
}

// The root carries two boxes with different jobs: a solid one for the flames, handed to the
// component, and a trigger reaching from z = -3.1 to 0.3 that senses racers before they arrive.
GameObject* BuildFlameWall(Transform* parent) {
  GameObject* root = GameObject::Create("FlameWall", parent);
  const float width = kHalfTrack * 2;
  MeshBuilder strip;
  strip.Add(Mesh::Box({width, 0.1f, 0.7f}), {0, 0.05f, 0}, Quaternion::identity(), Vector3::one(),
            kDarkSteel);
  // Nine nozzles leave eight gaps, so dividing by 8 spreads them evenly from x = -2.65 to 2.65.
  for (int i = 0; i < 9; ++i)  // burner nozzles
    strip.Add(Mesh::Cylinder(0.12f, 0.12f, 8),
              {-width / 2 + 0.35f + i * (width - 0.7f) / 8, 0.14f, 0}, Quaternion::identity(),
              Vector3::one(), kSteel);
  Part("Burners", &root->transform(), strip.Build(), VertexColourMaterial());
  for (float side : {-1.f, 1.f}) {
    GameObject* pillar = Part("Pillar", &root->transform(), Mesh::Box({0.4f, 2.4f, 0.5f}),
                              HazardMaterial(), {side * (kHalfTrack + 0.25f), 1.2f, 0});
    // Heights are relative to the pillar's centre at 1.2. The stripes are 0.02 larger than the
    // pillar in width and depth, as faces in the same plane would flicker.
    for (float y : {-0.6f, 0.2f, 1.0f})
      Part("Stripe", &pillar->transform(), Mesh::Box({0.42f, 0.22f, 0.52f}), SubHazardMaterial(),
           {0, y, 0});
  }

  auto* flames = root->AddComponent<BoxCollider>();  // burns while the fire is on
  flames->SetCenter({0, 1.1f, 0});
  flames->SetSize({width, 2.2f, 0.5f});
  Zone(*root, {0, 1, -1.4f}, {width, 2, 3.4f});  // AI racers wait in front of it

  auto* wall = root->AddComponent<FlameWall>();
  wall->flameCollider = flames;
  wall->flameWall = obstacle_effects::Fire(&root->transform(), {0, 0.15f, 0}, width - 0.4f);
  return root;
}

// The root lies level with the walking surface: the solid slab reaches from y = 0 down to -0.6, so
// the tile joins the track without a step.
GameObject* BuildShatteringGround(Transform* parent) {
  GameObject* root = GameObject::Create("ShatteringGround", parent);
  const Vector3 size{kHalfTrack * 2, 0.6f, 3};
  KinematicBody(*root);  // the animated parts' contacts reach the root
  auto* slab = root->AddComponent<BoxCollider>();
  slab->SetCenter({0, -size.y / 2, 0});
  slab->SetSize(size);
  // Starts 0.05 above the surface and keeps 0.2 away from the edges, so the slab itself and a
  // racer just brushing the border stay outside it.
  Zone(*root, {0, 0.45f, 0}, {size.x - 0.4f, 0.8f, size.z - 0.4f});  // anything stepping on it
  // The base stops at -0.08, exactly the thickness of the plates that lie on it.
  Part("Base", &root->transform(), Mesh::Box({size.x, size.y - 0.08f, size.z}),
       Material::Create(kStoneDark), {0, -size.y / 2 - 0.04f, 0});

  // The cracked top: irregular plates with dark gaps between them.
  MeshBuilder plates;
  const int columns = 5, rows = 3;
  for (int c = 0; c < columns; ++c)
    for (int r = 0; r < rows; ++r) {
      float w = size.x / columns, d = size.z / rows;
      float x = -size.x / 2 + w * (c + 0.5f), z = -size.z / 2 + d * (r + 0.5f);
      // A fixed formula gives whole numbers from -2 to 2 that look irregular yet are the same in
      // every build. Column 1, row 2 gives 13 % 5 - 2 = 1, so that plate is turned by 0.6, 4 and
      // -0.5 degrees.
      float tilt = static_cast<float>((c * 7 + r * 3) % 5) - 2;
      plates.Add(Mesh::Box({w - 0.08f, 0.08f, d - 0.08f}), {x, -0.04f, z},
                 Quaternion::Euler(tilt * 0.6f, tilt * 4, -tilt * 0.5f), Vector3::one(),
                 (c + r) % 2 ? kStone : Color::Hex(0xb3b8bf));
    }
  // A part of its own, so the component can work on the cracked top through its transform without
  // touching the base or the warning edges.
  GameObject* top =
      Part("ShatteredTop", &root->transform(), plates.Build(), VertexColourMaterial());
  for (float side : {-1.f, 1.f})  // warning edges where the tile meets the track
    Part("Edge", &root->transform(), Mesh::Box({size.x, 0.03f, 0.12f}), SubHazardMaterial(),
         {0, 0.01f, side * (size.z / 2 - 0.06f)});

  auto* ground = root->AddComponent<ShatteringGround>();
  ground->shatteredTop = &top->transform();
  ground->crumbleEffect = obstacle_effects::Debris(&root->transform(), {0, 0.1f, 0}, kStone, 24);
  return root;
}

// The touch sphere reaches 0.25 beyond the shell and sits on the root, so the swelling of "Body"
// does not change when the bomb is touched.
GameObject* BuildBomb(Transform* parent) {
  GameObject* root = GameObject::Create("Bomb", parent);
  auto* touch = root->AddComponent<SphereCollider>();
  touch->SetTrigger(true);
  touch->SetRadius(0.75f);
  touch->SetCenter({0, 0.5f, 0});

  // The origin is the centre of the shell, so scaling makes the bomb grow evenly in all directions
  // instead of from the ground up.
  GameObject* body = GameObject::Create("Body", &root->transform());
  body->transform().SetLocalPosition({0, 0.5f, 0});
  MeshBuilder shell;
  shell.Add(Mesh::Sphere(0.5f, 14, 10), {}, Quaternion::identity(), Vector3::one(),
            Color::Hex(0x2b2f36));
  shell.Add(Mesh::Cylinder(0.17f, 0.18f, 10), {0, 0.52f, 0}, Quaternion::identity(), Vector3::one(),
            kSteel);
  shell.Add(Mesh::Cylinder(0.03f, 0.32f, 6), {0.05f, 0.72f, 0}, Quaternion::Euler(0, 0, -20),
            Vector3::one(), Color::Hex(0xd9b77a));  // the fuse
  Part("Shell", &body->transform(), shell.Build(), VertexColourMaterial());
  Part("Band", &body->transform(), Mesh::Cylinder(0.515f, 0.16f, 14), HazardMaterial());
  // Placed at the tip of the tilted fuse, near (0.10, 0.87), and attached to the body so that it
  // moves along with the swelling.
  ParticleSystem* sparks = obstacle_effects::Sparks(&body->transform(), {0.1f, 0.88f, 0});
  // The inner call runs first, so the Bomb exists by the time FuseLook receives its pointer.
  root->AddComponent<FuseLook>(root->AddComponent<Bomb>(), &body->transform(), sparks);
  return root;
}

// Nothing here starts the debris by hand; it plays on waking, which suits an object that is
// fetched from the pool and switched on.
GameObject* BuildBombExplosion(Transform* parent) {
  GameObject* root = GameObject::Create("BombExplosion", parent);
  obstacle_effects::Blast(*root);
  ParticleSystem* debris =
      obstacle_effects::Debris(&root->transform(), {0, 0.3f, 0}, Color::Hex(0x3b3f46), 16);
  debris->playOnAwake = true;
  auto* zone = root->AddComponent<SphereCollider>();
  zone->SetTrigger(true);
  // As the centre is 0.8 up, the sphere covers a circle of about 1.61 at ground level, a little
  // less than its radius.
  zone->SetRadius(1.8f);
  zone->SetCenter({0, 0.8f, 0});
  auto* blast = root->AddComponent<BombBlast>();
  blast->blastZone = zone;
  return root;
}

}  // namespace sprint::timed_models
