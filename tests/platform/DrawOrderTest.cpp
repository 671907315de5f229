#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <utility>

#include "TestEngine.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderSystem.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace sprint {
namespace {

// Two racers side by side are equally near the camera; where their hands touch, the one drawn
// first wins the tied depth test. That order must be the scene's (the order the renderers were
// made), never the order of their materials in memory, or a frame changes with the build.
TEST(DrawOrderTest, EquallyNearRenderersDrawInTheOrderTheyWereMade) {
  for (bool firstHasHigherAddress : {true, false}) {
    Engine engine{test::QuietConfig()};
    auto& render = engine.GetOrAddSystem<RenderSystem>();
    render.SetDevice(std::make_unique<NullRenderDevice>(/*gathersFrames=*/true));
    GameObject::Create("Camera")->AddComponent<Camera>();
    MaterialPtr first = Material::Create(Color::red()), second = Material::Create(Color::blue());
    if (std::less<>()(first.get(), second.get()) == firstHasHigherAddress) std::swap(first, second);
    MeshPtr box = Mesh::Box();
    for (auto [x, material] : {std::pair{-1.f, first}, std::pair{1.f, second}}) {
      GameObject* racer = GameObject::Create("Racer");
      racer->transform().SetPosition({x, 0, 5});
      racer->AddComponent<MeshRenderer>(box, material);
    }
    engine.Step();
    ASSERT_FALSE(render.lastFrame().views.empty());
    const ViewItem& view = render.lastFrame().views[0];
    ASSERT_EQ(view.opaque.size(), 2u);
    EXPECT_EQ(render.lastFrame().items[view.opaque[0]].material, first.get())
        << "first made has the " << (firstHasHigherAddress ? "higher" : "lower") << " address";
  }
}

}  // namespace
}  // namespace sprint
