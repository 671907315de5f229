// The contact obstacles as the game builds them (the catalog's builders): their motion over a
// few seconds, a knock-out of a live racer with the push of each class, the blades' pause while
// the watcher looks, the boxing glove's direction and the sand figure's burst.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "content/obstacles/ObstacleAssets.h"
#include "content/obstacles/ObstacleClasses.h"
#include "level/CourseMaterials.h"
#include "obstacles/ContactHazards.h"
#include "obstacles/MotionHazards.h"
#include "obstacles/ObstacleCatalog.h"
#include "obstacles/Rotators.h"
#include "obstacles/SandFigure.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/scene/Pool.h"
#include "platform/scene/Templates.h"
#include "racers/RacerFixture.h"

namespace sprint::test {
namespace {

// A part of an obstacle by its path of child names, "Rotor/Arm0/Blade".
Transform* Part(GameObject* root, const std::string& path) {
  Transform* t = &root->transform();
  size_t from = 0;
  while (t) {
    size_t slash = path.find('/', from);
    t = t->Find(path.substr(from, slash == std::string::npos ? std::string::npos : slash - from));
    if (slash == std::string::npos) break;
    from = slash + 1;
  }
  return t;
}

class ContactObstaclesTest : public RacerTest {
 protected:
  GameObject* Build(const std::string& name, Vector3 at = {0, 0, 10}, float yaw = 0,
                    Transform* parent = nullptr) {
    const ObstacleClass* cls = GameObstacleCatalog().Find(name);
    EXPECT_NE(cls, nullptr) << name;
    // Placed before its components wake, as a section places it.
    engine.BeginConstruction();
    GameObject* root = cls->build(parent);
    root->transform().SetPosition(at);
    root->transform().SetEulerAngles({0, yaw, 0});
    engine.EndConstruction();
    return root;
  }
};

// ---- motion ----

struct MotionCase {
  const char* name;
  const char* part;
  int axis;               // 0 x, 1 y, 2 z of the part's world position
  float below, above;     // over one cycle it goes below the first and above the second
  float lowest, highest;  // and never leaves this range
};

TEST_F(ContactObstaclesTest, EachMovesThroughItsWholePathWithinACycle) {
  const MotionCase cases[] = {
      {"PipeCube", "Cube", 1, -0.5f, 0.6f, -1.2f, 1.0f},           // out of the pipe and back
      {"WreckingBall", "Arm/Ball", 0, -3.5f, 3.5f, -4.5f, 4.5f},   // beyond both edges
      {"FlyingPyramide", "Pyramid", 0, -1.9f, 1.9f, -2.2f, 2.2f},  // across the track
      {"FlyingPyramide", "Pyramid", 1, 1.1f, 2.6f, 0.9f, 2.9f},    // low in the middle
      {"MovingCube", "Cube", 0, -2.4f, 2.4f, -2.6f, 2.6f},         // beyond both outer lanes
      {"WalkingCube", "Cube", 0, -2.1f, 2.1f, -2.3f, 2.3f},        // four tips each way
      {"WalkingCube", "Cube", 1, 0.6f, 0.72f, 0.54f, 0.8f},        // never into the track
      {"BoxingGlove", "Glove/Fist", 0, -0.3f, 2.5f, -0.8f, 2.7f},  // punches in from the edge
      {"RotatingSphere", "Rotor/SphereLeft", 2, 7.0f, 13.0f, 6.7f, 13.3f},  // round the centre
  };
  for (const MotionCase& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " axis " + std::to_string(c.axis));
    GameObject* root = Build(c.name, {0, 0, 10});
    Transform* part = Part(root, c.part);
    ASSERT_NE(part, nullptr);
    float lo = 1e9f, hi = -1e9f;
    for (int frame = 0; frame < 6 * 60; ++frame) {
      engine.Step();
      Vector3 p = part->position();
      float v = c.axis == 0 ? p.x : c.axis == 1 ? p.y : p.z;
      lo = std::min(lo, v);
      hi = std::max(hi, v);
    }
    EXPECT_LT(lo, c.below);
    EXPECT_GT(hi, c.above);
    EXPECT_GE(lo, c.lowest);
    EXPECT_LE(hi, c.highest);
    engine.Destroy(root);
  }
}

TEST_F(ContactObstaclesTest, StartingPhaseSetsIdenticalObstaclesOutOfStep) {
  GameObject* first = Build("PipeCube", {-1.5f, 0, 10});
  GameObject* second = Build("PipeCube", {1.5f, 0, 10});
  second->GetComponent<PipeCube>()->startingTime = 0.5f;
  engine.RunFrames(15);  // one still in its pipe, the other up
  EXPECT_GT(std::abs(Part(first, "Cube")->position().y - Part(second, "Cube")->position().y), 1);
}

TEST_F(ContactObstaclesTest, MovingCubeThatMayBeReversedPlaysTheMirroredSlide) {
  GameObject* plain = Build("MovingCube", {0, 0, 10});
  GameObject* reversed = Build("MovingCube", {0, 0, 20});
  auto* cube = reversed->GetComponent<MovingCube>();
  cube->canBeReversed = true;  // even in a section that is not mirrored
  engine.Step();
  EXPECT_EQ(cube->animator->GetCurrentStateName(), "ReverseMove");
  EXPECT_EQ(plain->GetComponent<MovingCube>()->animator->GetCurrentStateName(), "Move");
  EXPECT_LT(Part(plain, "Cube")->position().x, -2);
  EXPECT_GT(Part(reversed, "Cube")->position().x, 2);
}

TEST_F(ContactObstaclesTest, WalkingCubePacesItsWalkByItsAnimatorSpeed) {
  GameObject* root = Build("WalkingCube");
  auto* cube = root->GetComponent<WalkingCube>();
  cube->animatorSpeed = 2;
  engine.Step();
  EXPECT_FLOAT_EQ(cube->animator->GetFloat("Speed"), 2);
  EXPECT_TRUE(cube->animator->IsInState("Walk"));
  float start = cube->animator->GetCurrentNormalizedTime();
  engine.RunFrames(60);
  EXPECT_NEAR(cube->animator->GetCurrentNormalizedTime() - start,
              2.f / cube->animator->controller()->layers()[0].states[0].length(), 0.02f);
}

// The gate's turn about its own x axis, read from where its lower paddle points.
float GateAngle(GameObject* root) {
  Vector3 down = root->transform().rotation() * Vector3(0, -1, 0);
  return std::atan2(-down.z, -down.y) * 180 / 3.14159265f;
}

TEST_F(ContactObstaclesTest, SeaGateTurnsAFixedStepEveryFrame) {
  GameObject* gate = Build("SeaGate");
  auto* hazard = gate->GetComponent<SeaGate>();
  hazard->rotateSpeed = 1;
  hazard->startingT = 10;  // ten frames' worth at the start
  engine.Step();
  EXPECT_NEAR(std::abs(GateAngle(gate)), 11, 0.05f);
  engine.RunFrames(20);  // 60 frames a second: 20 degrees in a third of a second
  EXPECT_NEAR(std::abs(GateAngle(gate)), 31, 0.05f);
  for (int i = 0; i < 10; ++i) engine.Step(1.0 / 30);  // 30 frames a second: half as fast
  EXPECT_NEAR(std::abs(GateAngle(gate)), 41, 0.05f);
}

TEST_F(ContactObstaclesTest, AutoRotateStartsAtItsPhaseAndTurnsAboutItsAxis) {
  GameObject* wheel = GameObject::Create("Wheel");
  auto* turn = wheel->AddComponent<AutoRotate>();
  turn->rotateSpeed = 90;
  turn->startingT = 0.5f;
  turn->isForward = true;
  engine.Step();
  float first = wheel->transform().eulerAngles().z;
  engine.RunFrames(30);
  EXPECT_NEAR(first, 360 - 45 - 1.5f, 0.1f);  // -z: the phase and one frame
  EXPECT_NEAR(wheel->transform().eulerAngles().z, first - 45, 0.1f);
  EXPECT_NEAR(wheel->transform().eulerAngles().y, 0, 1e-3f);
}

TEST_F(ContactObstaclesTest, BladesStopWhileTheWatcherLooksAndRestartASecondAfter) {
  GameObject* root = Build("Helice");
  auto* rotor = Part(root, "Rotor")->gameObject().GetComponent<HeliceRotate>();
  rotor->rotateSpeed = 60;
  engine.Step();
  auto yaw = [&] { return rotor->transform().localEulerAngles().y; };
  float before = yaw();
  engine.RunFrames(30);
  EXPECT_NEAR(yaw() - before, 30, 0.1f);

  bus->QueueEvent(CounterIsTurningEvent(true));
  engine.Step();
  before = yaw();
  engine.RunFrames(60);
  EXPECT_FLOAT_EQ(yaw(), before);
  bus->QueueEvent(CounterIsTurningEvent(false));
  engine.RunFrames(55);
  EXPECT_FALSE(rotor->canRotate);
  // The watcher looks again within the second: the restart already on its way still comes.
  bus->QueueEvent(CounterIsTurningEvent(true));
  engine.Step();
  EXPECT_FALSE(rotor->canRotate);
  engine.RunFrames(10);
  EXPECT_TRUE(rotor->canRotate);
}

TEST_F(ContactObstaclesTest, BoxingGlovePunchesAwayFromItsParentsTurn) {
  struct {
    float parentYaw;
    float expectedX;
  } cases[] = {{0, 500}, {0.01f, -500}, {180, -500}};
  for (auto c : cases) {
    SCOPED_TRACE(c.parentYaw);
    GameObject* root = Build("BoxingGlove", {-3, 0, 10}, c.parentYaw);
    auto* glove = root->GetComponentInChildren<BoxingGlove>();
    EXPECT_EQ(glove->direction, Vector3(c.expectedX, 0, 0));
    engine.Destroy(root);
    engine.Step();
  }
}

// ---- knock-outs ----

struct HitCase {
  const char* name;
  Vector3 obstacle;
  float yaw;
  Vector3 racer;   // where a racer stands waiting to be hit
  int pushAxis;    // the axis the push acts along
  float pushSign;  // +1 or -1; 0: either way
};

TEST_F(ContactObstaclesTest, EachKnocksOutALiveRacerAndPushesIt) {
  const HitCase cases[] = {
      {"PipeCube", {0, 0, 10}, 0, {0.4f, 0, 10}, 0, 1},      // away from the pipe's axis
      {"WreckingBall", {0, 0, 10}, 0, {1.5f, 0, 10}, 0, 1},  // thrown out to the side
      {"FlyingPyramide", {0, 0, 10}, 0, {0, 0, 10}, 0, 0},
      {"SeaGate", {0, 0, 10}, 0, {0, 0, 9}, 2, 0},      // along the course
      {"MovingCube", {0, 0, 10}, 0, {0, 0, 10}, 0, 0},  // along its slide
      {"WalkingCube", {0, 0, 10}, 0, {0, 0, 10}, 0, 0},
      {"RotatingSphere", {0, 0, 10}, 0, {0, 0, 6.8f}, 0, 0},  // along the sphere's round
      {"BoxingGlove", {-3, 0, 10}, 0, {-1.2f, 0, 10}, 0, 1},
      {"BoxingGlove", {3, 0, 10}, 180, {1.2f, 0, 10}, 0, -1},
      {"Helice", {0, 0, 10}, 0, {-1.7f, 0, 8.5f}, 2, 0},  // along the blade's sweep
  };
  for (const HitCase& c : cases) {
    SCOPED_TRACE(c.name);
    GameObject* root = Build(c.name, c.obstacle, c.yaw);
    auto* racer = MakeRacer<PlayerController>(0, c.racer);
    StartRace();
    recorder->lost.clear();
    int frame = 0;
    while (!racer->HasLost() && frame++ < 6 * 60) engine.Step();
    ASSERT_TRUE(racer->HasLost());
    engine.RunFrames(2);  // the push acts over the next physics step
    Vector3 v = racer->GetComponent<Rigidbody>()->velocity();
    float along = c.pushAxis == 0 ? v.x : c.pushAxis == 1 ? v.y : v.z;
    if (c.pushSign != 0)
      EXPECT_GT(along * c.pushSign, 1);
    else
      EXPECT_GT(std::abs(along), 0.5f);
    ASSERT_EQ(recorder->lost.size(), 1u);
    EXPECT_FALSE(recorder->lost[0].isByCounter);
    engine.Destroy(root);
    engine.Destroy(&racer->gameObject());
    engine.Step();
  }
}

TEST_F(ContactObstaclesTest, RespawnProtectionKeepsARacerInTheRace) {
  Build("PipeCube");
  auto* racer = MakeRacer<PlayerController>(0, {0.4f, 0, 10});
  StartRace();
  racer->isCurrentlyInvincible = true;  // just back from a knock-out
  engine.RunFrames(4 * 60);
  EXPECT_FALSE(racer->HasLost());
  EXPECT_TRUE(recorder->lost.empty());
}

TEST_F(ContactObstaclesTest, AStoppedBladeStillKnocksOutWithoutAPush) {
  GameObject* root = Build("Helice");
  auto* racer = MakeRacer<PlayerController>(0, {0, 0, 0});
  StartRace();
  bus->QueueEvent(CounterIsTurningEvent(true));
  engine.RunFrames(3);
  // The racer walks into a still blade.
  Transform* blade = Part(root, "Rotor/Arm0/Blade");
  Vector3 at = blade->position();
  racer->transform().SetPosition({at.x, 0, at.z - 0.3f});
  engine.RunFrames(3);
  EXPECT_TRUE(racer->HasLost());
  Vector3 v = racer->GetComponent<Rigidbody>()->velocity();
  EXPECT_NEAR(v.x, 0, 0.2f);
  EXPECT_NEAR(v.z, 0, 0.2f);
}

TEST_F(ContactObstaclesTest, SandFigureBurstsInTheSandColourAndLeavesTheRacerAlone) {
  RegisterObstacleTemplates(engine.templates());
  GameObject::Create("Pool")->AddComponent<Pool>(ObstaclePoolItems());
  CourseMaterials::Ground()->SetColor(Color::Hex(0xc08040));  // the course's palette
  GameObject* figure = Build("SandFigure");
  auto* racer = MakeRacer<PlayerController>(0, {0, 0, 7});
  StartRace();
  racer->transform().SetPosition({0, 0, 9.3f});  // runs into it
  engine.RunFrames(3);
  EXPECT_FALSE(figure->activeSelf());
  EXPECT_FALSE(racer->HasLost());
  GameObject* burst = nullptr;
  for (auto& object : engine.objects())
    if (object->name() == "SandHit" && object->activeSelf()) burst = object.get();
  ASSERT_NE(burst, nullptr);
  EXPECT_NEAR(burst->transform().position().z, 10, 1e-4f);
  for (ParticleSystem* fx : burst->GetComponentsInChildren<ParticleSystem>()) {
    EXPECT_EQ(fx->startColor, Color::Hex(0xc08040));
    EXPECT_TRUE(fx->isPlaying());
  }
  // It stays gone: it was switched off, not destroyed, and nothing brings it back.
  engine.RunFrames(3 * 60);
  EXPECT_FALSE(figure->activeSelf());
  EXPECT_FALSE(burst->activeSelf());  // handed back to the pool once the sand has settled
}

}  // namespace
}  // namespace sprint::test
