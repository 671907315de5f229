// The water, wind and pad obstacles as the game builds them: the water gun's bursts and its
// warnings to AI racers inside, a spray's drop knocking out a racer once and only one that can
// move, the wind's cycle, and the jump pad's launch and event.
#include <gtest/gtest.h>

#include "content/obstacles/ObstacleClasses.h"
#include "obstacles/ObstacleCatalog.h"
#include "obstacles/VoidChecker.h"
#include "obstacles/ZoneHazards.h"
#include "platform/particles/ParticleSystem.h"
#include "racers/RacerFixture.h"

namespace sprint::test {
namespace {

class JumpRecorder : public Behaviour {
 public:
  std::vector<PlayerJumpingEvent> jumps;
  void Start() override { EventManager::Instance()->AddListener(this, &JumpRecorder::OnJump); }
  void OnJump(const PlayerJumpingEvent& e) { jumps.push_back(e); }
};

class ZoneObstaclesTest : public RacerTest {
 protected:
  GameObject* Build(const std::string& name, Vector3 at = {0, 0, 10}) {
    engine.BeginConstruction();
    GameObject* root = GameObstacleCatalog().Find(name)->build(nullptr);
    root->transform().SetPosition(at);
    engine.EndConstruction();
    return root;
  }
};

TEST_F(ZoneObstaclesTest, WaterGunBurstsOnItsScheduleAndHoldsAiRacersInsideWhileItSprays) {
  GameObject* root = Build("WaterGun", {-3, 0, 10});
  auto* gun = root->GetComponentInChildren<WaterGun>();
  gun->timeUsingWater = 1;
  gun->timeWithoutWater = 2;
  auto* ai = MakeRacer<AIController>(1, {0, 0, 4});
  StartRace();
  ai->usingAI = false;  // it stays where it is put
  // Into the gun's zone while it sprays, beside the jet itself.
  ai->transform().SetPosition({0, 0, 10.75f});
  engine.RunFrames(2);
  ASSERT_EQ(gun->charactersInHazard.size(), 1u);
  EXPECT_TRUE(gun->waterParticleSystem->isPlaying());
  EXPECT_TRUE(gun->playerShouldStop);
  EXPECT_EQ(ai->hazardsToStopFrom.size(), 1u);
  RunSeconds(1.05f);  // the burst has ended; the water is still in the air
  EXPECT_FALSE(gun->waterParticleSystem->isEmitting());
  EXPECT_FALSE(gun->playerShouldStop);
  EXPECT_EQ(ai->hazardsToStopFrom.size(), 1u);
  RunSeconds(1);  // one second after the burst: the racer may go
  EXPECT_TRUE(ai->hazardsToStopFrom.empty());
  RunSeconds(2);  // the next burst, 1 + 1 + 2 s after the first
  EXPECT_TRUE(gun->waterParticleSystem->isEmitting());
  EXPECT_EQ(ai->hazardsToStopFrom.size(), 1u);
}

TEST_F(ZoneObstaclesTest, WaterGunWarnsAnAiRacerThatCameInDuringTheRestWhenTheNextBurstStarts) {
  GameObject* root = Build("WaterGun", {-3, 0, 10});
  auto* gun = root->GetComponentInChildren<WaterGun>();
  gun->timeUsingWater = 1;
  gun->timeWithoutWater = 2;
  auto* ai = MakeRacer<AIController>(1, {0, 0, 4});
  StartRace();
  ai->usingAI = false;
  RunSeconds(2.2f);  // the burst and the water in the air are over: nothing to warn of
  ASSERT_FALSE(gun->playerShouldStop);
  ai->transform().SetPosition({0, 0, 10.75f});
  engine.RunFrames(2);
  EXPECT_TRUE(ai->hazardsToStopFrom.empty()) << "no warning while the gun rests";
  RunSeconds(1.9f);  // the next burst, 4 s after the first, finds the racer in its zone
  ASSERT_TRUE(gun->playerShouldStop);
  EXPECT_EQ(ai->hazardsToStopFrom.size(), 1u);
  RunSeconds(2.1f);
  EXPECT_TRUE(ai->hazardsToStopFrom.empty()) << "and it may go a second after the burst";
}

TEST_F(ZoneObstaclesTest, ASprayKnocksOutALiveRacerItHitsOnce) {
  for (const char* name : {"WaterGun", "VerticalWaterGun", "BubbleMachine"}) {
    SCOPED_TRACE(name);
    bool edge = std::string(name) != "VerticalWaterGun";
    GameObject* root = Build(name, {edge ? -3.f : 0.f, 0, 10});
    auto* racer = MakeRacer<PlayerController>(0, {edge ? 0.f : 0.f, 0, 10});
    StartRace();
    recorder->lost.clear();
    int frame = 0;
    while (!racer->HasLost() && frame++ < 5 * 60) engine.Step();
    EXPECT_TRUE(racer->HasLost());
    engine.RunFrames(30);  // more drops land on the knocked-out racer
    EXPECT_EQ(recorder->lost.size(), 1u);
    engine.Destroy(root);
    engine.Destroy(&racer->gameObject());
    engine.Step();
  }
}

TEST_F(ZoneObstaclesTest, SprayHitsLeaveRacersThatCannotMoveAlone) {
  GameObject* root = Build("VerticalWaterGun");
  auto* spray = root->GetComponentInChildren<VerticalWaterGun>();
  auto* racer = MakeRacer<PlayerController>(0, {0, 0, 0});
  engine.Step();  // not started yet: cannot move
  racer->gameObject().SetTag("Player");
  spray->OnParticleCollision(racer->gameObject());
  EXPECT_FALSE(racer->HasLost());
  StartRace();
  racer->hasWon = true;
  racer->canMove = false;  // finished
  spray->OnParticleCollision(racer->gameObject());
  EXPECT_FALSE(racer->HasLost());
}

TEST_F(ZoneObstaclesTest, WindAlternatesCalmAndStrongGustsAndLeavesRacersAlone) {
  GameObject* root = Build("WindyZone");
  auto* wind = root->GetComponent<WindyZone>();
  wind->calmWindTime = 2;
  wind->strongWindTime = 1;
  wind->playerShouldStop = true;  // even so, the wind tells AI racers nothing
  auto* ai = MakeRacer<AIController>(1, {0, 0, 10});
  StartRace();
  EXPECT_FALSE(wind->isStrongWind);
  EXPECT_TRUE(wind->calmWindParticle->isPlaying());
  EXPECT_TRUE(ai->hazardsToStopFrom.empty());
  RunSeconds(2.5f);  // strong gust blowing, calm still on for 1 s
  EXPECT_TRUE(wind->strongWindParticle->isPlaying());
  EXPECT_FALSE(wind->isStrongWind);
  RunSeconds(0.6f);
  EXPECT_TRUE(wind->isStrongWind);
  EXPECT_TRUE(wind->calmWindParticle->isPlaying());  // restarted
  RunSeconds(1.1f);                                  // calm again
  EXPECT_FALSE(wind->isStrongWind);
  EXPECT_FALSE(wind->strongWindParticle->isEmitting());
  EXPECT_FALSE(ai->HasLost());
}

TEST_F(ZoneObstaclesTest, JumpPadLaunchesAStandingRacerItsDistanceWithOneJumpEvent) {
  auto* jumps = GameObject::Create("Jumps")->AddComponent<JumpRecorder>();
  GameObject* pad = Build("Jumper", {0, 0, 10});
  pad->GetComponent<Jumper>()->distance = 5;
  auto* racer = MakeRacer<PlayerController>(0, {0, 0, 8});
  StartRace();
  racer->transform().SetPosition({0, 0, 10});  // steps onto the pad
  float highest = 0;
  for (int frame = 0; frame < 90; ++frame) {
    engine.Step();
    highest = std::max(highest, racer->transform().position().y);
  }
  EXPECT_NEAR(racer->transform().position().z, 15, 0.3f);
  EXPECT_GT(highest, Character::kFlyingHeight);  // it clears what the pad is meant to clear
  ASSERT_EQ(jumps->jumps.size(), 1u);
  EXPECT_EQ(jumps->jumps[0].playerId, 0);
  EXPECT_EQ(jumps->jumps[0].jumperPosition, Vector3(0, 0, 10));

  // Touching the pad again in mid-jump launches again, without a second event.
  racer->JumperJump(5);
  ASSERT_TRUE(racer->IsJumping());
  pad->GetComponent<Jumper>()->OnTriggerEnter(*racer->GetComponent<Collider>());
  engine.RunFrames(2);
  EXPECT_EQ(jumps->jumps.size(), 1u);
}

TEST_F(ZoneObstaclesTest, VoidZoneKnocksOutAFallingRacerButNotOneInItsProtection) {
  GameObject* voidZone = GameObject::Create("Void");
  voidZone->transform().SetPosition({0, -6, 10});
  auto* box = voidZone->AddComponent<BoxCollider>();
  box->SetTrigger(true);
  box->SetSize({40, 2, 40});
  voidZone->AddComponent<VoidChecker>();
  auto* racer = MakeRacer<PlayerController>(0, {2, 0, 10});
  auto* guarded = MakeRacer<PlayerController>(1, {-2, 0, 10});
  StartRace();
  guarded->isCurrentlyInvincible = true;
  for (Character* fallen : {static_cast<Character*>(racer), static_cast<Character*>(guarded)})
    fallen->transform().SetPosition(fallen->transform().position() + Vector3(0, -6, 0));
  engine.RunFrames(3);
  EXPECT_TRUE(racer->HasLost());
  EXPECT_FALSE(guarded->HasLost());
}

}  // namespace
}  // namespace sprint::test
