// The racer templates and the racer test scene, run headless.
#include <gtest/gtest.h>

#include "TestEngine.h"
#include "camera/CameraManager.h"
#include "content/GameContent.h"
#include "content/racers/RacerTemplates.h"
#include "platform/animation/Animator.h"
#include "platform/events/EventManager.h"
#include "platform/input/InputSystem.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Templates.h"
#include "platform/scene/Transform.h"
#include "racers/AIController.h"
#include "racers/PlayerController.h"

namespace sprint {
namespace {

class RacerContentTest : public ::testing::Test {
 protected:
  // The engine is declared below but is built before this body runs, so content is registered on a
  // finished engine.
  RacerContentTest() { RegisterGameContent(engine); }
  Engine engine{test::QuietConfig()};
};

// Skin ids run from 0 without gaps, and each needs three templates. The watcher is only a larger
// model without a Character component, so a search for racers does not find it.
TEST_F(RacerContentTest, EverySkinHasAPlayerAnAiAndAWatcherModel) {
  ASSERT_GE(RacerSkinCount(), 12);
  for (int id = 0; id < RacerSkinCount(); ++id) {
    SCOPED_TRACE(id);
    GameObject* player = Instantiate(PlayerTemplateName(id));
    GameObject* ai = Instantiate(AITemplateName(id));
    GameObject* watcher = Instantiate(WatcherTemplateName(id));
    ASSERT_TRUE(player && ai && watcher);
    auto* racer = player->GetComponent<PlayerController>();
    ASSERT_NE(racer, nullptr);
    EXPECT_EQ(racer->maxMoveSpeed, 5);
    EXPECT_GT(racer->jumpDuration, 0);
    EXPECT_EQ(racer->swipeColliders.size(), 2u);
    EXPECT_NE(ai->GetComponent<AIController>(), nullptr);
    EXPECT_EQ(watcher->GetComponent<Character>(), nullptr);
    EXPECT_GT(watcher->transform().Find("Model")->localScale().y, 2.f);
    Animator* animator = player->GetComponent<Animator>();
    ASSERT_NE(animator, nullptr);
    // These are the parameters the animator must know for every skin. A skin with its own animator
    // that lacked one would fail here.
    for (const char* parameter : {"MoveSpeed", "Stop", "Grounded", "Jump", "Land"})
      EXPECT_TRUE(animator->HasParameter(parameter)) << parameter;
  }
}

// Racers far down the course and in the shadow map draw a cheaper cut of every part, whatever
// the skin and its accessory; the crown too.
TEST_F(RacerContentTest, EveryPartOfEveryModelHasACheaperFarCut) {
  // Three indices make a triangle. A missing mesh counts as 0, so a part without a near mesh fails
  // the strict comparison below.
  auto triangles = [](const MeshPtr& mesh) { return mesh ? mesh->indices.size() / 3 : 0; };
  for (int id = 0; id < RacerSkinCount(); ++id) {
    SCOPED_TRACE(id);
    GameObject* ai = Instantiate(AITemplateName(id));
    size_t fine = 0, cheap = 0;
    for (MeshRenderer* part : ai->GetComponentsInChildren<MeshRenderer>(true)) {
      SCOPED_TRACE(part->gameObject().name());
      ASSERT_NE(part->lowDetailMesh, nullptr);
      EXPECT_LT(triangles(part->lowDetailMesh), triangles(part->mesh));
      EXPECT_EQ(part->lowDetailMesh->subMeshCount(), part->mesh->subMeshCount());
      fine += triangles(part->mesh);
      cheap += triangles(part->lowDetailMesh);
    }
    // Whole numbers avoid rounding: a near model of 900 triangles allows a far one of 600, since
    // 1800 equals 1800. This holds for the model as a whole, while a single part only has to be
    // smaller than its near mesh.
    EXPECT_GE(2 * fine, 3 * cheap) << "the far cut is at most two thirds of the near one";
  }
}

// The float parameters lead from Idle to Run and on to StopPose, and the triggers lead into and
// out of Jump. The 12 frames after a change give the blend 0.2 s to finish before the state is
// read.
TEST_F(RacerContentTest, RunCycleFollowsMoveSpeedAndTheStopFreezesThePose) {
  GameObject* racer = Instantiate(AITemplateName(0));
  Animator* animator = racer->GetComponent<Animator>();
  engine.Step();
  EXPECT_TRUE(animator->IsInState("Idle"));
  animator->SetFloat("MoveSpeed", 1);
  animator->SetFloat("Stop", 1);
  engine.RunFrames(12);
  EXPECT_TRUE(animator->IsInState("Run"));
  animator->SetFloat("Stop", 0);
  engine.RunFrames(12);
  EXPECT_TRUE(animator->IsInState("StopPose"));
  animator->SetTrigger("Jump");
  engine.RunFrames(12);
  EXPECT_TRUE(animator->IsInState("Jump"));
  animator->SetTrigger("Land");
  engine.RunFrames(40);
  EXPECT_FALSE(animator->IsInState("Jump"));
  // These two states are started directly by name and not through a parameter, so the names
  // themselves have to stay as they are.
  for (const char* state : {"Win", "Dance"}) {
    animator->Play(state, 0, 0);
    engine.Step();
    EXPECT_TRUE(animator->IsInState(state));
  }
}

// Two AI racers side by side: stepping into each other's side zones knocks one out (the other,
// then a knocked-out pusher, pushes nobody), away from the other, through the real trigger
// contacts of the templates.
TEST_F(RacerContentTest, SideZonesKnockOutAiRacersThatTouch) {
  // The scene supplies the event manager and the racer layers, so it is loaded before the racers
  // are created and the start event is queued.
  engine.scenes().AddToBuild("Empty", [] {
    GameObject::Create("EventManager")->AddComponent<EventManager>();
    ConfigureRacerLayers();
  });
  ASSERT_TRUE(engine.scenes().LoadNow("Empty"));
  auto* left = Instantiate(AITemplateName(1))->GetComponent<AIController>();
  auto* right = Instantiate(AITemplateName(2))->GetComponent<AIController>();
  left->transform().SetPosition({0, 0, 5});
  // The racers start 1.3 apart, outside each other's side zones, and both must still be able to
  // move after the start. Moving one to 0.7 then makes the contact at a known moment.
  right->transform().SetPosition({1.3f, 0, 5});
  for (auto* ai : {left, right}) ai->usingAI = false;
  engine.Step();
  EventManager::Instance()->QueueEvent(GameStartedEvent());
  engine.RunFrames(2);
  ASSERT_TRUE(left->IsAbleToMove());
  right->transform().SetPosition({0.7f, 0, 5});
  engine.RunFrames(3);
  // Exactly one racer may be out. Which one depends on whose contact is handled first, so the test
  // finds out and does not assume it.
  ASSERT_NE(left->HasLost(), right->HasLost());
  AIController* out = left->HasLost() ? left : right;
  AIController* other = out == left ? right : left;
  float away = out->transform().position().x - other->transform().position().x;
  engine.RunFrames(10);
  float later = out->transform().position().x - other->transform().position().x;
  // The distance has to grow by more than 0.5 within 10 frames. Comparing sizes makes the check
  // work whether the left or the right racer was knocked out.
  EXPECT_GT(std::abs(later), std::abs(away) + 0.5f);
}

TEST_F(RacerContentTest, TestSceneFliesInStartsTheRaceAndAiRacersFinish) {
  auto index = engine.scenes().BuildIndexOf("RacerTestScene");
  ASSERT_TRUE(index.has_value());
  EXPECT_EQ(*index, 3);
  ASSERT_TRUE(engine.scenes().LoadNow(*index));
  auto racers = FindObjectsOfType<Character>();
  ASSERT_EQ(racers.size(), 5u);
  engine.RunFrames(60);
  for (auto* racer : racers) EXPECT_FALSE(racer->IsAbleToMove());  // waiting for the camera
  // Together with the first 60 frames this makes 3 s, by which time the camera has arrived and all
  // five racers have been released.
  engine.RunFrames(120);
  int running = 0;
  for (auto* racer : racers) running += racer->IsAbleToMove() ? 1 : 0;
  EXPECT_EQ(running, 5);
  // Gives the AI racers 25 s to reach the finish, including any time they lose to knock-outs on
  // the way.
  engine.RunFrames(60 * 25);
  int finished = 0;
  for (auto* racer : racers) finished += racer->HasWon() ? 1 : 0;
  EXPECT_EQ(finished, 4);  // the player stood still: nobody held the screen
  EXPECT_TRUE(CameraManager::Instance()->isFollowingPlayer);
}

TEST_F(RacerContentTest, HoldingTheMouseRunsThePlayerAndDraggingSteers) {
  auto& input = engine.GetOrAddSystem<InputSystem>();
  ASSERT_TRUE(engine.scenes().LoadNow("RacerTestScene"));
  auto* player = FindObjectOfType<PlayerController>();
  engine.RunFrames(200);  // the race has started
  ASSERT_TRUE(player->IsAbleToMove());
  input.Feed(InputEvent::Mouse(InputEvent::Type::MouseDown, 270, 600));
  engine.RunFrames(30);
  // Half a second at full speed would be 2.5 units. The lower bound leaves room for the touch to
  // be noticed and for the speed to build up.
  EXPECT_GT(player->transform().position().z, 1.5f);
  for (int frame = 0; frame < 10; ++frame) {
    input.Feed(InputEvent::Mouse(InputEvent::Type::MouseMove, 280.f + 10 * frame, 600));
    engine.Step();
    ASSERT_TRUE(player->screenIsTouched);  // a drag is still a hold
  }
  EXPECT_GT(player->transform().position().x, 0.25f);
  // The button is released at the x of the last move, 280 + 90 = 370, so letting go adds no
  // steering of its own.
  input.Feed(InputEvent::Mouse(InputEvent::Type::MouseUp, 370, 600));
  engine.RunFrames(3);
  float z = player->transform().position().z;
  // After three frames to come to rest, another half second must not move the player. A release
  // that went unnoticed would carry it about 2.5 units further.
  engine.RunFrames(30);
  EXPECT_NEAR(player->transform().position().z, z, 0.01f);
}

}  // namespace
}  // namespace sprint
