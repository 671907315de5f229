/*
 * Drives Animator through a real engine in fixed frames, sixty to the second, and reads the
 * results back from transforms, active flags and UI graphics. A test builds a controller of
 * states, clips and transitions, attaches it with AddComponent, changes parameters or calls Play,
 * then runs frames so the change takes effect. Expected values come from simple proportions of
 * one-second clips, so they depend on the exact number of frames run.
 */
#include <gtest/gtest.h>

#include <memory>

#include "TestEngine.h"
#include "platform/animation/AnimationBindings.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorSystem.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace sprint {
namespace {

// A 1-second clip that slides "Body/Arm" from x = 0 to x = 10 and turns it a quarter round.
AnimationClipPtr SlideClip() {
  auto clip = std::make_shared<AnimationClip>("Slide");
  clip->PositionKey("Body/Arm", 0, {0, 0, 0}).PositionKey("Body/Arm", 1, {10, 0, 0});
  clip->EulerKey("Body/Arm", 0, {0, 0, 0}).EulerKey("Body/Arm", 1, {0, 90, 0});
  return clip;
}

// Holds one scale for a whole second. Its single key lies at time 0, so the length is passed
// explicitly; exit times are fractions of that length. Each state gets a different scale, which
// lets a test tell from the root's scale which pose was applied.
AnimationClipPtr PoseClip(const char* name, Vector3 scale) {
  auto clip = std::make_shared<AnimationClip>(name, 1.f);
  clip->ScaleKey("", 0, scale);
  return clip;
}

class AnimatorTest : public ::testing::Test {
 protected:
  // Members are built in the order they are declared, so the engine exists before the objects
  // below are created. Keep it first.
  Engine engine{test::QuietConfig()};
  GameObject* root = GameObject::Create("Racer");
  GameObject* body = GameObject::Create("Body", &root->transform());
  GameObject* arm = GameObject::Create("Arm", &body->transform());

