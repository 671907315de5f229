/*
 * Checks that a displayed message sets the label's text and restarts the ShowUp animation, and
 * that switching the display off leaves both untouched.
 */
#include "notices/InformationText.h"

#include <gtest/gtest.h>

#include <memory>

#include "TestEngine.h"
#include "platform/animation/Animator.h"
#include "platform/ui/Text.h"

namespace sprint {
namespace {

class InformationTextTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto controller = std::make_shared<AnimatorController>();
    // Added first and never requested by name, so this is the state the quiet test expects the
    // animator to rest in.
    controller->AddState("Hidden", std::make_shared<AnimationClip>("Hidden", 1.f));
    controller->AddState("ShowUp", std::make_shared<AnimationClip>("ShowUp", 1.f));
    GameObject* object = GameObject::Create("SneakyText");
    animator = object->AddComponent<Animator>(controller);
    label = object->AddComponent<Text>();
    info = object->AddComponent<InformationText>();
  }

  // A member, so it already exists when SetUp creates the object.
  Engine engine{test::QuietConfig()};
  Animator* animator = nullptr;
  Text* label = nullptr;
  InformationText* info = nullptr;
};

TEST_F(InformationTextTest, ShowsTheMessageAndReplaysShowUpFromItsStart) {
  info->DisplayInformation("+5");
  engine.RunFrames(30);
  EXPECT_EQ(label->text(), "+5");
  EXPECT_TRUE(animator->IsInState("ShowUp"));
  // Thirty frames are about half of the one-second clip, so time is near 0.5; a restart drops it
  // to about 0.02 after one step.
  EXPECT_GT(animator->GetCurrentNormalizedTime(), 0.4f);
  info->DisplayInformation("+10");
  engine.Step();
  EXPECT_EQ(label->text(), "+10");
  EXPECT_LT(animator->GetCurrentNormalizedTime(), 0.1f);
}

TEST_F(InformationTextTest, StaysQuietWhileItShouldNotDisplay) {
  info->shoulDisplay = false;
  info->DisplayInformation("+5");
  engine.Step();
  EXPECT_EQ(label->text(), "");
  EXPECT_TRUE(animator->IsInState("Hidden"));
}

}  // namespace
}  // namespace sprint
