/*
 * Calls racers' collision, knock-out, push and launch methods directly, steps the engine, and
 * checks their flags, tag, body and position together with the events that a recorder collected.
 * Racers and colliders are built before StartRace(), and most of the racers have their AI switched
 * off so that only the tested call moves them. Recorded events are read after at least one engine
 * step. Times are counted from the knock-out or push under test, so the order of waits and calls
 * within a test matters. The last groups place cover and a void zone in the scene and let the
 * racers detect them as frames run.
 */
#include "racers/Character.h"

#include "RacerFixture.h"
#include "obstacles/VoidChecker.h"
#include "platform/scene/Pool.h"
#include "platform/scene/Templates.h"

namespace sprint {
namespace {

using test::RacerTest;

// An AI racer that never decides anything stands still: a clean subject for knock-outs.
AIController* StandStill(AIController* racer) {
  racer->usingAI = false;
  return racer;
}

// Both racers stand at x 0, so their positions give no sideways direction and the push falls back
// to plus x. The contact is reported by hand, which is why the pusher can stand 3 units further
// on. The recorded push carries id 1, the racer that received the trigger call, not id 2, which
// owns the collider.
TEST_F(RacerTest, SidePushKnocksOutAnAiRacerTowardPlusXAtEqualX) {
  auto* victim = MakeRacer<AIController>(1, {0, 0, 5});
  auto* pusher = StandStill(MakeRacer<AIController>(2, {0, 0, 8}));
  Collider* side = PushCollider(pusher, Character::kSidePushLayer);
  StartRace();
  victim->usingAI = false;

  victim->OnTriggerEnter(*side);
  EXPECT_TRUE(victim->HasLost());
  // The tag changes with the knock-out and goes back to "Player" at the respawn, so code that
  // looks racers up by tag has to expect both.
  EXPECT_EQ(victim->gameObject().tag(), "DeadPlayer");
  EXPECT_EQ(victim->GetComponent<Rigidbody>()->constraints(), 0);  // free to tumble
  engine.RunFrames(3);
  EXPECT_GT(victim->GetComponent<Rigidbody>()->velocity().x, 3.f);
  ASSERT_EQ(recorder->sidePushes.size(), 1u);
  EXPECT_EQ(recorder->sidePushes[0].playerPushingId, 1);
  ASSERT_EQ(recorder->lost.size(), 1u);
  EXPECT_FALSE(recorder->lost[0].isByCounter);  // counted as an obstacle knock-out
}

TEST_F(RacerTest, SidePushFromTheRightPushesLeftAndNeverKnocksOutThePlayer) {
  auto* player = MakeRacer<PlayerController>(0, {0, 0, 5});
  auto* victim = StandStill(MakeRacer<AIController>(1, {0, 0, 8}));
  auto* pusher = StandStill(MakeRacer<AIController>(2, {1, 0, 5}));
  Collider* side = PushCollider(pusher, Character::kSidePushLayer);
  StartRace();

  // The same kind of contact that knocks out an AI racer leaves the player in the race and still
  // able to move.
  player->OnTriggerEnter(*side);
  EXPECT_FALSE(player->HasLost());
  EXPECT_TRUE(player->IsAbleToMove());

  // The pusher moves level with the victim, at x 1 against x 0. The push points away from the
  // pusher, so the victim's velocity has to be negative in x.
  pusher->transform().SetPosition({1, 0, 8});
  victim->OnTriggerEnter(*side);
  engine.RunFrames(3);
  EXPECT_TRUE(victim->HasLost());
  EXPECT_LT(victim->GetComponent<Rigidbody>()->velocity().x, -3.f);
}

TEST_F(RacerTest, PushesInvolvingAFinishedOrKnockedOutRacerAreIgnored) {
  auto* victim = StandStill(MakeRacer<AIController>(1, {0, 0, 5}));
  auto* pusher = StandStill(MakeRacer<AIController>(2, {0, 0, 8}));
  Collider* side = PushCollider(pusher, Character::kSidePushLayer);
  Collider* ownSide = PushCollider(victim, Character::kSidePushLayer);
  StartRace();

  victim->OnTriggerEnter(*ownSide);  // its own collider
  EXPECT_FALSE(victim->HasLost());
  // Knocking out the pusher first is what makes the next contact harmless. With the pusher still
  // racing, the same layer and call knock the victim out, as in the first test.
  pusher->OnDying();
  victim->OnTriggerEnter(*side);  // the pusher is out
  EXPECT_FALSE(victim->HasLost());
}

// The push collider belongs to the racer in front, while the trigger call arrives at the one
// behind. The boost therefore goes to the collider's owner and not to the racer whose method runs.
TEST_F(RacerTest, BackPushBoostsTheRacerInFrontAndASecondPushRestartsIt) {
  auto* front = MakeRacer<PlayerController>(0, {0, 0, 10});
  auto* behind = StandStill(MakeRacer<AIController>(1, {0, 0, 9}));
  Collider* back = PushCollider(front, Character::kBackPushLayer);
  StartRace();
  engine.Step();
  ASSERT_EQ(front->speedMultiplier, 0.f);  // standing: the screen is not held

  behind->OnTriggerEnter(*back);  // runs into the one in front
  EXPECT_TRUE(front->isPushed);
  RunSeconds(1.0f);
  EXPECT_NEAR(front->transform().position().z, 10 + 7.f * 1.0f, 0.2f);  // max speed + 2
  EXPECT_TRUE(front->IsMoving());

  // The second push starts the boost time anew. It is still on 1.2 s later, 2.2 s after the first
  // push, and gone at 1.3 s. One boost thus lasts between 1.2 and 1.3 s, and without the restart
  // it would have ended during the next wait.
  behind->OnTriggerEnter(*back);  // restart at 1.0 s
  RunSeconds(1.2f);
  EXPECT_TRUE(front->isPushed);
  RunSeconds(0.1f);
  EXPECT_FALSE(front->isPushed);
  float stoppedZ = front->transform().position().z;
  RunSeconds(0.5f);
  EXPECT_NEAR(front->transform().position().z, stoppedZ, 0.01f);  // stands again
  // Only the first record is checked, and the number of records is left open.
  ASSERT_FALSE(recorder->backPushes.empty());
  EXPECT_EQ(recorder->backPushes[0].playerPushedId, 0);
}

// Both grace periods count from the knock-out, not from the respawn. At 1.05 s both guards hold,
// at 1.35 s an obstacle counts again but the watcher does not, and at 2.05 s the watcher counts
// too. Two racers are needed because the second knock-out of the first one starts its times again.
TEST_F(RacerTest, ObstacleKnockOutIsGuardedFor1point3AndTheWatcherFor2Seconds) {
  auto* hit = StandStill(MakeRacer<AIController>(1, {0, 0, 5}));
  auto* seen = StandStill(MakeRacer<AIController>(2, {1, 0, 5}));
  StartRace();

  hit->OnDying();
  seen->OnDying();
  hit->OnDying();  // a second obstacle in the same frame
  RunSeconds(1.05f);
  EXPECT_FALSE(hit->HasLost());  // back in the race
  EXPECT_TRUE(hit->IsInvincible());
  // A hit during the grace period takes nobody out but does give movement back. Without that, a
  // racer halted just before the call would stay in the race unable to move.
  hit->PreventMoving();
  hit->OnDying();
  EXPECT_FALSE(hit->HasLost());
  EXPECT_TRUE(hit->IsAbleToMove());
  seen->OnBeingSeen();
  EXPECT_FALSE(seen->HasLost());

  RunSeconds(0.3f);  // 1.35 s after the knock-out
  hit->OnDying();
  EXPECT_TRUE(hit->HasLost());
  seen->OnBeingSeen();  // still invisible to the watcher
  EXPECT_FALSE(seen->HasLost());
  EXPECT_FALSE(seen->IsMoving());

  RunSeconds(0.7f);  // 2.05 s
  seen->OnBeingSeen();
  EXPECT_TRUE(seen->HasLost());
  engine.Step();
  // The four are both racers at 0 s, the first again at 1.35 s and the second at 2.05 s. The
  // repeated call in the first frame and the calls during the grace periods add none. The last
  // entry is therefore the watcher's, which is the one marked as by counter.
  ASSERT_EQ(recorder->lost.size(), 4u);  // hit twice, seen twice; no doubles
  EXPECT_TRUE(recorder->lost[3].isByCounter);
  EXPECT_EQ(recorder->lost[3].playerId, 2);
}

TEST_F(RacerTest, RespawnAtStartXAndYAndCheckpointZFacingForward) {
  auto* racer = StandStill(MakeRacer<AIController>(1, {1.2f, 0, 3}));
  StartRace();
  // Only z comes from the checkpoint. The racer starts at (1.2, 0, 3), so with a checkpoint of 20
  // it has to return to (1.2, 0, 20).
  racer->ChangeRespawn(20);
  racer->PreventMoving();
  // The sideways force and the spin are applied before the knock-out, so that the body is well off
  // its start position and rotation when the respawn has to restore them.
  racer->AddForce({350, 0, 0}, true);
  racer->GetComponent<Rigidbody>()->SetAngularVelocity({0, 0, 8});
  racer->OnDying();
  racer->AddForce({0, 5000, 0}, false);  // a knocked-out racer ignores forces
  RunSeconds(0.5f);
  EXPECT_GT(racer->transform().position().x, 2.f);  // tumbled away

  while (racer->HasLost()) engine.Step();
  Vector3 p = racer->transform().position();
  EXPECT_NEAR(p.x, 1.2f, 0.01f);
  EXPECT_NEAR(p.y, 0, 0.05f);
  EXPECT_NEAR(p.z, 20, 0.01f);
  EXPECT_NEAR(Quaternion::Angle(racer->transform().rotation(), Quaternion::identity()), 0, 0.5f);
  EXPECT_EQ(racer->gameObject().tag(), "Player");
  // The knock-out cleared the constraints to let the body tumble. If the respawn did not set them
  // again, the racer would go on tumbling while it races.
  EXPECT_EQ(racer->GetComponent<Rigidbody>()->constraints(), Character::kRacingConstraints);
}

// Every racer, the player's included, comes back from a knock-out with its name tag (the
// leader's crown floats over it), whether the watcher or an obstacle took it out.
TEST_F(RacerTest, NameTagHidesWithTheKnockOutAndReturnsWithTheRespawn) {
  auto* player = MakeRacer<PlayerController>(0, {0, 0, 3});
  auto* ai = StandStill(MakeRacer<AIController>(1, {1.5f, 0, 3}));
  std::vector<Character*> racers = {player, ai};
  for (Character* racer : racers) {
    racer->nameText = GameObject::Create("Tag" + std::to_string(racer->GetPlayerId()));
    // The tags start hidden, so finding them active after StartRace() proves that the start of the
    // race shows them.
    racer->nameText->SetActive(false);
  }
  StartRace();
  for (Character* racer : racers) EXPECT_TRUE(racer->nameText->activeSelf());
  // The obstacle round comes first and the watcher round second on the same racers. The wait of
  // 2.1 s at the end of a round has to outlast the 2 s watcher grace, or the second knock-out
  // would be ignored and the tags would stay visible.
  for (bool byWatcher : {false, true}) {
    SCOPED_TRACE(byWatcher ? "seen" : "hit");
    for (Character* racer : racers) byWatcher ? racer->OnBeingSeen() : racer->OnDying();
    engine.Step();
    for (Character* racer : racers) EXPECT_FALSE(racer->nameText->activeSelf());
    RunSeconds(2.1f);  // respawned, and past the watcher's grace
    for (Character* racer : racers) {
      EXPECT_FALSE(racer->HasLost());
      EXPECT_TRUE(racer->nameText->activeSelf());
    }
  }
}

// Adds a pool of two smoke puffs to the racer scene. The template is registered before the pool
// that refers to it by name. The puffs are plain objects, so the number of active ones in the pool
// tells how many landings have shown one.
class LaunchTest : public RacerTest {
 protected:
  LaunchTest() {
    engine.templates().Register(
        "SmokePuff", [](Transform* parent) { return GameObject::Create("SmokePuff", parent); });
    pool = GameObject::Create("Pool")->AddComponent<Pool>(
        std::vector<ObjectPoolItem>{{"SmokePuff", 2, true}});
  }
  int PuffsShown() const {
    int shown = 0;
    for (auto& o : pool->pooledObjects) shown += o->activeSelf() ? 1 : 0;
    return shown;
  }
  Pool* pool = nullptr;
};

// The launch covers 4 units from z 10, so the glide ends at 14. The 90 frames are 1.5 s at 60
// frames a second, well past the jump duration of 0.8 s.
TEST_F(LaunchTest, LaunchAboveTheFlyingHeightTakesOffLandsOnceAndGlidesToItsDestination) {
  auto* racer = MakeRacer<PlayerController>(0, {0, 0, 10});
  racer->jumpDuration = 0.8f;
  StartRace();
  racer->JumperJump(4);
  EXPECT_TRUE(racer->IsJumping());
  bool tookOff = false;
  for (int frame = 0; frame < 90; ++frame) {
    engine.Step();
    // Flying is over again by the end of the loop, so the test has to remember whether it was seen
    // in some frame.
    tookOff = tookOff || racer->isFlying;
  }
  EXPECT_TRUE(tookOff);
  EXPECT_FALSE(racer->isFlying);
  EXPECT_TRUE(racer->isGrounded);
  EXPECT_FALSE(racer->IsJumping());
  EXPECT_NEAR(racer->transform().position().z, 14, 0.01f);
  EXPECT_EQ(PuffsShown(), 1);
}

// The forward glide does not depend on real flight. Heavy drag keeps the racer under the flying
// height, yet it still reaches z 14. Without a take-off there is no landing either, so no puff is
// shown.
TEST_F(LaunchTest, LaunchBelowTheFlyingHeightNeverTakesOffButStillGlides) {
  auto* racer = MakeRacer<PlayerController>(0, {0, 0, 10});
  racer->jumpDuration = 0.8f;
  racer->GetComponent<Rigidbody>()->SetDrag(40);  // the kick dies out under 0.6
  StartRace();
  racer->JumperJump(4);
  float highest = 0;
  for (int frame = 0; frame < 90; ++frame) {
    engine.Step();
    EXPECT_FALSE(racer->isFlying);
    highest = std::max(highest, racer->transform().position().y);
  }
  // The racer must still leave the ground a little, otherwise the test would pass with no launch
  // at all.
  EXPECT_GT(highest, 0.01f);
  EXPECT_LT(highest, Character::kFlyingHeight);
  EXPECT_NEAR(racer->transform().position().z, 14, 0.01f);
  EXPECT_EQ(PuffsShown(), 0);
}

TEST_F(RacerTest, FinishingStopsTheRacerOnceAndKnockedOutRacersCannotFinish) {
  auto* runner = MakeRacer<PlayerController>(0, {0, 0, 5});
  auto* out = StandStill(MakeRacer<AIController>(1, {1, 0, 5}));
  GameObject* finish = GameObject::Create("Finish");
  finish->SetTag("End");
  auto* line = finish->AddComponent<BoxCollider>();
  line->SetTrigger(true);
  StartRace();
  // The push sets the runner moving, so the later check that it stands shows that finishing
  // cancels a running boost.
  runner->BePushed();

  runner->OnTriggerEnter(*line);
  runner->OnTriggerEnter(*line);
  EXPECT_TRUE(runner->HasWon());
  EXPECT_FALSE(runner->IsAbleToMove());
  EXPECT_FALSE(runner->IsMoving());
  // The knock-out comes before the line is touched. A racer that is out and slides over the finish
  // must not be counted as a winner.
  out->OnDying();
  out->OnTriggerEnter(*line);
  EXPECT_FALSE(out->HasWon());
  engine.Step();
  ASSERT_EQ(recorder->won.size(), 1u);
  EXPECT_EQ(recorder->won[0].playerId, 0);
}

// The racer has to remove its own listeners when it is deactivated. The count of 1 is the
// recorder's, and the recorder does not listen for the turning event, so that count has to fall to
// 0.
TEST_F(RacerTest, DeactivatedRacerNoLongerHearsTheRace) {
  auto* racer = MakeRacer<AIController>(1, {0, 0, 5});
  engine.Step();
  racer->DeactivateCharacter();
  EXPECT_FALSE(racer->gameObject().activeSelf());
  EXPECT_EQ(bus->ListenerCount<GameStartedEvent>(), 1u);  // the recorder only
  EXPECT_EQ(bus->ListenerCount<CounterIsTurningEvent>(), 0u);
}

}  // namespace
}  // namespace sprint

