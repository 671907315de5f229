// What stands between the chase camera and the player's racer fades, and only that: boxes of the
// course round a racer at the origin, seen from the race view (4.6 m up, 7.2 m behind, 24° down).
#include "camera/ViewClearance.h"

#include <gtest/gtest.h>

#include "TestEngine.h"
#include "camera/CameraOccluder.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace sprint::test {
namespace {

class ViewClearanceTest : public ::testing::Test {
 protected:
  ViewClearanceTest() {
    GameObject* cameraObject = GameObject::Create("Main Camera");
    cameraObject->SetTag("MainCamera");
    cameraObject->transform().SetPosition({0, 4.6f, -7.2f});
    cameraObject->transform().SetEulerAngles({24, 0, 0});
    camera = cameraObject->AddComponent<Camera>();
    camera->fieldOfView = 58;
    racer = GameObject::Create("Racer");
    clearance = cameraObject->AddComponent<ViewClearance>();
    clearance->target = &racer->transform();
  }

  // A box standing on the ground (its base at `at`), drawn with a shared material.
  MeshRenderer* Box(Vector3 at, Vector3 size) {
    GameObject* go = GameObject::Create("Box");
    go->transform().SetPosition(at);
    GameObject* body = GameObject::Create("Body", &go->transform());
    body->transform().SetLocalPosition({0, size.y / 2, 0});
    auto* renderer = body->AddComponent<MeshRenderer>(Mesh::Box(size), shared);
    go->AddComponent<CameraOccluder>();
    return renderer;
  }

  ViewClearance::Sight SightOf(MeshRenderer* renderer) {
    Vector3 corners[8];
    CameraOccluder::Part part;
    part.renderer = renderer;
    EXPECT_TRUE(CameraOccluder::Corners(part, corners));
    return ViewClearance::Classify(*camera, corners, racer->transform().position());
  }

  Engine engine{QuietConfig()};
  MaterialPtr shared = Material::Create(Color::Hex(0xff8000));
  Camera* camera = nullptr;
  GameObject* racer = nullptr;
  ViewClearance* clearance = nullptr;
};

struct SightCase {
  const char* name;
  Vector3 at, size;
  ViewClearance::Sight sight;
};

TEST_F(ViewClearanceTest, OnlyTallThingsBetweenTheCameraAndTheRacerAreInTheWay) {
  using S = ViewClearance::Sight;
  const SightCase cases[] = {
      {"a pole right in front of the racer", {0, 0, -1.5f}, {0.2f, 3, 0.2f}, S::CoversRacer},
      {"a pole half way to the camera", {0.3f, 0, -3}, {0.2f, 3, 0.2f}, S::CoversRacer},
      {"a short post half way to the camera", {0.3f, 0, -3}, {0.3f, 1.2f, 0.3f}, S::Clear},
      {"a block half way to the camera", {0.3f, 0, -3.5f}, {1, 1.5f, 1}, S::FillsForeground},
      {"the same block behind the racer", {0.3f, 0, 3.5f}, {1, 1.5f, 1}, S::Clear},
      {"a low pad in front of the racer", {0, 0, -2}, {2, 0.3f, 2}, S::Clear},
      {"a post beside the track, level with the racer", {-3.5f, 0, 0}, {0.3f, 3, 0.3f}, S::Clear},
      {"a small block aside in the foreground", {-2.5f, 0, -2.5f}, {0.4f, 1, 0.4f}, S::Clear},
      {"a wide wall across the foreground", {0, 0, -4.5f}, {6, 2.5f, 0.5f}, S::FillsForeground},
      {"a rock just under the lens", {0.5f, 3.4f, -6.4f}, {1, 1, 1}, S::AtTheLens},
      {"a rock just behind the lens", {0, 3.6f, -8.2f}, {1, 1, 1}, S::Clear},
  };
  for (const SightCase& c : cases) {
    MeshRenderer* box = Box(c.at, c.size);
    engine.Step();
    EXPECT_EQ(SightOf(box), c.sight) << c.name;
    box->transform().parent()->gameObject().SetActive(false);
  }
}

TEST_F(ViewClearanceTest, InTheWayFadesWithCopiesAndClearGetsItsOwnMaterialsBack) {
  MeshRenderer* pole = Box({0, 0, -1.5f}, {0.2f, 3, 0.2f});
  MeshRenderer* beside = Box({-3.5f, 0, 0}, {0.3f, 3, 0.3f});
  engine.RunFrames(30);
  ASSERT_NE(pole->material, shared);
  EXPECT_TRUE(pole->material->transparent);
  EXPECT_FLOAT_EQ(pole->material->color.a, CameraOccluder::kFadedOpacity);
  EXPECT_EQ(beside->material, shared);
  // The shared material is never touched: the other users keep their look.
  EXPECT_FALSE(shared->transparent);
  EXPECT_FLOAT_EQ(shared->color.a, 1);

  racer->transform().SetPosition({0, 0, -6});  // now in front of the pole
  engine.RunFrames(30);
  EXPECT_EQ(pole->material, shared);
}

// The knock-out replay counts what stands in the way of the views it may take.
TEST_F(ViewClearanceTest, CountsWhatStandsInTheWay) {
  Box({0, 0, -1.5f}, {0.2f, 3, 0.2f});
  Box({0.3f, 0, -3.5f}, {1, 1.5f, 1});
  Box({0.3f, 0, 3.5f}, {1, 1.5f, 1});
  engine.Step();
  EXPECT_EQ(ViewClearance::PartsInTheWay(*camera, racer->transform().position()), 2);
  camera->transform().SetPositionAndRotation({0, 4.6f, 7.2f}, Quaternion::Euler(24, 180, 0));
  EXPECT_EQ(ViewClearance::PartsInTheWay(*camera, racer->transform().position()), 1);
}

}  // namespace
}  // namespace sprint::test
