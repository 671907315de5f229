#pragma once
// A hidden window with the GL device and an engine that renders into it (offscreen driver).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "TestEngine.h"
#include "platform/render/RenderSystem.h"
#include "platform/sdl/SdlPlatform.h"

namespace sprint::test {

struct Pixel {
  int r, g, b;
  int luminance() const { return (r * 299 + g * 587 + b * 114) / 1000; }
};

class RenderFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    SdlPlatform::Options options;
    options.hidden = true;
    options.vsync = false;
    std::string error;
    ASSERT_TRUE(platform.Open(options, error)) << error;
    auto device = platform.CreateRenderDevice(error);
    ASSERT_TRUE(device) << error;
    render = &engine.AddSystem(std::make_unique<RenderSystem>());
    render->SetDevice(std::move(device));
    render->SetScreenSize(kWidth, kHeight);
  }
  void TearDown() override {
    EXPECT_FALSE(engine.log().Contains("OpenGL reported")) << "the frames drew without GL errors";
    if (render) render->SetDevice(nullptr);  // while the GL context is alive
  }
  // Renders one frame and keeps its pixels (rows from the top).
  void Capture() {
    engine.Step();
    ASSERT_TRUE(render->device().ReadPixels(width, height, pixels));
  }
  Pixel At(int x, int yFromTop) const {
    x = std::clamp(x, 0, width - 1);  // a point off the picture reads its edge, never past it
    yFromTop = std::clamp(yFromTop, 0, height - 1);
    size_t i =
        (static_cast<size_t>(yFromTop) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4;
    return {pixels[i], pixels[i + 1], pixels[i + 2]};
  }

  static constexpr int kWidth = 540, kHeight = 960;
  Engine engine{QuietConfig()};
  SdlPlatform platform;
  RenderSystem* render = nullptr;
  int width = 0, height = 0;
  std::vector<uint8_t> pixels;
};

}  // namespace sprint::test
