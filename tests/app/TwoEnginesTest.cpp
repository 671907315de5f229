// Two engines in one process, made one after the other and stepped in turn: each sees only its
// own scene singletons, shared assets and fonts, and the first one's end leaves the second
// racing.
#include <gtest/gtest.h>

#include <memory>

#include "TestEngine.h"
#include "camera/CameraManager.h"
#include "content/GameContent.h"
#include "content/racers/RacerAnimations.h"
#include "events/RaceStatus.h"
#include "platform/animation/Animator.h"
#include "platform/events/EventManager.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Pool.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Font.h"
#include "progress/SavedKeys.h"
#include "race/GameManager.h"
#include "race/GeneralManager.h"
#include "racers/Character.h"
#include "sound/SoundManager.h"

namespace sprint::test {
namespace {

// What the running engine's accessors return.
struct Seen {
  GameManager* game = nullptr;
  GeneralManager* general = nullptr;
  CameraManager* camera = nullptr;
  SoundManager* sound = nullptr;
  Pool* pool = nullptr;
  EventManager* events = nullptr;
  RaceStatus* race = nullptr;
  bool operator==(const Seen&) const = default;
};

Seen Look() {
  return {GameManager::Instance(),  GeneralManager::Instance(), CameraManager::Instance(),
          SoundManager::Instance(), Pool::Instance(),           EventManager::Instance(),
          RaceStatus::Instance()};
}

std::unique_ptr<Engine> StartRace() {
  auto engine = std::make_unique<Engine>(QuietConfig());
  RegisterGameContent(*engine);
  SavedKeys::Level.Set(2);
  EXPECT_TRUE(engine->scenes().LoadNow("GameScene"));
  engine->Step();
  return engine;
}

const MeshPtr& PlayersFirstMesh(GameManager& gm) {
  return gm.characterScripts.at(0)->gameObject().GetComponentInChildren<MeshRenderer>()->mesh;
}

TEST(TwoEnginesTest, EachEngineSeesOnlyItsOwnSingletonsAndAssets) {
  std::unique_ptr<Engine> first = StartRace();
  const Seen firstSees = Look();
  ASSERT_TRUE(firstSees.game && firstSees.general && firstSees.camera && firstSees.sound &&
              firstSees.pool && firstSees.events);
  EXPECT_EQ(firstSees.race, firstSees.game);

  std::unique_ptr<Engine> second = std::make_unique<Engine>(QuietConfig());
  GameObject::Create("Bus")->AddComponent<EventManager>();
  // A fresh engine holds none of the first one's singletons.
  EXPECT_EQ(GameManager::Instance(), nullptr);
  EXPECT_EQ(RaceStatus::Instance(), nullptr);
  EXPECT_EQ(SoundManager::Instance(), nullptr);
  EXPECT_EQ(Pool::Instance(), nullptr);
  EXPECT_NE(EventManager::Instance(), firstSees.events);
  second.reset();
  EXPECT_EQ(Engine::Current(), first.get());

  second = StartRace();
  const Seen secondSees = Look();
  EXPECT_NE(secondSees.game, firstSees.game);
  EXPECT_NE(secondSees.sound, firstSees.sound);
  EXPECT_NE(secondSees.general, firstSees.general);

  // In turn: each engine's frames and each engine made current see that engine's own.
  for (int frame = 0; frame < 30; ++frame) {
    first->Step();
    second->Step();
  }
  first->MakeCurrent();
  EXPECT_TRUE(Look() == firstSees);
  const AnimatorControllerPtr firstRacerPoses = RacerAnimatorController();
  Font* firstFont = &Font::Regular();
  EXPECT_EQ(firstSees.game->characterScripts[0]->animator->controller().get(),
            firstRacerPoses.get());
  second->MakeCurrent();
  EXPECT_TRUE(Look() == secondSees);
  EXPECT_EQ(RacerAnimatorController().get(),
            RacerAnimatorController().get());  // built once per engine
  EXPECT_NE(RacerAnimatorController().get(), firstRacerPoses.get());
  EXPECT_NE(&Font::Regular(), firstFont);
  EXPECT_NE(PlayersFirstMesh(*secondSees.game).get(), PlayersFirstMesh(*firstSees.game).get());
  EXPECT_FALSE(Font::Regular().Glyph(U'W', 20).missing);

  // The first one goes; the second one is current and races on.
  first.reset();
  EXPECT_EQ(Engine::Current(), second.get());
  EXPECT_TRUE(Look() == secondSees);
  for (int frame = 0; frame < 600 && !secondSees.game->gameHasStarted; ++frame) second->Step();
  EXPECT_TRUE(secondSees.game->gameHasStarted);
  second.reset();
  EXPECT_EQ(Engine::Current(), nullptr);
}

}  // namespace
}  // namespace sprint::test
