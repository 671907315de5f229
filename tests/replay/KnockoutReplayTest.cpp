// The knock-out replay: the last seconds kept as the race runs, shown again on the held scene,
// and a race that ends the same whether or not it was shown.
#include <gtest/gtest.h>

#include "TestEngine.h"
#include "app/Autoplay.h"
#include "camera/CameraOccluder.h"
#include "camera/ViewClearance.h"
#include "content/GameContent.h"
#include "platform/input/InputSystem.h"
#include "platform/math/Random.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "progress/SavedKeys.h"
#include "race/GameManager.h"
#include "racers/Character.h"
#include "replay/KnockoutReplay.h"
#include "replay/PoseHistory.h"
#include "watcher/CountingCharacter.h"

namespace sprint::test {
namespace {

TEST(PoseHistoryTest, ShowsTheKeptFramesAndPutsThePresentBackExactly) {
  Engine engine{QuietConfig()};
  GameObject* racer = GameObject::Create("Racer");
  GameObject* arm = GameObject::Create("Arm", &racer->transform());
  PoseHistory history(3);
  history.Follow({&racer->transform(), &arm->transform()});
  for (int frame = 0; frame < 5; ++frame) {  // frames 2, 3 and 4 are kept
    racer->transform().SetPosition({0, 0, static_cast<float>(frame)});
    arm->transform().SetLocalEulerAngles({0, 0, 10.f * static_cast<float>(frame)});
    history.Capture();
  }
  ASSERT_EQ(history.frameCount(), 3u);
  const PoseHistory::Present present = history.Save();
  const uint64_t version = arm->transform().hierarchyVersion();
  history.Show(0);
  EXPECT_FLOAT_EQ(racer->transform().position().z, 2);
  history.Show(1.5f);  // halfway from frame 3 to frame 4
  EXPECT_FLOAT_EQ(racer->transform().position().z, 3.5f);
  EXPECT_NEAR(arm->transform().localEulerAngles().z, 35, 0.01f);
  EXPECT_FLOAT_EQ(history.RootPosition(0, 9).z, 4);  // past the newest: the newest
  history.Restore(present);
  EXPECT_FLOAT_EQ(racer->transform().position().z, 4);
  EXPECT_NEAR(arm->transform().localEulerAngles().z, 40, 0.01f);
  EXPECT_EQ(arm->transform().hierarchyVersion(), version);  // to the physics, nothing moved
}

// A reckless pilot on the tutorial, caught by the watcher; the replay plays (and maybe is
// skipped with Return: a click would move the pointer the racer steers by) or not. What the
// race comes to, and how many frames were held.
struct Outcome {
  std::string result;
  RandomSource::State random{};
  int heldFrames = 0;
};

Outcome RecklessRace(bool replays, int skipAfterHeldFrames = -1) {
  Engine engine{QuietConfig()};
  RegisterGameContent(engine);
  SavedKeys::Level.Set(1);
  Outcome outcome;
  if (!engine.scenes().LoadNow("GameScene")) return outcome;
  AttachAutoplayPilot(engine, /*neverStops=*/true);
  engine.FindObjectOfType<KnockoutReplay>()->playsReplays = replays;
  const uint64_t start = engine.time().frameCount;
  auto& input = engine.GetOrAddSystem<InputSystem>();
  for (int step = 0; step < 20000; ++step) {
    if (GameManager::Instance() && GameManager::Instance()->endScreenIsReady) break;
    if (engine.sceneHeld() && ++outcome.heldFrames == skipAfterHeldFrames) {
      input.Feed(InputEvent::Key(InputEvent::Type::KeyDown, KeyCode::Return));
      input.Feed(InputEvent::Key(InputEvent::Type::KeyUp, KeyCode::Return));
    }
    engine.Step(1.0 / 60.0);
  }
  const long frames = static_cast<long>(engine.time().frameCount - start);
  outcome.result = AutoplayResultJson(ReadRaceResult(engine, frames, 0));
  outcome.random = engine.random().state();
  return outcome;
}

TEST(KnockoutReplayTest, RaceEndsTheSameWhetherTheCatchIsReplayedOrSkippedOrNot) {
  const Outcome plain = RecklessRace(false);
  ASSERT_NE(plain.result.find("\"deathsByWatcher\":"), std::string::npos) << plain.result;
  ASSERT_EQ(plain.result.find("\"deathsByWatcher\":0"), std::string::npos) << plain.result;
  EXPECT_EQ(plain.heldFrames, 0);
  const Outcome replayed = RecklessRace(true);
  // Every catch played through: two seconds at half speed, and a moment on the catch.
  EXPECT_GT(replayed.heldFrames, 4 * 60);
  EXPECT_EQ(replayed.result, plain.result);
  EXPECT_EQ(replayed.random, plain.random);
  const Outcome skipped = RecklessRace(true, 20);
  EXPECT_EQ(skipped.heldFrames, 20);  // the key's frame was the last one held
  EXPECT_EQ(skipped.result, plain.result);
}

// A pole of the course stands in the replay's usual view of the caught racer: the replay takes
// another view, with nothing in front of the racer.
TEST(KnockoutReplayTest, TakesAViewWithNothingInFrontOfTheRacer) {
  Engine engine{QuietConfig()};
  GameObject* cameraObject = GameObject::Create("Main Camera");
  cameraObject->SetTag("MainCamera");
  auto* camera = cameraObject->AddComponent<Camera>();
  GameObject* controller = GameObject::Create("GameManager");
  controller->SetActive(false);  // it only holds the racer list here
  GameManager* gm = controller->AddComponent<GameManager>();
  SetCurrentInstance<GameManager>(gm);
  GameObject* racer = GameObject::Create("Racer");
  gm->characterScripts = {racer->AddComponent<Character>()};
  GameObject* watcher = GameObject::Create("Watcher");
  watcher->transform().SetPosition({0, 0, 60});
  watcher->AddComponent<CountingCharacter>();
  GameObject* pole = GameObject::Create("Pole");  // between the racer and the usual view
  pole->transform().SetPosition({-0.5f, 2, 4});
  pole->AddComponent<MeshRenderer>(Mesh::Box({0.3f, 4, 0.3f}), Material::Create(Color::white()));
  pole->AddComponent<CameraOccluder>();
  auto* replay = GameObject::Create("Replay")->AddComponent<KnockoutReplay>();
  engine.RunFrames(10);
  ASSERT_TRUE(replay->Play());
  engine.RunFrames(2);
  ASSERT_TRUE(replay->isPlaying());
  EXPECT_GT(camera->transform().position().x, 0);  // the other side of the line from the watcher
  EXPECT_EQ(ViewClearance::PartsInTheWay(*camera, racer->transform().position()), 0);
  replay->Finish();
}

}  // namespace
}  // namespace sprint::test