namespace sprint {
namespace {

class HidingTest : public test::RacerTest {
 protected:
  HidingTest() : RacerTest("hiding") {}
  // The box is 2 high and centred on the given point, so cover placed at y 1 stands on the ground
  // and reaches up to y 2, across the height of racers placed at y 0.5.
  GameObject* Cover(Vector3 at) {
    GameObject* cover = GameObject::Create("Cover");
    cover->SetLayer(Character::kCoverLayer);
    cover->transform().SetPosition(at);
    cover->AddComponent<BoxCollider>()->SetSize({1, 2, 1});
    return cover;
  }
};

// Hiding is a stored result that is refreshed at intervals and not worked out on request. Cover 23
// units ahead hides the racer and cover 30 units ahead does not, but the move shows only after the
// next check, which comes within 0.55 s.
TEST_F(HidingTest, CoverAheadHidesARacerFromTheWatcherUntilTheNextCheck) {
  auto* player = MakeRacer<PlayerController>(0, {0, 0.5f, 10});
  GameObject* cover = Cover({0, 1, 33});  // 23 units ahead
  StartRace();
  player->isMoving = true;
  EXPECT_TRUE(player->isHidden);
  EXPECT_FALSE(player->IsMoving());
  cover->transform().SetPosition({0, 1, 40});  // now 30 ahead
  EXPECT_FALSE(player->IsMoving());            // until the next check
  RunSeconds(0.55f);
  // Set again by hand because nobody holds the screen, so the player's own frame step has cleared
  // the flag during the wait.
  player->isMoving = true;
  EXPECT_TRUE(player->IsMoving());
}

// The AI stays switched on here because its own steering is under test. The cover is 4 units ahead
// and 0.4 to the right, which counts as close, so the racer has to move to negative x.
TEST_F(HidingTest, AiSidestepsCloseCoverAwayFromItsSide) {
  auto* ai = MakeRacer<AIController>(1, {0, 0.5f, 10});
  GameObject* cover = Cover({0.4f, 1, 14});
  StartRace();
  EXPECT_TRUE(ai->hidingObjectIsClose);
  EXPECT_EQ(ai->hidingObjectTransform.get(), &cover->transform());
  RunSeconds(0.4f);
  EXPECT_LT(ai->transform().position().x, -0.1f);  // cover on the right: steps left
}

}  // namespace
}  // namespace sprint

