/*
 * Steps an engine at 60 frames a second and checks what particle systems and trails hold after a
 * known number of frames. A particle test takes an inactive system from the fixture, sets its
 * fields, then activates its object, which starts play. The trail test moves an object by hand
 * between steps and reads back the points left behind it.
 */
#include <gtest/gtest.h>

#include "TestEngine.h"
#include "platform/Time.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/particles/TrailRenderer.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace sprint {
namespace {

struct HitRecorder : Behaviour {
  std::vector<std::string> hits;
  void OnParticleCollision(GameObject& other) override { hits.push_back(other.name()); }
};

class ParticleSystemTest : public ::testing::Test {
 protected:
  Engine engine{test::QuietConfig()};

  ParticleSystem* MakeSystem(Vector3 position = {}) {
    auto* go = GameObject::Create("Effect");
    go->transform().SetPosition(position);
    go->SetActive(false);  // fields first, then it plays on activation
    auto* ps = go->AddComponent<ParticleSystem>();
    // With the steady rate off, only the bursts a test adds emit, so particles can be counted
    // exactly.
    ps->rateOverTime = 0;
    return ps;
  }
};

TEST_F(ParticleSystemTest, OneShotBurstLivesItsLifetimeThenStops) {
  ParticleSystem* ps = MakeSystem();
  ps->looping = false;
  ps->duration = 0.2f;
  ps->startLifetime = 0.5f;
  // After 1 + 12 frames the clock is near 0.22 s: both bursts are out and 12 + 3 = 15 particles
  // live. After 30 more it is near 0.72 s, past the 0.1 + 0.5 s at which the second burst dies.
  ps->bursts = {{0, 12}, {0.1f, 3}};
  ps->gameObject().SetActive(true);

  engine.Step();
  EXPECT_EQ(ps->particleCount(), 12);
  engine.RunFrames(12);  // past the 0.2 s cycle
  EXPECT_EQ(ps->particleCount(), 15);
  EXPECT_FALSE(ps->isEmitting());
  EXPECT_TRUE(ps->isPlaying());
  engine.RunFrames(30);
  EXPECT_EQ(ps->particleCount(), 0);
  EXPECT_FALSE(ps->isPlaying());
  ps->Play();
  engine.Step();
  EXPECT_EQ(ps->particleCount(), 12);
}

TEST_F(ParticleSystemTest, RateStopFadeClearAndPausedTime) {
  ParticleSystem* ps = MakeSystem();
  ps->rateOverTime = 60;
  ps->startLifetime = 0.5f;
  ps->startSize = 2;
  ps->endSizeMultiplier = 0;
  ps->fadeOut = true;
  ps->gameObject().SetActive(true);
  engine.RunFrames(20);
  EXPECT_EQ(ps->particleCount(), 20);
  const Particle& oldest = ps->particles().front();
  EXPECT_LT(ps->SizeOf(oldest), 2.f);
  EXPECT_LT(ps->ColorOf(oldest).a, 1.f);

  Time::SetTimeScale(0);
  // Sixty frames would be a full second, twice the lifetime, so a count still at 20 shows that
  // ageing and emission both follow scaled time.
  engine.RunFrames(60);
  EXPECT_EQ(ps->particleCount(), 20);
  Time::SetTimeScale(1);

  ps->Stop();
  // Unlike a cycle that runs out, Stop ends isPlaying at once, even with particles still in the
  // air.
  EXPECT_FALSE(ps->isPlaying());
  engine.RunFrames(10);
  EXPECT_GT(ps->particleCount(), 0);  // fading out
  engine.RunFrames(30);
  EXPECT_EQ(ps->particleCount(), 0);

  ps->Play();
  engine.RunFrames(10);
  ps->Stop(true);
  EXPECT_EQ(ps->particleCount(), 0);
}

TEST_F(ParticleSystemTest, ShapesEmitAlongLocalForwardAndGravityPulls) {
  ParticleSystem* ps = MakeSystem({0, 10, 0});
  ps->gameObject().transform().SetEulerAngles({-90, 0, 0});  // aim up
  ps->simulationSpace = ParticleSpace::World;
  ps->startSpeed = MinMaxFloat(4, 6);
  ps->coneAngle = 10;
  ps->startLifetime = 5;
  ps->bursts = {{0, 50}};
  ps->gameObject().SetActive(true);
  engine.Step();
  // At the cone's edge the slowest particle rises at 4 * cos(10 degrees) = 3.94, and the fastest
  // drifts sideways at 6 * sin(10 degrees) = 1.04.
  for (const Particle& p : ps->particles()) {
    EXPECT_GT(p.velocity.y, 3.9f);
    EXPECT_LT(std::abs(p.velocity.x), 1.1f);
  }

  ParticleSystem* falling = MakeSystem();
  falling->shape = ParticleShape::Sphere;
  falling->startSpeed = 0;
  falling->gravityModifier = 1;
  falling->startLifetime = 5;
  falling->bursts = {{0, 5}};
  falling->gameObject().SetActive(true);
  engine.RunFrames(60);
  // A second of free fall is about 4.9 units; the bound of 4 leaves room for where in the sphere a
  // particle started.
  for (const Particle& p : falling->particles()) EXPECT_LT(p.position.y, -4.f);
}

TEST_F(ParticleSystemTest, CollisionHitsABoxAndCallsBackWithItsObject) {
  auto* wall = GameObject::Create("Wall");
  wall->SetLayer(3);
  wall->transform().SetPosition({0, 0, 5});
  wall->AddComponent<BoxCollider>()->SetSize({4, 4, 1});
  engine.Step();  // the world takes the new collider in

  ParticleSystem* ps = MakeSystem();
  auto* recorder = ps->gameObject().AddComponent<HitRecorder>();
  ps->collision = true;
  ps->collisionMask = LayerMask::GetMask(3);
  ps->bounce = 0;
  // The wall's near face is at z = 4.5, about 14 frames away at this speed; with nothing in the
  // way, 30 frames would carry the particles to about z = 10.
  ps->startSpeed = 20;
  ps->coneAngle = 0;
  ps->radius = 0.1f;
  ps->startLifetime = 2;
  ps->bursts = {{0, 5}};
  ps->gameObject().SetActive(true);
  engine.RunFrames(30);
  ASSERT_FALSE(recorder->hits.empty());
  EXPECT_EQ(recorder->hits.front(), "Wall");
  // One call per object hit per step, however many particles hit it.
  EXPECT_LE(recorder->hits.size(), 2u);
  for (const Particle& p : ps->particles()) EXPECT_LT(ps->WorldPosition(p).z, 4.6f);

  // A mask without the wall's layer lets the particles through.
  ParticleSystem* blind = MakeSystem();
  auto* blindRecorder = blind->gameObject().AddComponent<HitRecorder>();
  blind->collision = true;
  blind->collisionMask = LayerMask::GetMask(4);
  blind->startSpeed = 20;
  blind->coneAngle = 0;
  blind->bursts = {{0, 5}};
  blind->gameObject().SetActive(true);
  engine.RunFrames(30);
  EXPECT_TRUE(blindRecorder->hits.empty());
}

TEST(TrailRendererTest, KeepsRecentPointsSpacedByMinDistance) {
  Engine engine{test::QuietConfig()};
  auto* go = GameObject::Create("Runner");
  auto* trail = go->AddComponent<TrailRenderer>();
  trail->time = 0.5f;
  trail->minVertexDistance = 0.5f;
  for (int i = 0; i < 30; ++i) {  // 0.1 per frame along z
    go->transform().SetPosition({0, 0, 0.1f * i});
    engine.Step();
  }
  auto points = trail->Positions();
  // Half a second of points, 0.5 apart: about six, and the head at the object.
  EXPECT_GE(points.size(), 5u);
  EXPECT_LE(points.size(), 8u);
  EXPECT_EQ(points.back(), go->transform().position());
  // The last pair is left out: the head follows the object and may be closer than the minimum to
  // the point before it.
  for (size_t i = 1; i + 1 < points.size(); ++i)
    EXPECT_GE(Vector3::Distance(points[i], points[i - 1]), 0.5f - 1e-4f);
  EXPECT_LT(trail->WidthAt(0), trail->WidthAt(static_cast<int>(points.size()) - 1));

  trail->emitting = false;
  // 40 frames is 0.67 s, longer than the trail's 0.5 s, so the old points expire even while no new
  // ones are added.
  engine.RunFrames(40);
  EXPECT_EQ(trail->positionCount(), 0);
  trail->emitting = true;
  engine.Step();
  trail->Clear();
  EXPECT_EQ(trail->positionCount(), 0);
}

}  // namespace
}  // namespace sprint
