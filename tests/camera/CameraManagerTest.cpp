/*
 * Drives a CameraManager through the intro flight, the race and the finish by queueing events or
 * calling it directly, then stepping the engine and measuring where the camera stands. The fixture
 * sets up an event bus, a listener that counts race starts, a racer and the camera with its three
 * offsets. Tests step once before they queue events or start the following, and their waits count
 * frames at 60 a second.
 */
#include "camera/CameraManager.h"
#include "camera/CameraMovement.h"

#include <gtest/gtest.h>

#include "TestEngine.h"
#include "platform/events/EventManager.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace sprint {
namespace {

class StartListener : public Behaviour {
 public:
  int started = 0;
  void Start() override { EventManager::Instance()->AddListener(this, &StartListener::OnStarted); }
  void OnStarted(const GameStartedEvent&) { ++started; }
};

class CameraManagerTest : public ::testing::Test {
 protected:
  // With the racer at (0, 0, 5) the intro view is (0, 4, 35) and the race view (0, 5, -2), about
  // 37 apart, so the intro flight takes a while unless a test makes the two offsets equal.
  CameraManagerTest() {
    bus = GameObject::Create("EventManager")->AddComponent<EventManager>();
    listener = GameObject::Create("Listener")->AddComponent<StartListener>();
    racer = &GameObject::Create("Player")->transform();
    racer->SetPosition({0, 0, 5});
    camera = GameObject::Create("Camera")->AddComponent<CameraManager>();
    camera->offsetCounter = {0, 4, 30};
    camera->offsetGame = {0, 5, -7};
    camera->offsetFinishLine = {3, 3, 6};
    camera->SetTarget(racer);
  }
  Vector3 cameraPosition() const { return camera->transform().position(); }
  // Worked out from the racer's current position on each call, so it moves with the racer, unlike
  // the destination of the intro flight.
  Vector3 raceView() const { return racer->position() + camera->offsetGame; }