namespace sprint {
namespace {

TEST_F(RacerTest, FallingIntoTheVoidKnocksOutOnceAndRespawnsAtTheCheckpoint) {
  auto* racer = MakeRacer<AIController>(1, {0, 0, 5});
  racer->usingAI = false;
  GameObject* zone = GameObject::Create("Void");
  // The zone's top is at y -5, and it spans z -50 to 150. A fall of 5 units takes about a second,
  // so the wait of 1.2 s below is enough for the racer to reach it.
  zone->transform().SetPosition({0, -6, 50});
  auto* box = zone->AddComponent<BoxCollider>();
  box->SetTrigger(true);
  box->SetSize({60, 2, 200});
  zone->AddComponent<VoidChecker>();
  StartRace();
  racer->ChangeRespawn(12);
  racer->transform().SetPosition({30, 0, 5});  // off the course: it falls
  RunSeconds(1.2f);
  // Either state proves the knock-out: the racer may still be out, or it may already be back and
  // within its grace period.
  EXPECT_TRUE(racer->HasLost() || racer->IsInvincible());
  while (racer->HasLost()) engine.Step();
  EXPECT_NEAR(racer->transform().position().z, 12, 0.05f);
  EXPECT_EQ(recorder->lost.size(), 1u);
}

}  // namespace
}  // namespace sprint
