#include <gtest/gtest.h>

#include "TestEngine.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorSystem.h"
#include "platform/scene/Component.h"

namespace sprint {
namespace {

class Ticker : public Behaviour {
 public:
  void Update() override { ++updates; }
  int updates = 0;
};

// An object belongs to the engine that made it: what is done to it later reaches that engine,
// even while another one is the current engine.
TEST(ObjectEngineTest, WorkOnAnObjectReachesItsOwnEngine) {
  Engine first(test::QuietConfig());
  GameObject* early = GameObject::Create("early");
  GameObject* doomed = GameObject::Create("doomed");
  Engine second(test::QuietConfig());  // now the current engine
  ASSERT_EQ(Engine::Current(), &second);
  EXPECT_EQ(&early->engine(), &first);

  Ticker* ticker = early->AddComponent<Ticker>();
  Animator* animator = early->AddComponent<Animator>();
  Destroy(doomed);
  first.Step();
  EXPECT_EQ(ticker->updates, 1);
  second.Step();
  EXPECT_EQ(ticker->updates, 1);
  EXPECT_EQ(&animator->engine(), &first);
  EXPECT_EQ(second.GetSystem<AnimatorSystem>(), nullptr);
  EXPECT_EQ(first.objectCount(), 1u);
  EXPECT_EQ(second.objectCount(), 0u);

  early->SetActive(false);
  first.Step();
  EXPECT_EQ(ticker->updates, 1);
}

}  // namespace
}  // namespace sprint