  // The animator sits on Racer, and clip paths start below it: the arm is "Body/Arm", without the
  // root's own name.
  Animator* MakeAnimator(AnimatorControllerPtr controller) {
    return root->AddComponent<Animator>(std::move(controller));
  }
};

TEST_F(AnimatorTest, ClipMovesChildAlongItsKeys) {
  auto controller = std::make_shared<AnimatorController>();
  controller->AddState("Slide", SlideClip()).loop = false;
  Animator* animator = MakeAnimator(controller);

  engine.RunFrames(30);  // half a second
  // One frame moves the arm 10/60, about 0.17, and turns it 1.5 degrees. Both tolerances are
  // smaller than that, so a single frame too many or too few fails here.
  EXPECT_NEAR(arm->transform().localPosition().x, 5.f, 0.01f);
  EXPECT_NEAR(arm->transform().localEulerAngles().y, 45.f, 0.1f);
  engine.RunFrames(60);  // past the end of a clip that does not loop: holds the last key
  EXPECT_NEAR(arm->transform().localPosition().x, 10.f, 1e-4f);
  EXPECT_FLOAT_EQ(animator->GetCurrentNormalizedTime(), 1.f);
}

TEST_F(AnimatorTest, PlayFromHalfWayStartsHalfWayAndHonoursSpeed) {
  auto controller = std::make_shared<AnimatorController>();
  // The state added first is the one the animator starts in. A state may have no clip; it then has
  // no keys to apply.
  controller->AddState("Idle", nullptr);
  controller->AddState("Slide", SlideClip());
  Animator* animator = MakeAnimator(controller);
  engine.Step();

  // The arguments are state, layer and normalized start time. The step after Play shows the pose
  // at exactly 0.5 without moving time on; otherwise x would already be about 5.17.
  animator->Play("Slide", 0, 0.5f);
  engine.Step();
  EXPECT_TRUE(animator->IsInState("Slide"));
  EXPECT_NEAR(arm->transform().localPosition().x, 5.f, 1e-4f);
  animator->speed = 2;
  // 6/60 s at speed 2 is 0.2 s of a one-second clip, so the time goes from 0.5 to 0.7.
  engine.RunFrames(6);  // 0.1 s at double speed
  EXPECT_NEAR(animator->GetCurrentNormalizedTime(), 0.7f, 1e-4f);

  // An unknown state name is logged and leaves the current state playing.
  animator->Play("Missing");
  EXPECT_TRUE(animator->IsInState("Slide"));
  EXPECT_TRUE(engine.log().Contains("no state \"Missing\""));
}

TEST_F(AnimatorTest, TriggerIsConsumedByOneTransitionOnly) {
  auto controller = std::make_shared<AnimatorController>();
  controller->AddTrigger("Jump");
  // These references are used after more states have been added, so the test relies on AddState
  // keeping earlier states where they are.
  auto& idle = controller->AddState("Idle", PoseClip("Idle", {1, 1, 1}));
  auto& jump = controller->AddState("Jump", PoseClip("Jump", {2, 2, 2}));
  controller->AddState("DoubleJump", PoseClip("DoubleJump", {3, 3, 3}));
  idle.AddTransition("Jump").When("Jump", AnimatorCondition::Trigger).Duration(0);
  jump.AddTransition("DoubleJump").When("Jump", AnimatorCondition::Trigger).Duration(0);
  // A second layer tests the same trigger: the first layer has already used it.
  int upper = controller->AddLayer("Upper");
  auto& wave = controller->AddState("Rest", nullptr, upper);
  controller->AddState("Wave", nullptr, upper);
  wave.AddTransition("Wave").When("Jump", AnimatorCondition::Trigger);
  Animator* animator = MakeAnimator(controller);

  animator->SetTrigger("Jump");
  // The first transition uses the trigger up. Three frames leave time for a trigger that stayed
  // set to carry on to DoubleJump, which would show as scale 3 instead of 2.
  engine.RunFrames(3);
  EXPECT_TRUE(animator->IsInState("Jump"));
  EXPECT_TRUE(animator->IsInState("Rest", upper));
  EXPECT_FLOAT_EQ(root->transform().localScale().x, 2.f);

  // Set and reset with no frame between them, the trigger is not seen by any transition.
  animator->SetTrigger("Jump");
  animator->ResetTrigger("Jump");
  engine.RunFrames(3);
  EXPECT_TRUE(animator->IsInState("Jump"));
}

TEST_F(AnimatorTest, ConditionsExitTimeAndCrossfade) {
  auto controller = std::make_shared<AnimatorController>();
  controller->AddFloat("MoveSpeed");
  controller->AddBool("Grounded", true);
  auto& idle = controller->AddState("Idle", PoseClip("Idle", {1, 1, 1}));
  auto& run = controller->AddState("Run", PoseClip("Run", {3, 3, 3}));
  auto& land = controller->AddState("Land", PoseClip("Land", {1, 1, 1}));
  idle.AddTransition("Run").When("MoveSpeed", AnimatorCondition::Greater, 0.1f).Duration(0.1f);
  run.AddTransition("Idle").When("MoveSpeed", AnimatorCondition::Less, 0.1f).Duration(0);
  // Grounded starts out true, so this transition, open from every state, does not fire until the
  // test clears the flag.
  controller->AddAnyStateTransition("Land").When("Grounded", AnimatorCondition::False).Duration(0);
  land.AddTransition("Idle").ExitTime(0.5f).Duration(0);
  Animator* animator = MakeAnimator(controller);

  engine.RunFrames(5);
  EXPECT_TRUE(animator->IsInState("Idle"));
  animator->SetFloat("MoveSpeed", 1);
  engine.Step();
  // The target counts as the current state from the first frame of the fade, while IsInTransition
  // still reports true.
  EXPECT_TRUE(animator->IsInState("Run"));
  EXPECT_TRUE(animator->IsInTransition());
  engine.RunFrames(3);  // half-way through the 0.1 s fade: between the two poses
  float mid = root->transform().localScale().x;
  // The fade from scale 1 to 3 takes six frames, about 0.33 a frame. Half-way is 2, and the limits
  // leave room for one frame either way.
  EXPECT_GT(mid, 1.5f);
  EXPECT_LT(mid, 2.5f);
  engine.RunFrames(10);
  EXPECT_FALSE(animator->IsInTransition());
  EXPECT_FLOAT_EQ(root->transform().localScale().x, 3.f);

  animator->SetBool("Grounded", false);
  engine.Step();
  EXPECT_TRUE(animator->IsInState("Land"));
  // Both parameters are put back before time runs on: Grounded so that Land is not entered again,
  // MoveSpeed so that Idle does not go straight on to Run.
  animator->SetBool("Grounded", true);
  animator->SetFloat("MoveSpeed", 0);
  engine.RunFrames(20);  // exit time 0.5 of a 1 s clip is not reached yet
  EXPECT_TRUE(animator->IsInState("Land"));
  // 20 + 15 frames make about 0.58 s, past the exit time of 0.5.
  engine.RunFrames(15);
  EXPECT_TRUE(animator->IsInState("Idle"));
}

TEST_F(AnimatorTest, DisablingResetsAndSharedControllerKeepsAnimatorsApart) {
  auto controller = std::make_shared<AnimatorController>();
  controller->AddFloat("MoveSpeed");
  controller->AddState("Idle", nullptr);
  controller->AddState("Win", nullptr);
  Animator* first = MakeAnimator(controller);
  // The controller is shared, but the current state and parameter values belong to each animator.
  Animator* second = GameObject::Create("Other")->AddComponent<Animator>(controller);

  first->SetFloat("MoveSpeed", 0.7f);
  first->Play("Win");
  engine.Step();
  EXPECT_TRUE(first->IsInState("Win"));
  EXPECT_TRUE(second->IsInState("Idle"));
  EXPECT_FLOAT_EQ(second->GetFloat("MoveSpeed"), 0.f);

  // Switching off and on resets the state and the parameters at once, with no frame in between.
  root->SetActive(false);
  root->SetActive(true);
  EXPECT_TRUE(first->IsInState("Idle"));
  EXPECT_FLOAT_EQ(first->GetFloat("MoveSpeed"), 0.f);

  first->SetFloat("NoSuch", 1);
  EXPECT_TRUE(engine.log().Contains("no parameter \"NoSuch\""));
}

TEST_F(AnimatorTest, ActiveKeysAndRegisteredBindings) {
  AnimationBindings::Register("testWidth", [](GameObject& go, const AnimValue& v) {
    // std::get throws if the value is not a float, so the keys for this property have to be
    // written as floats.
    go.transform().SetLocalScale({std::get<float>(v), 1, 1});
  });
  auto clip = std::make_shared<AnimationClip>("Blink");
  clip->ActiveKey("Body", 0, true).ActiveKey("Body", 0.5f, false).ActiveKey("Body", 1, false);
  clip->AddKey("", "testWidth", 0, 0.f).AddKey("", "testWidth", 1, 4.f);
  auto controller = std::make_shared<AnimatorController>();
  controller->AddState("Blink", clip).loop = false;
  MakeAnimator(controller);

  // At 0.25 s the width is 4 * 0.25 = 1 and Body is still on. Active keys switch rather than
  // blend: the value true holds until the key at 0.5 s, which the next 30 frames pass.
  engine.RunFrames(15);
  EXPECT_TRUE(body->activeSelf());
  EXPECT_NEAR(root->transform().localScale().x, 1.f, 1e-4f);
  engine.RunFrames(30);
  EXPECT_FALSE(body->activeSelf());
}

TEST_F(AnimatorTest, ClipThatSwitchesItsOwnObjectOffResetsAfterItsStep) {
  auto clip = std::make_shared<AnimationClip>("Vanish");
  clip->ActiveKey("", 0, true).ActiveKey("", 0.2f, false);
  clip->PositionKey("Body/Arm", 0, {0, 0, 0}).PositionKey("Body/Arm", 1, {1, 0, 0});
  auto controller = std::make_shared<AnimatorController>();
  controller->AddState("Idle", nullptr);
  controller->AddState("Vanish", clip);
  Animator* animator = MakeAnimator(controller);
  animator->Play("Vanish");
  // The clip switches the root off at 0.2 s, about frame 12. The remaining frames show that the
  // animator has gone back to its first state and has left the system's count.
  engine.RunFrames(20);
  EXPECT_FALSE(root->activeSelf());
  EXPECT_TRUE(animator->IsInState("Idle"));
  EXPECT_EQ(engine.GetSystem<AnimatorSystem>()->animatorCount(), 0u);
}

TEST_F(AnimatorTest, UiPropertiesAnimateRectAndGraphics) {
  GameObject* panel = UiObject("Panel");
  auto* image = panel->AddComponent<Image>();
  auto clip = std::make_shared<AnimationClip>("SlideIn");
  clip->AddKey("", "anchoredPosition", 0, Vector3{-400, 0, 0});
  clip->AddKey("", "anchoredPosition", 1, Vector3{0, 100, 0});
  clip->AddKey("", "color", 0, Color::red()).AddKey("", "color", 1, Color::blue());
  // This track ends at 0.5 s while the clip runs to 1 s, so it holds 1 for the second half. At
  // 0.25 s it gives 0.25 / 0.5 = 0.5.
  clip->AddKey("", "alpha", 0, 0.f).AddKey("", "alpha", 0.5f, 1.f);
  auto controller = std::make_shared<AnimatorController>();
  controller->AddState("SlideIn", clip).loop = false;
  panel->AddComponent<Animator>(controller);

  engine.RunFrames(15);  // a quarter of the way
  auto* rect = RectOf(panel);
  EXPECT_NEAR(rect->anchoredPosition().x, -300.f, 0.01f);
  EXPECT_NEAR(rect->anchoredPosition().y, 25.f, 0.01f);
  EXPECT_NEAR(image->color.b, 0.25f, 1e-4f);
  EXPECT_NEAR(image->color.a, 0.5f, 1e-4f);  // alpha track written after colour
  engine.RunFrames(60);
  EXPECT_EQ(image->color, Color::blue());
}

}  // namespace
}  // namespace sprint
