// The frame passes visit only components whose type has the step, and must still reach every
// one that has it: overrides, inherited overrides and overrides that call their base, in
// creation order, with components that have none of the steps in between.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestEngine.h"
#include "platform/scene/Component.h"

namespace sprint {
namespace {

std::vector<std::string>* gSteps = nullptr;

class Stepper : public Behaviour {
 public:
  explicit Stepper(std::string label) : label_(std::move(label)) {}
  void FixedUpdate() override { Note("Fixed"); }
  void Update() override { Note("Update"); }

 protected:
  void Note(const char* step) { gSteps->push_back(label_ + "." + step); }
  std::string label_;
};
class InheritsSteps : public Stepper {  // no overrides of its own
 public:
  using Stepper::Stepper;
};
class ExtendsUpdate : public Stepper {
 public:
  using Stepper::Stepper;
  void Update() override {
    Stepper::Update();
    Note("Update+");
  }
  void LateUpdate() override { Note("Late"); }
};
class Quiet : public Behaviour {};

TEST(StepPassesTest, EveryComponentWithAStepGetsItInCreationOrder) {
  std::vector<std::string> steps;
  gSteps = &steps;
  {
    Engine engine(test::QuietConfig());
    GameObject* a = GameObject::Create("a");
    a->AddComponent<Quiet>();
    a->AddComponent<ExtendsUpdate>("extends");
    GameObject::Create("b")->AddComponent<InheritsSteps>("inherits");
    a->AddComponent<Stepper>("plain");  // an older object's component, created last
    engine.Step(0.02);                  // one fixed step, one frame
    EXPECT_EQ(steps, (std::vector<std::string>{"extends.Fixed", "inherits.Fixed", "plain.Fixed",
                                               "extends.Update", "extends.Update+",
                                               "inherits.Update", "plain.Update", "extends.Late"}));
  }
  gSteps = nullptr;
}

// A clock far ahead of its fixed steps (a hostile replay's) would step for hours in one frame:
// the interrupt (a quit signal) is asked between steps and ends the frame's steps at once.
TEST(StepPassesTest, TheStepInterruptEndsALongRunOfFixedSteps) {
  Engine engine(test::QuietConfig());
  int asked = 0;
  engine.SetStepInterrupt([&asked] { return ++asked > 5; });
  engine.time().fixedAccumulator = 1e6;
  engine.Step();
  EXPECT_EQ(asked, 6);
  EXPECT_EQ(engine.time().fixedAccumulator, 0);
}

}  // namespace
}  // namespace sprint
