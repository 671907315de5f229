// A racer's name tag on screen: from the chase camera's distance on it keeps its size in the world
// (so far tags read as before), nearer the camera it stays no larger than from 5 m and fades out.
#include <gtest/gtest.h>

#include <cmath>

#include "TestEngine.h"
#include "camera/FollowTarget.h"
#include "content/racers/RacerOverheads.h"
#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"

namespace sprint::test {
namespace {

class NameTagSizeTest : public ::testing::Test {
 protected:
  NameTagSizeTest() {
    GameObject* cameraObject = GameObject::Create("Main Camera");
    cameraObject->SetTag("MainCamera");
    camera = cameraObject->AddComponent<Camera>();
    camera->fieldOfView = 58;
    racer = GameObject::Create("Racer");
    tag = MakeNameTag("Bo", false);
    tag->GetComponent<FollowTarget>()->SetTarget(&racer->transform());
  }

  // The tag's height on screen, in pixels, with its racer `distance` metres ahead of the camera.
  float PixelsTallAt(float distance) {
    racer->transform().SetPosition({0, -2.4f, distance});  // the tag itself at eye height
    engine.Step();
    float tall =
        tag->GetComponent<RectTransform>()->rect().height * tag->transform().lossyScale().y;
    Vector3 p = tag->transform().position();
    return camera->WorldToScreenPoint(p + Vector3{0, tall, 0}).y - camera->WorldToScreenPoint(p).y;
  }
  float Alpha() const {
    auto* group = tag->GetComponent<CanvasGroup>();
    return group ? group->alpha : 1;
  }

  Engine engine{QuietConfig()};
  Camera* camera = nullptr;
  GameObject* racer = nullptr;
  GameObject* tag = nullptr;
};

TEST_F(NameTagSizeTest, FarTagsKeepTheirSizeAndNearOnesStayAsLargeAsFromFiveMetres) {
  const float fromFive = PixelsTallAt(5);
  ASSERT_GT(fromFive, 10);
  // Beyond 5 m a tag shrinks with its distance as a thing of the world does.
  for (float distance : {7.5f, 20.f, 60.f}) {
    EXPECT_NEAR(PixelsTallAt(distance), fromFive * 5 / distance, 0.5f) << distance;
    EXPECT_EQ(Alpha(), 1) << distance;
  }
  for (float distance : {4.f, 2.f, 1.f, 0.5f})
    EXPECT_NEAR(PixelsTallAt(distance), fromFive, 0.5f) << distance;
}

TEST_F(NameTagSizeTest, TagsFadeOutRightInFrontOfTheCamera) {
  const struct {
    float distance, alpha;
  } cases[] = {{3, 1}, {2.25f, 0.5f}, {1.5f, 0}, {0.5f, 0}, {-2, 0}};
  for (auto c : cases) {
    PixelsTallAt(c.distance);
    EXPECT_NEAR(Alpha(), c.alpha, 0.01f) << c.distance;
  }
  PixelsTallAt(10);  // back out again: whole
  EXPECT_EQ(Alpha(), 1);
}

}  // namespace
}  // namespace sprint::test
