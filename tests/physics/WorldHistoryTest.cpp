// A scene's physics depends on that scene alone: a world that held other things before (the
// menu ahead of a race) plays a scene exactly as a world that never held anything.
#include <gtest/gtest.h>

#include <vector>

#include "PhysicsFixture.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"

namespace sprint::test {
namespace {

// A heap of balls and boxes dropped onto the ground and onto each other, and the moving parts
// of a scene before it (a box falling on a stage, a ball rolling).
void BuildHeap() {
  Ground();
  for (int i = 0; i < 24; ++i) {
    const float x = static_cast<float>(i % 4) * 0.45f - 0.7f, z = static_cast<float>(i % 3) * 0.4f;
    const float y = 0.6f + static_cast<float>(i) * 0.55f;
    if (i % 2)
      Ball("Ball", {x, y, z}, 0.3f);
    else
      Box("Box", {x + 0.1f, y, z - 0.1f}, {0.5f, 0.5f, 0.5f}, BodyKind::Dynamic);
  }
}
void BuildStage() {
  Ground();
  Box("Stage", {0, 0.25f, 0}, {3, 0.5f, 3});
  Box("Falling", {0.2f, 3, 0}, {0.6f, 0.6f, 0.6f}, BodyKind::Dynamic);
  Ball("Rolling", {-2, 0.5f, 0}, 0.5f)->GetComponent<Rigidbody>()->SetVelocity({1, 0, 0.3f});
}

std::vector<Vector3> HeapAfterFiveSeconds(bool stageFirst) {
  Engine engine{QuietConfig()};
  engine.scenes().AddToBuild("Stage", BuildStage);
  engine.scenes().AddToBuild("Heap", BuildHeap);
  if (stageFirst) {
    engine.scenes().LoadNow("Stage");
    engine.RunFrames(90, 1.0 / 60);
  }
  engine.scenes().LoadNow("Heap");
  engine.RunFrames(300, 1.0 / 60);
  std::vector<Vector3> where;
  for (Rigidbody* body : engine.FindObjectsOfType<Rigidbody>())
    where.push_back(body->transform().position());
  return where;
}

TEST(WorldHistoryTest, ASceneAfterAnotherPlaysAsInAWorldThatNeverHeldAnything) {
  const std::vector<Vector3> fresh = HeapAfterFiveSeconds(false);
  const std::vector<Vector3> after = HeapAfterFiveSeconds(true);
  ASSERT_EQ(fresh.size(), 24u);
  ASSERT_EQ(after.size(), fresh.size());
  for (size_t i = 0; i < fresh.size(); ++i) {
    // Exactly: a replay is only as good as the last bit.
    EXPECT_EQ(after[i].x, fresh[i].x) << "body " << i;
    EXPECT_EQ(after[i].y, fresh[i].y) << "body " << i;
    EXPECT_EQ(after[i].z, fresh[i].z) << "body " << i;
  }
}

}  // namespace
}  // namespace sprint::test
