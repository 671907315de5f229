#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "RenderFixture.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Texture2D.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/sdl/GlOffscreenTarget.h"
#include "platform/sdl/PngFile.h"

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wall"
#pragma GCC diagnostic ignored "-Wextra"
#pragma GCC diagnostic ignored "-Wpedantic"
#pragma GCC diagnostic ignored "-Wshadow"
#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_STATIC
#include <stb/stb_image.h>
#pragma GCC diagnostic pop

// The GL driver (llvmpipe's code generator) keeps a few allocations to the end of the process
// that the leak checker of the debug build cannot tell from ours, and with the driver kept
// loaded the checker's own thread scan fails on this test program's UI cases. The game itself
// keeps its leak checks (src/app/LeakChecks.cpp): the screenshot runs below check them.
extern "C" const char* __lsan_default_options() {
  return "detect_leaks=0";
}

namespace sprint {
namespace {

using test::Pixel;
namespace fs = std::filesystem;

constexpr Color kSky = Color(0.30f, 0.60f, 0.90f);

class SceneRenderTest : public test::RenderFixture {
 protected:
  // Camera above the ground looking along +z and a little down; a red box straight ahead; the
  // sun shines from behind the camera's left, so the box's shadow falls on the ground to its
  // right and behind it, where the camera sees it past the box.
  void BuildScene() {
    RenderSettings& s = render->settings();
    s.skyTopColor = s.skyHorizonColor = s.skyGroundColor = kSky;
    s.fog = false;
    GameObject* cam = GameObject::Create("Main Camera");
    cam->SetTag("MainCamera");
    cam->transform().SetPosition({0, 3, -6});
    cam->transform().SetEulerAngles({20, 0, 0});
    camera = cam->AddComponent<Camera>();
    GameObject* sun = GameObject::Create("Sun");
    sun->transform().SetEulerAngles({45, 60, 0});
    sun->AddComponent<Light>();
    GameObject* ground = GameObject::Create("Ground");
    ground->AddComponent<MeshRenderer>(Mesh::Plane({60, 60}),
                                       Material::Create(Color(0.8f, 0.8f, 0.8f)));
    GameObject* box = GameObject::Create("Box");
    box->transform().SetPosition({0, 0.75f, 0});
    boxRenderer = box->AddComponent<MeshRenderer>(Mesh::Box({1.5f, 1.5f, 1.5f}),
                                                  Material::Create(Color(0.9f, 0.1f, 0.1f)));
  }
  Pixel AtWorld(Vector3 world) const {
    Vector3 s = camera->WorldToScreenPoint(world);
    EXPECT_TRUE(s.x >= 0 && s.x < width && s.y >= 0 && s.y < height && s.z > 0) << "off screen";
    return At(static_cast<int>(s.x), height - 1 - static_cast<int>(s.y));
  }
  Camera* camera = nullptr;
  MeshRenderer* boxRenderer = nullptr;
};

TEST_F(SceneRenderTest, BoxColourAtTheCentreSkyInTheCornersShadowBehind) {
  BuildScene();
  engine.Step();
  // Written and read back as a PNG, as a player's screenshot would be.
  int w = 0, h = 0;
  std::vector<uint8_t> frame;
  ASSERT_TRUE(render->device().ReadPixels(w, h, frame));
  fs::path png =
      fs::temp_directory_path() / ("spotlight-render-" + std::to_string(::getpid()) + ".png");
  ASSERT_TRUE(WritePng(png.string(), w, h, frame));
  int channels = 0;
  stbi_uc* data = stbi_load(png.string().c_str(), &width, &height, &channels, 4);
  ASSERT_NE(data, nullptr);
  pixels.assign(data, data + static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
  stbi_image_free(data);
  fs::remove(png);
  ASSERT_EQ(width, kWidth);
  ASSERT_EQ(height, kHeight);

  Pixel centre = AtWorld({0, 0.75f, -0.75f});  // the middle of the box's front face
  EXPECT_GT(centre.r, 120);
  EXPECT_LT(centre.g, centre.r / 3);
  EXPECT_LT(centre.b, centre.r / 3);
  for (int x : {2, width - 3}) {
    Pixel corner = At(x, 2);
    EXPECT_NEAR(corner.r, kSky.r * 255, 6) << "corner x " << x;
    EXPECT_NEAR(corner.g, kSky.g * 255, 6);
    EXPECT_NEAR(corner.b, kSky.b * 255, 6);
  }
  Pixel shadowed = AtWorld({1.2f, 0, 0.4f});
  Pixel lit = AtWorld({-1.2f, 0, 0.4f});  // the same spot mirrored to the sunny side
  EXPECT_LT(shadowed.luminance(), lit.luminance() * 3 / 4)
      << "shadow " << shadowed.luminance() << " lit " << lit.luminance();
}

// A mesh that leaves its arrays to the device draws as one that keeps them, holds none of its own
// while the device has them, and gets them back as they were (only the arrays it had) when the
// device goes.
TEST_F(SceneRenderTest, MeshLeftToTheDeviceDrawsTheSameAndGetsItsArraysBack) {
  BuildScene();
  Capture();
  const std::vector<uint8_t> kept = pixels;
  MeshPtr box = Mesh::Box({1.5f, 1.5f, 1.5f});
  box->colors.assign(box->vertices.size(), Color::white());
  const Mesh before = *box;
  box->releaseArraysOnUpload = true;
  boxRenderer->mesh = box;
  Capture();
  EXPECT_TRUE(pixels == kept);
  EXPECT_TRUE(box->arraysReleased());
  EXPECT_TRUE(box->vertices.empty() && box->indices.empty() && box->colors.empty());
  EXPECT_EQ(box->indexCount(), before.indices.size());
  Capture();  // drawn again from the device's copy
  EXPECT_TRUE(pixels == kept);

  render->SetDevice(nullptr);
  EXPECT_FALSE(box->arraysReleased());
  EXPECT_EQ(box->vertices, before.vertices);
  EXPECT_EQ(box->normals, before.normals);
  EXPECT_EQ(box->uv, before.uv);
  EXPECT_EQ(box->colors, before.colors);
  EXPECT_EQ(box->indices, before.indices);
}

// A picture that leaves its pixels to the device draws as one that keeps them, reads as clear
// while the device has them, and gets them back as they were when the device goes.
TEST_F(SceneRenderTest, PictureLeftToTheDeviceDrawsTheSameAndGetsItsPixelsBack) {
  BuildScene();
  auto paint = [] {
    auto picture = std::make_shared<Texture2D>(4, 4);
    for (int y = 0; y < 4; ++y)
      for (int x = 0; x < 4; ++x) picture->SetPixel(x, y, Color(x / 3.f, y / 3.f, 0.5f, 1));
    picture->Apply();
    return picture;
  };
  TexturePtr kept = paint(), left = paint();
  const std::vector<uint8_t> painted(kept->data(), kept->data() + 4 * 4 * 4);
  left->releasePixelsOnUpload = true;
  boxRenderer->material->texture = kept;
  Capture();
  const std::vector<uint8_t> withKept = pixels;
  boxRenderer->material->texture = left;
  Capture();
  EXPECT_TRUE(pixels == withKept);
  EXPECT_TRUE(left->pixelsReleased());
  EXPECT_EQ(left->GetPixel(3, 0), Color(0, 0, 0, 0));

  render->SetDevice(nullptr);
  ASSERT_FALSE(left->pixelsReleased());
  EXPECT_TRUE(std::vector<uint8_t>(left->data(), left->data() + 4 * 4 * 4) == painted);
}

// The pictures' target is let go between bursts of pictures and made again for the next one.
TEST_F(SceneRenderTest, PictureTargetIsMadeAgainAfterItWasLetGo) {
  GlOffscreenTarget target;
  Texture2D picture(4, 4);
  for (float green : {1.f, 0.f}) {
    target.Bind(8, 8);
    glClearColor(0, green, 1 - green, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    target.ReadInto(picture, 2);
    EXPECT_EQ(picture.GetPixel(1, 2), Color(0, green, 1 - green, 1));
    target.Release();
    EXPECT_FALSE(target.allocated());
  }
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

TEST_F(SceneRenderTest, SharedMaterialRecolourReachesEveryUser) {
  BuildScene();
  auto shared = Material::Create(Color(0.1f, 0.2f, 0.9f));
  for (auto* r : engine.FindObjectsOfType<MeshRenderer>())
    if (r->gameObject().name() == "Box") r->material = shared;
  Capture();
  Pixel before = AtWorld({0, 0.75f, -0.75f});
  EXPECT_GT(before.b, before.r * 2);
  shared->SetColor(Color(0.1f, 0.9f, 0.1f));
  Capture();
  Pixel after = AtWorld({0, 0.75f, -0.75f});
  EXPECT_GT(after.g, after.b * 2);
}

TEST_F(SceneRenderTest, SpotLightLightsItsConeOnly) {
  BuildScene();
  for (Light* l : engine.FindObjectsOfType<Light>()) l->SetEnabled(false);
  render->settings().ambientIntensity = 0.1f;
  GameObject* lamp = GameObject::Create("Lamp");
  lamp->transform().SetPosition({-2, 4, 3});
  lamp->transform().SetEulerAngles({90, 0, 0});  // straight down
  Light* spot = lamp->AddComponent<Light>();
  spot->type = Light::Type::Spot;
  spot->spotAngle = 40;
  spot->range = 8;
  spot->intensity = 2;
  Capture();
  Pixel inside = AtWorld({-2, 0, 3}), outside = AtWorld({-2, 0, 6});
  EXPECT_GT(inside.luminance(), 100);
  EXPECT_LT(outside.luminance(), 40);
}

// Unlit, textured and fogged surfaces each draw with their own build of the lit shader.
TEST_F(SceneRenderTest, UnlitTexturedAndFoggedSurfacesKeepTheirLook) {
  BuildScene();
  auto unlit = Material::Create(Color(0.2f, 0.7f, 0.2f));
  unlit->unlit = true;
  auto textured = Material::Create(Color::white());
  textured->texture = std::make_shared<Texture2D>(2, 2);
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 2; ++x) textured->texture->SetPixel(x, y, Color(0.1f, 0.2f, 0.9f));
  textured->texture->Apply();
  for (auto [x, material] : {std::pair{-2.f, unlit}, std::pair{2.f, textured}}) {
    GameObject* go = GameObject::Create("Part");
    go->transform().SetPosition({x, 0.5f, 4});
    go->AddComponent<MeshRenderer>(Mesh::Box(), material);
  }
  Capture();
  Pixel front = AtWorld({-2, 0.5f, 3.5f}), top = AtWorld({-2, 1, 4});
  EXPECT_NEAR(front.g, 179, 3) << "unlit: the colour as it is";
  EXPECT_NEAR(top.g, front.g, 3) << "unlit: no shading between faces";
  Pixel blue = AtWorld({2, 0.5f, 3.5f});
  EXPECT_GT(blue.b, 2 * blue.r) << "the texture multiplies the white material";

  RenderSettings& s = render->settings();
  s.fog = true;
  s.fogColor = Color(0.9f, 0.2f, 0.9f);
  s.fogStartDistance = 0.5f;
  s.fogEndDistance = 1;
  Capture();
  for (Vector3 p : {Vector3{-2, 0.5f, 3.5f}, Vector3{2, 0.5f, 3.5f}, Vector3{0, 0.75f, -0.75f}}) {
    Pixel fogged = AtWorld(p);
    EXPECT_NEAR(fogged.r, 230, 4) << p.x;
    EXPECT_NEAR(fogged.g, 51, 4) << p.x;
  }
}

// How a device puts a frame together: multisampled at full size (screenshots, GPUs), or as on
// a software rasteriser, the scene at three quarters of the size in the window itself, or in
// targets of its own when the window has another size than the frame.
struct Composition {
  const char* name;  // the frame's size: the fixture's window is 540 x 960
  int samples;
  float renderScale;
  int frameWidth, frameHeight;
};

// A UI list submitted each frame before the render step, as the UI toolkit does.
class UiRenderTest : public SceneRenderTest, public ::testing::WithParamInterface<Composition> {
 protected:
  void SetUp() override {
    SceneRenderTest::SetUp();
    const Composition& c = GetParam();
    std::string error;
    render->SetDevice(platform.CreateRenderDevice(error, c.samples));
    ASSERT_EQ(render->device().name(), "opengl") << error;
    render->settings().renderScale = c.renderScale;
    render->SetScreenSize(c.frameWidth, c.frameHeight);
  }
  void Quad(float x0, float y0, float x1, float y1, uint8_t r, uint8_t g, uint8_t b) {
    auto base = static_cast<uint32_t>(list.vertices.size());
    list.vertices.push_back({x0, y0, 0, 0, r, g, b, 255});
    list.vertices.push_back({x1, y0, 1, 0, r, g, b, 255});
    list.vertices.push_back({x1, y1, 1, 1, r, g, b, 255});
    list.vertices.push_back({x0, y1, 0, 1, r, g, b, 255});
    list.indices.insert(list.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
  }
  void SubmitEachFrame() {
    struct Submitter : EngineSystem {
      DrawList2DQueue* q;
      const DrawList2D* l;
      void OnAfterLateUpdate() override { q->Submit(l); }
    };
    auto submitter = std::make_unique<Submitter>();
    submitter->q = &engine.AddSystem(std::make_unique<DrawList2DQueue>());
    submitter->l = &list;
    engine.AddSystem(std::move(submitter));
  }
  DrawList2D list;
};

TEST_P(UiRenderTest, WorldSpaceListsAreDepthTestedAgainstTheScene) {
  BuildScene();
  list.worldSpace = true;
  Quad(0, 0, 1, 1, 0, 255, 0);  // a green metre square
  list.commands.push_back({nullptr, 0, 6});
  SubmitEachFrame();
  auto place = [&](float z) {  // centred on the box's front, facing the camera
    list.worldMatrix = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, -0.5f, 0.25f, z, 1};
  };
  place(-1.5f);
  Capture();
  Pixel inFront = AtWorld({0, 0.75f, -0.75f});
  EXPECT_GT(inFront.g, 200);
  EXPECT_LT(inFront.r, 60);
  place(1.5f);
  Capture();
  Pixel behind = AtWorld({0, 0.75f, -0.75f});
  EXPECT_GT(behind.r, 120) << "the box hides the square behind it";
  EXPECT_LT(behind.g, 60);
}

TEST_P(UiRenderTest, ScreenSpaceUiDrawsOnTopAndHonoursTheClip) {
  BuildScene();
  Quad(0, 0, 100, 100, 255, 255, 0);    // yellow square at the top-left
  Quad(200, 0, 400, 100, 255, 0, 255);  // magenta, clipped to its left half
  list.commands.push_back({nullptr, 0, 6});
  UiDrawCommand clipped{nullptr, 6, 6};
  clipped.clip = true;
  clipped.clipRect = {200, 0, 100, 100};
  list.commands.push_back(clipped);
  SubmitEachFrame();
  Capture();
  Pixel yellow = At(50, 50);
  EXPECT_GT(yellow.r, 240);
  EXPECT_GT(yellow.g, 240);
  EXPECT_LT(yellow.b, 20);
  Pixel inside = At(250, 50), outside = At(350, 50);
  EXPECT_GT(inside.r, 240);
  EXPECT_GT(inside.b, 240);
  EXPECT_NEAR(outside.b, kSky.b * 255, 8) << "the clip keeps the sky visible there";
}

TEST_P(UiRenderTest, GlyphMasksTakeTheirColourFromTheVertices) {
  BuildScene();
  // A black, fully covered texel, drawn as a mask and as a plain texture side by side, from x.
  auto maskAndPlain = [&](Texture2D::Format format, float x) {
    auto texture = std::make_shared<Texture2D>(1, 1, format);
    texture->SetPixel(0, 0, Color(0, 0, 0, 1));
    texture->Apply();
    auto first = static_cast<uint32_t>(list.indices.size());
    Quad(x, 0, x + 100, 100, 255, 255, 255);
    Quad(x + 100, 0, x + 200, 100, 255, 255, 255);
    UiDrawCommand mask{texture, first, 6};
    mask.alphaIsCoverage = true;
    list.commands.push_back(mask);
    list.commands.push_back({texture, first + 6, 6});
  };
  maskAndPlain(Texture2D::Format::Rgba8, 0);
  // The font atlas keeps coverage alone, which reads as white with that alpha.
  maskAndPlain(Texture2D::Format::Alpha8, 200);
  SubmitEachFrame();
  Capture();
  EXPECT_GT(At(50, 50).luminance(), 240) << "as a mask it paints the text colour";
  EXPECT_LT(At(150, 50).luminance(), 15) << "a plain texture multiplies";
  EXPECT_GT(At(250, 50).luminance(), 240);
  EXPECT_GT(At(350, 50).luminance(), 240);
}

INSTANTIATE_TEST_SUITE_P(
    Compositions, UiRenderTest,
    ::testing::Values(Composition{"Multisampled", 4, 1, 540, 960},
                      Composition{"ScaledInTheWindow", 0, 0.75f, 540, 960},
                      Composition{"ScaledWindowOfAnotherSize", 0, 0.75f, 480, 800}),
    [](const ::testing::TestParamInfo<Composition>& param) { return param.param.name; });

int RunGameExe(const std::string& args) {
  std::string cmd = "SDL_VIDEODRIVER=offscreen " + std::string(SPOTLIGHT_GAME_EXE) + " " + args +
                    " >/dev/null 2>&1";
  return WEXITSTATUS(std::system(cmd.c_str()));
}

TEST(ScreenshotOptionTest, WritesThePngOfTheRequestedFrameAndExits) {
  fs::path dir = fs::temp_directory_path() / ("spotlight-shot-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  std::string data = " --data-dir " + dir.string();
  fs::path png = dir / "menu.png";
  ASSERT_EQ(RunGameExe("--screenshot " + png.string() + " --at 0.25 --window 270x480" + data), 0);
  int w = 0, h = 0, channels = 0;
  ASSERT_TRUE(stbi_info(png.string().c_str(), &w, &h, &channels));
  EXPECT_EQ(w, 270);
  EXPECT_EQ(h, 480);
  EXPECT_EQ(RunGameExe("--screenshot " + (dir / "x.png").string() + " --at soon" + data), 2);
  EXPECT_EQ(RunGameExe("--window 12by7" + data), 2);
  fs::remove_all(dir);
}

}  // namespace
}  // namespace sprint