  Engine engine{test::QuietConfig()};
  EventManager* bus = nullptr;
  StartListener* listener = nullptr;
  Transform* racer = nullptr;
  CameraManager* camera = nullptr;
};

TEST_F(CameraManagerTest, RaceStartsOnlyOnceTheCameraIsWithinReachOfTheRaceView) {
  engine.Step();
  EXPECT_EQ(cameraPosition(), racer->position() + camera->offsetCounter);  // intro view
  EXPECT_EQ(CameraManager::Instance(), camera);
  bus->QueueEvent(FirstStartCountingEvent());
  engine.RunFrames(60);
  EXPECT_FALSE(camera->isFollowingPlayer);  // the first second it stands
  bool raised = false;
  float distanceAtStart = 0;
  for (int frame = 0; frame < 600 && !raised; ++frame) {
    // Measured before the step, because the step that delivers the start event may also move the
    // camera. The value therefore belongs to the end of the frame in which the race was queued.
    float before = Vector3::Distance(cameraPosition(), raceView());
    engine.Step();
    raised = listener->started > 0;
    // The race is queued at the end of a frame and heard on the next one.
    if (!raised) continue;
    distanceAtStart = before;
  }
  ASSERT_TRUE(raised);
  EXPECT_LT(distanceAtStart, CameraManager::kArrivalDistance);
  EXPECT_EQ(listener->started, 1);
}

TEST_F(CameraManagerTest, CameraAlreadyThereStartsTheRaceRightAfterItsWait) {
  // Equal offsets leave no distance to fly, so the wait alone decides when the race starts. After
  // 58 frames 0.97 s have passed, after 63 frames 1.05 s; the spare frames leave room for the
  // queued events to be delivered.
  camera->offsetCounter = camera->offsetGame;
  engine.Step();
  bus->QueueEvent(FirstStartCountingEvent());
  engine.RunFrames(58);  // still inside the 1 s wait
  EXPECT_EQ(listener->started, 0);
  engine.RunFrames(5);
  EXPECT_EQ(listener->started, 1);
}

TEST_F(CameraManagerTest, IntroFlightAimsWhereTheRacerStoodWhenItBegan) {
  engine.Step();
  bus->QueueEvent(FirstStartCountingEvent());
  engine.RunFrames(62);  // the flight has begun: its destination is fixed
  // The race view goes to (0, 5, 193) while the flight's destination stays at (0, 5, -2), 195
  // away.
  racer->SetPosition({0, 0, 200});
  engine.RunFrames(300);
  // The camera caught up with the racer, far from the fixed spot: no start yet.
  EXPECT_LT(Vector3::Distance(cameraPosition(), raceView()), CameraManager::kArrivalDistance);
  EXPECT_EQ(listener->started, 0);
  racer->SetPosition({0, 0, 5});  // back where it stood: now the camera arrives
  engine.RunFrames(300);
  EXPECT_EQ(listener->started, 1);
}

TEST_F(CameraManagerTest, TurntableSpinsAroundTheWorldAxis) {
  GameObject* rig = GameObject::Create("Rig");
  rig->transform().SetPosition({0, 2, 5});
  rig->AddComponent<CameraMovement>();
  // A quarter turn takes (0, 2, 5) to (5, 2, 0) with the height unchanged. At 75 degrees a second
  // one frame turns 1.25 degrees, about 0.11 along the circle, so the 0.05 tolerance notices a
  // single frame too many or too few.
  engine.RunFrames(72);  // 1.2 s: 90 degrees
  Vector3 p = rig->transform().position();
  EXPECT_NEAR(p.x, 5, 0.05f);
  EXPECT_NEAR(p.y, 2, 1e-4f);
  EXPECT_NEAR(p.z, 0, 0.05f);
  EXPECT_NEAR(rig->transform().eulerAngles().y, 90, 0.5f);
}

TEST_F(CameraManagerTest, FollowTracksTheRacerAndTheFinishViewLooksAtIt) {
  camera->offsetCounter = camera->offsetGame;
  engine.Step();
  // Called directly to skip the countdown and the intro flight.
  camera->StartFollowingPlayer();
  for (int frame = 0; frame < 120; ++frame) {
    racer->SetPosition(racer->position() + Vector3{0, 0, 5.f / 60});
    engine.Step();
  }
  float lag = raceView().z - cameraPosition().z;
  EXPECT_GT(lag, 0.1f);  // a short, speed-dependent lag
  EXPECT_LT(lag, 2.f);

  // The racer ran 10 m in 120 frames and now stands still, so this spot, about (3, 3, 21), stays
  // valid for the check after the flight.
  Vector3 finish = racer->position() + camera->offsetFinishLine;
  bus->QueueEvent(GameFinishedEvent(true));
  engine.RunFrames(2);
  EXPECT_TRUE(camera->isFollowingWinner);
  camera->StartFollowingPlayer();  // the finish view is final
  EXPECT_FALSE(camera->isFollowingPlayer);
  engine.RunFrames(300);
  EXPECT_LT(Vector3::Distance(cameraPosition(), finish), 0.05f);
  Vector3 toRacer = (racer->position() - cameraPosition()).normalized();
  // 0.999 allows about 2.5 degrees between the view direction and the racer.
  EXPECT_GT(Vector3::Dot(camera->transform().forward(), toRacer), 0.999f);
}

TEST_F(CameraManagerTest, CameraStoppedAtTheRaceEndKeepsStanding) {
  camera->offsetCounter = camera->offsetGame;
  engine.Step();
  camera->StartFollowingPlayer();
  engine.RunFrames(10);
  camera->StopFollowingPlayer();  // the player's racer is knocked out
  Vector3 standing = cameraPosition();
  // Moving the racer away makes a camera that still followed it give itself away; the exact
  // comparison below allows no drift at all.
  racer->SetPosition({0, 0, 40});
  bus->QueueEvent(GameFinishedEvent(true));
  engine.RunFrames(120);
  EXPECT_FALSE(camera->isFollowingWinner);
  EXPECT_EQ(cameraPosition(), standing);
}

}  // namespace
}  // namespace sprint
