// Snapshots headless: which renderers and lights a picture takes, and the null device's plain
// picture. The GL picture itself is checked in tests/render.
#include <gtest/gtest.h>

#include <memory>

#include "TestEngine.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Snapshot.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace sprint {
namespace {

class SnapshotTest : public ::testing::Test {
 protected:
  void SetUp() override { engine.AddSystem(std::make_unique<RenderSystem>()); }

  // Makes a unit box whose colour doubles as its mark in the checks. An alpha below 1, as for the
  // glass, puts it in the transparent list.
  GameObject* Box(const char* name, Transform* parent, Color colour) {
    GameObject* go = GameObject::Create(name, parent);
    go->AddComponent<MeshRenderer>(Mesh::Box({1, 1, 1}), Material::Create(colour));
    return go;
  }

  Engine engine{test::QuietConfig()};
};

TEST_F(SnapshotTest, TakesTheHiddenSubjectsShownPartsAndOnlyTheGivenLights) {
  GameObject* subject = Box("Subject", nullptr, Color::Hex(0xff0000));
  Box("Arm", &subject->transform(), Color::Hex(0x00ff00));
  // Switched off by its own flag, while the arm and the glass are inactive only through the
  // subject. The count of three items rests on that difference.
  Box("PackedAway", &subject->transform(), Color::Hex(0x0000ff))->SetActive(false);
  Box("Glass", &subject->transform(), Color(1, 1, 1, 0.5f));
  subject->SetActive(false);  // a menu model kept hidden still has its picture taken
  Box("Scenery", nullptr, Color::white());
  GameObject::Create("SceneSun")->AddComponent<Light>();

  GameObject* studio = GameObject::Create("Studio");
  // The camera and lights work from under a switched-off parent, because the snapshot is handed
  // them and does not look for active ones in the scene.
  studio->SetActive(false);
  auto* camera = GameObject::Create("Camera", &studio->transform())->AddComponent<Camera>();
  camera->transform().SetPosition({0, 0, -5});
  auto* spot = GameObject::Create("Spot", &studio->transform())->AddComponent<Light>();
  spot->type = Light::Type::Spot;
  // Keeps the default type, directional. It is passed after the spot on purpose: if the given
  // order were kept, lights[0] would be the spot and the check below would fail.
  auto* key = GameObject::Create("Key", &studio->transform())->AddComponent<Light>();

  RenderFrame frame = BuildSnapshotFrame({subject, camera, {spot, key}}, 64, 32, RenderSettings{});
  ASSERT_EQ(frame.views.size(), 1u);
  const ViewItem& view = frame.views[0];
  EXPECT_EQ(frame.items.size(), 3u) << "subject, arm and glass; not the packed-away part";
  EXPECT_EQ(view.opaque.size(), 2u);
  EXPECT_EQ(view.transparent.size(), 1u);
  // Only the scenery is plain white. The glass differs from it by its alpha of 0.5, so a match
  // would mean that the scenery got into the picture.
  for (const DrawItem& item : frame.items) EXPECT_NE(item.material->color, Color::white());
  ASSERT_EQ(frame.lights.size(), 2u);
  EXPECT_TRUE(frame.hasSun);
  EXPECT_FALSE(frame.sunShadows);
  EXPECT_EQ(frame.lights[0].type, 0) << "the directional key light comes first, as the sun";
  EXPECT_FALSE(frame.settings.fog);
  // In a perspective matrix this ratio is width over height, here 64 / 32 = 2.
  EXPECT_NEAR(view.projection[1][1] / view.projection[0][0], 2.f, 1e-4f)
      << "the picture's own aspect, not the screen's";
}

TEST_F(SnapshotTest, NullDeviceGivesAPlainPictureOfTheTexturesSize) {
  GameObject* subject = Box("Subject", nullptr, Color::Hex(0xff0000));
  auto* camera = GameObject::Create("Camera")->AddComponent<Camera>();
  camera->backgroundColor = Color(0.2f, 0.4f, 0.6f, 0);
  Texture2D picture(48, 24);
  uint64_t version = picture.version();
  // The null device answers false, yet it still fills the texture, as the checks below show.
  EXPECT_FALSE(RenderSnapshot({subject, camera, {}}, picture));
  EXPECT_EQ(picture.width(), 48);
  EXPECT_EQ(picture.height(), 24);
  EXPECT_GT(picture.version(), version) << "applied, so a device uploads it";
  // Two opposite corners and the middle all hold the background, alpha 0 included. The opaque red
  // subject would show as blue 0 and alpha 1.
  for (auto [x, y] : {std::pair{0, 0}, {47, 23}, {24, 12}}) {
    Color c = picture.GetPixel(x, y);
    EXPECT_NEAR(c.b, 0.6f, 0.01f);
    EXPECT_EQ(c.a, 0.f);
  }
}

}  // namespace
}  // namespace sprint
