#include <gtest/gtest.h>

#include "TestEngine.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/particles/TrailRenderer.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderSystem.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace sprint {
namespace {

// Particles and trails reach the renderer as camera-facing geometry (six vertices a quad).
TEST(EffectsDrawTest, ParticlesAndTrailsBecomeEffectGeometry) {
  Engine engine{test::QuietConfig()};
  auto& render = engine.GetOrAddSystem<RenderSystem>();
  render.SetDevice(std::make_unique<NullRenderDevice>(/*gathersFrames=*/true));
  GameObject::Create("Camera")->AddComponent<Camera>();

  auto* effect = GameObject::Create("Sparks");
  effect->transform().SetPosition({0, 0, 10});
  effect->SetActive(false);
  auto* ps = effect->AddComponent<ParticleSystem>();
  ps->rateOverTime = 0;
  ps->startSpeed = 0;
  ps->startLifetime = 5;
  ps->bursts = {{0, 4}};
  effect->SetActive(true);
  engine.Step();
  ASSERT_FALSE(render.lastFrame().views.empty());
  EXPECT_EQ(render.lastFrame().views[0].effects.size(), 4u * 6u);

  auto* runner = GameObject::Create("Runner");
  runner->transform().SetPosition({0, 0, 8});
  auto* trail = runner->AddComponent<TrailRenderer>();
  trail->minVertexDistance = 0.1f;
  for (int i = 1; i <= 3; ++i) {
    runner->transform().SetPosition({0.5f * i, 0, 8});
    engine.Step();
  }
  // Three trail points (the head is on the last): two segments of two triangles.
  EXPECT_EQ(render.lastFrame().views[0].effects.size(), 4u * 6u + 2u * 6u);
}

}  // namespace
}  // namespace sprint
