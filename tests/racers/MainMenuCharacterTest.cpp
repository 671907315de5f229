/*
 * Puts the menu model on a small floor and checks that it finds its own components, stands still,
 * and hops while Space is held. Key events are fed to the input system, and hops are recognised by
 * a change of the model's jump time stamp between frames.
 */
#include "racers/MainMenuCharacter.h"

#include <gtest/gtest.h>

#include "TestEngine.h"
#include "content/racers/RacerAnimations.h"
#include "platform/animation/Animator.h"
#include "platform/input/InputSystem.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/GameObject.h"

namespace sprint::test {
namespace {

// A model standing on a floor, with its own animator and body and no references set.
class MainMenuCharacterTest : public ::testing::Test {
 protected:
  MainMenuCharacterTest() : engine(QuietConfig()) {
    GameObject* floor = GameObject::Create("Floor");
    floor->transform().SetPosition({0, -0.5f, 0});
    floor->AddComponent<BoxCollider>()->SetSize({4, 1, 4});
    GameObject* model = GameObject::Create("Model");
    body = model->AddComponent<Rigidbody>();
    body->SetConstraints(2 | 8 | 16 | 32 | 64);
    auto* capsule = model->AddComponent<CapsuleCollider>();
    capsule->SetRadius(0.3f);
    // The capsule's centre is half its height above the model's origin, so its foot is at y 0,
    // level with the top of the floor. A standing model therefore has y near 0.
    capsule->SetHeight(1.75f);
    capsule->SetCenter({0, 0.875f, 0});
    animator = model->AddComponent<Animator>(RacerAnimatorController());
    character = model->AddComponent<MainMenuCharacter>();
  }

  // The times of the hops while Space is held over `seconds`.
  std::vector<float> HopsWhileHolding(float seconds) {
    input.Feed(InputEvent::Key(InputEvent::Type::KeyDown, KeyCode::Space));
    std::vector<float> hops;
    float lastStamp = character->m_jumpTimeStamp;
    for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
      engine.Step();
      if (character->m_jumpTimeStamp != lastStamp) {
        lastStamp = character->m_jumpTimeStamp;
        hops.push_back(lastStamp);
      }
      // A hop of about 0.8 s peaks near 0.8 units. Passing 1.5 would mean another impulse was
      // added in the air.
      EXPECT_LT(character->transform().position().y, 1.5f) << "the model flies off";
    }
    input.Feed(InputEvent::Key(InputEvent::Type::KeyUp, KeyCode::Space));
    return hops;
  }

  Engine engine;
  // Members are initialised in the order they are declared, so this line has to stay below the
  // engine it uses.
  InputSystem& input = engine.AddSystem(std::make_unique<InputSystem>());
  Rigidbody* body = nullptr;
  Animator* animator = nullptr;
  MainMenuCharacter* character = nullptr;
};

TEST_F(MainMenuCharacterTest, FindsItsOwnAnimatorAndBodyAndStandsStill) {
  engine.Step();
  EXPECT_EQ(character->m_animator.get(), animator);
  EXPECT_EQ(character->m_rigidBody.get(), body);
  for (int i = 0; i < 30; ++i) engine.Step();
  EXPECT_TRUE(character->m_isGrounded);
  EXPECT_NEAR(character->transform().position().y, 0, 0.05f);
}

TEST_F(MainMenuCharacterTest, HeldSpaceHopsFromTheGroundAtMostEveryQuarterSecond) {
  engine.Step();
  std::vector<float> hops = HopsWhileHolding(3);
  // A hop of impulse 4 lasts about 0.8 s, so the model hops again only once it has landed.
  ASSERT_GE(hops.size(), 2u);
  // The bound of 0.6 s leaves some slack below the time in the air but is far above a quarter of a
  // second, so it fails if the model hops before landing.
  for (size_t i = 1; i < hops.size(); ++i) EXPECT_GE(hops[i] - hops[i - 1], 0.6f) << i;
  // Waits 1.5 s so that a hop begun just before the key was released has time to land.
  for (int i = 0; i < 90; ++i) engine.Step();
  EXPECT_TRUE(character->m_isGrounded);
}

}  // namespace
}  // namespace sprint::test
