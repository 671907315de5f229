// The obstacle base: which AI racers it warns on entry and exit, hiding while the camera is
// close, mirroring, and the knock-out step with its guards and its order.
#include <gtest/gtest.h>

#include "obstacles/Hazard.h"
#include "platform/physics/PhysicsTypes.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "racers/RacerFixture.h"

namespace sprint::test {
namespace {

// Hazards are built on bare game objects, and their trigger handlers, mirroring and knock-out
// helpers are called directly, so no test waits for a physics contact. Frames are stepped where a
// result depends on them: hiding follows the camera frame by frame, and lost events and pushes
// show up after the call that caused them.
class HazardTest : public RacerTest {
 protected:
  // Flags are left at their defaults; a test sets the ones it needs on the returned component.
  Hazard* MakeHazard(Vector3 at = {0, 0, 10}) {
    GameObject* go = GameObject::Create("Obstacle");
    go->transform().SetPosition(at);
    return go->AddComponent<Hazard>();
  }
  // The racer must carry a Collider, because the result is dereferenced without a check.
  static Collider& BodyOf(Character* racer) { return *racer->GetComponent<Collider>(); }
};

// ---- AI awareness ----

struct AwarenessCase {
  bool run, stop;      // flags at entry
  bool isAi;           // AI racer or the player's racer
  const char* tag;     // tag of the entering object
  bool recorded;       // kept in charactersInHazard
  size_t runs, stops;  // entries in the racer's lists after entry
};

// The racer and the hazard are new in each row, so the expected sizes count that row's entry
// alone. The last two rows have both flags set and still expect nothing: the first fails on its
// tag, the second because the racer is not an AI.
TEST_F(HazardTest, EntryWarnsOnlyLiveAiRacersAndOnlyWhenAFlagIsSet) {
  const AwarenessCase cases[] = {
      {false, false, true, "Player", false, 0, 0},   {true, false, true, "Player", true, 1, 0},
      {false, true, true, "Player", true, 0, 1},     {true, true, true, "Player", true, 1, 1},
      {true, true, true, "DeadPlayer", false, 0, 0}, {true, true, false, "Player", false, 0, 0},
  };
  for (const AwarenessCase& c : cases) {
    SCOPED_TRACE(std::string(c.tag) + (c.isAi ? " ai" : " player") + " run " +
                 std::to_string(c.run) + " stop " + std::to_string(c.stop));
    Hazard* hazard = MakeHazard();
    hazard->playerShouldRun = c.run;
    hazard->playerShouldStop = c.stop;
    // Both branches of the conditional need a common type, so the AI racer is cast to Character*
    // and the PlayerController* converts to it.
    Character* racer = c.isAi ? static_cast<Character*>(MakeRacer<AIController>(1, {}))
                              : MakeRacer<PlayerController>(0, {});
    engine.Step();
    // Set after the frame, so nothing that runs in the racer's first frame can replace the case's
    // tag.
    racer->gameObject().SetTag(c.tag);
    hazard->OnTriggerEnter(BodyOf(racer));
    EXPECT_EQ(hazard->charactersInHazard.size(), c.recorded ? 1u : 0u);
    // For the player's racer the cast gives null, and the hazard's own record is the one thing
    // checked.
    if (auto* ai = dynamic_cast<AIController*>(racer)) {
      EXPECT_EQ(ai->hazardsToRunFrom.size(), c.runs);
      EXPECT_EQ(ai->hazardsToStopFrom.size(), c.stops);
    }
  }
}

TEST_F(HazardTest, ExitReadsTheFlagsAtTheMomentOfExit) {
  Hazard* hazard = MakeHazard();
  auto* ai = MakeRacer<AIController>(1, {});
  engine.Step();
  ai->gameObject().SetTag("Player");

  // Entered with both flags set: told both; the stop flag is cleared before it leaves.
  hazard->playerShouldRun = hazard->playerShouldStop = true;
  hazard->OnTriggerEnter(BodyOf(ai));
  // With just the run flag left at exit, the racer is told to drop the run warning and not the
  // stop warning, although it was given both.
  hazard->playerShouldStop = false;
  hazard->OnTriggerExit(BodyOf(ai));
  EXPECT_TRUE(hazard->charactersInHazard.empty());
  EXPECT_TRUE(ai->hazardsToRunFrom.empty());
  EXPECT_EQ(ai->hazardsToStopFrom.size(), 1u);  // kept until its next respawn

  // Entered with no flag (not recorded), a flag set before exit: told to remove what it never
  // added, which leaves its lists as they were.
  Hazard* other = MakeHazard();
  other->OnTriggerEnter(BodyOf(ai));
  other->playerShouldRun = true;
  other->OnTriggerExit(BodyOf(ai));
  EXPECT_TRUE(ai->hazardsToRunFrom.empty());
  // The one entry left comes from the first hazard; leaving the second one must not take it away.
  EXPECT_EQ(ai->hazardsToStopFrom.size(), 1u);
}

// Entering twice without leaving puts the racer in both lists twice. One exit takes out one entry
// on each side, so 2 becomes 1; clearing all duplicates at once would leave 0.
TEST_F(HazardTest, ExitRemovesOneOccurrenceOfTheRacer) {
  Hazard* hazard = MakeHazard();
  hazard->playerShouldStop = true;
  auto* ai = MakeRacer<AIController>(1, {});
  engine.Step();
  ai->gameObject().SetTag("Player");
  hazard->OnTriggerEnter(BodyOf(ai));
  hazard->OnTriggerEnter(BodyOf(ai));
  hazard->OnTriggerExit(BodyOf(ai));
  EXPECT_EQ(hazard->charactersInHazard.size(), 1u);
  EXPECT_EQ(ai->hazardsToStopFrom.size(), 1u);
}

// ---- hiding ----

TEST_F(HazardTest, HidesWithinTheDistanceBehindItAndShowsForGoodAfterTheFinish) {
  GameObject* cameraObject = GameObject::Create("Camera");
  cameraObject->SetTag("MainCamera");
  cameraObject->AddComponent<Camera>();
  Hazard* hazard = MakeHazard({0, 0, 20});
  auto* renderer = hazard->gameObject().AddComponent<MeshRenderer>(Mesh::Box(), nullptr);
  hazard->objectRenderer = renderer;
  hazard->shouldBeHiddenIfCameraInFront = true;
  // Moves the camera and runs one frame, because the hazard updates its hidden state while the
  // engine steps.
  auto cameraAt = [&](float z) {
    cameraObject->transform().SetPosition({0, 4, z});
    engine.Step();
  };
  // The obstacle stands at z 20, so 14.9 is 5.1 units behind it and 15 is exactly 5: the limit
  // itself already hides.
  cameraAt(14.9f);
  EXPECT_FALSE(hazard->isHidden);
  cameraAt(15);
  EXPECT_TRUE(hazard->isHidden);
  EXPECT_FALSE(renderer->enabled());
  cameraAt(30);
  EXPECT_TRUE(hazard->isHidden);  // in front of the obstacle counts too
  cameraAt(14.9f);
  EXPECT_FALSE(hazard->isHidden);
  EXPECT_TRUE(renderer->enabled());

  // Hidden again first, so that the finish event has something to undo.
  cameraAt(16);
  ASSERT_TRUE(hazard->isHidden);
  bus->QueueEvent(GameFinishedEvent(true));
  // The event is queued, so frames have to pass before the hazard has heard it and shown itself.
  engine.Step();
  engine.Step();
  EXPECT_FALSE(hazard->isHidden);
  EXPECT_TRUE(renderer->enabled());
  // Two units behind the obstacle, which would have hidden it before the finish.
  cameraAt(18);
  EXPECT_FALSE(hazard->isHidden);
}

// ---- mirroring ----

TEST_F(HazardTest, MirroringNegatesXAndYawOnlyWhenTheObstacleMayBeReversed) {
  Hazard* mirrored = MakeHazard({1.5f, 0.5f, 12});
  mirrored->transform().SetEulerAngles({0, 30, 0});
  mirrored->canBeReversed = true;
  // The same pose with canBeReversed left alone, as the control: the same call must change nothing
  // here.
  Hazard* fixed = MakeHazard({1.5f, 0.5f, 12});
  fixed->transform().SetEulerAngles({0, 30, 0});
  engine.Step();
  mirrored->ReverseObject();
  fixed->ReverseObject();
  EXPECT_NEAR(mirrored->transform().position().x, -1.5f, 1e-5f);
  EXPECT_NEAR(mirrored->transform().position().z, 12, 1e-5f);
  // The yaw of 30 becomes -30, which is read back as 330.
  EXPECT_NEAR(mirrored->transform().eulerAngles().y, 330, 1e-3f);
  EXPECT_TRUE(mirrored->CanBeReversed());
  EXPECT_NEAR(fixed->transform().position().x, 1.5f, 1e-5f);
  EXPECT_NEAR(fixed->transform().eulerAngles().y, 30, 1e-3f);
  EXPECT_FALSE(fixed->CanBeReversed());
}

// ---- knock-out step ----

struct GuardCase {
  // Picks the change made to the racer in the loop below by comparing strings; "live" matches none
  // of them and leaves the racer as it is.
  const char* state;
  Hazard::Guard guard;
  bool passesGuard;
  bool knockedOut;  // the racer's own protection still holds without a guard
};

// KnockOut returns whether the guard let the call through, not whether the racer went down: an
// invincible racer with Guard::None returns true and still has not lost. State turns away
// invincible and lost racers but lets one through that cannot move; Control turns that one away.
TEST_F(HazardTest, KnockOutGuardsLeaveProtectedOrStoppedRacersAlone) {
  const GuardCase cases[] = {
      {"live", Hazard::Guard::State, true, true},
      {"live", Hazard::Guard::Control, true, true},
      {"invincible", Hazard::Guard::State, false, false},
      {"invincible", Hazard::Guard::None, true, false},
      {"lost", Hazard::Guard::State, false, true},
      {"cannot move", Hazard::Guard::Control, false, false},
      {"cannot move", Hazard::Guard::State, true, true},
  };
  for (const GuardCase& c : cases) {
    SCOPED_TRACE(std::string(c.state) + " guard " + std::to_string(static_cast<int>(c.guard)));
    auto* racer = MakeRacer<PlayerController>(0, {0, 0, 0});
    StartRace();
    std::string state = c.state;
    // The state is forced after StartRace, so starting the race cannot overwrite it.
    if (state == "invincible") racer->isCurrentlyInvincible = true;
    if (state == "lost") racer->hasLost = true;
    if (state == "cannot move") racer->canMove = false;
    // The recorder keeps its events from case to case, so an announcement shows as growth over
    // this count.
    size_t lostBefore = recorder->lost.size();
    EXPECT_EQ(Hazard::KnockOut(*racer, c.guard, nullptr), c.passesGuard);
    EXPECT_EQ(racer->HasLost(), c.knockedOut);
    engine.Step();
    engine.Step();
    bool announced = recorder->lost.size() > lostBefore;
    // The "lost" racer had lost before the call and was turned away by the guard, so HasLost is
    // true but no new event may follow.
    EXPECT_EQ(announced, c.knockedOut && std::string(c.state) != "lost");
    // Removed before the next case makes another racer with the number 0.
    engine.Destroy(&racer->gameObject());
    engine.Step();
  }
}

TEST_F(HazardTest, KnockOutStopsThePushesAndThenKnocksOutOnce) {
  auto* racer = MakeRacer<PlayerController>(0, {0, 0, 0});
  StartRace();
  Vector3 push{350, 0, 0};
  ASSERT_TRUE(Hazard::KnockOut(*racer, Hazard::Guard::State, &push));
  // Control is taken away within the call itself, before a frame has run.
  EXPECT_FALSE(racer->IsAbleToMove());
  engine.Step();
  // The push reached the body, so it came before the knock-out (a knocked-out racer ignores
  // forces); the racer was freed to move sideways first.
  EXPECT_GT(racer->GetComponent<Rigidbody>()->velocity().x, 1);
  engine.Step();
  ASSERT_EQ(recorder->lost.size(), 1u);
  // False marks the death as one by an obstacle.
  EXPECT_FALSE(recorder->lost[0].isByCounter);
  EXPECT_FALSE(Hazard::KnockOut(*racer, Hazard::Guard::State, &push));  // already out
}

// One lookup goes by the hit rigidbody's object, the other by the hit collider's. They agree on
// the racer's own collider and differ on its push collider, which shares the rigidbody but has
// another tag.
TEST_F(HazardTest, TargetsAreLiveRacersByTheirTag) {
  auto* racer = MakeRacer<PlayerController>(0, {0, 0, 0});
  StartRace();
  Collision hitBody;
  hitBody.rigidbody = racer->GetComponent<Rigidbody>();
  hitBody.collider = racer->GetComponent<Collider>();
  EXPECT_EQ(Hazard::HitBodyRacer(hitBody), racer);
  EXPECT_EQ(Hazard::HitColliderRacer(hitBody), racer);
  Collider* push = PushCollider(racer, Character::kSidePushLayer);
  Collision hitPush;
  hitPush.rigidbody = hitBody.rigidbody;
  hitPush.collider = push;
  EXPECT_EQ(Hazard::HitBodyRacer(hitPush), racer);
  EXPECT_EQ(Hazard::HitColliderRacer(hitPush), nullptr);  // "PlayerBody", not a racer
  racer->gameObject().SetTag("DeadPlayer");
  EXPECT_EQ(Hazard::HitBodyRacer(hitBody), nullptr);
}

TEST_F(HazardTest, KnockBackVectors) {
  Hazard* hazard = MakeHazard({1, 0, 10});
  engine.Step();
  // From the pivot (1, 0, 10) the offset is (0, 2, 3). The height is dropped and the rest scaled
  // to the force, which gives (0, 0, 350).
  Vector3 radial = hazard->RadialKnockBack({1, 2, 13}, 350);
  EXPECT_NEAR(radial.z, 350, 1e-3f);
  EXPECT_NEAR(radial.y, 0, 1e-5f);
  // Straight above the pivot: no push.
  EXPECT_EQ(hazard->RadialKnockBack({1, 3, 10}, 350), Vector3::zero());
  // The direction of the step between two positions, scaled to the force; unlike the radial push
  // it keeps the vertical part.
  EXPECT_NEAR(Hazard::MotionKnockBack({0, 0, 0}, {0, 0.1f, 0}, 250).y, 250, 1e-3f);
  // A step of 0.000005 is too short to give a direction, so the push is zero.
  EXPECT_EQ(Hazard::MotionKnockBack({2, 0, 0}, {2, 0, 0.000005f}, 250), Vector3::zero());
  // With true the vector is normalized first, so its length of 2 is lost and x is 500; with false
  // it counts, 2 * 500 = 1000.
  EXPECT_NEAR(Hazard::FixedKnockBack({2, 0, 0}, 500, true).x, 500, 1e-3f);
  EXPECT_NEAR(Hazard::FixedKnockBack({2, 0, 0}, 500, false).x, 1000, 1e-3f);
}

}  // namespace
}  // namespace sprint::test
