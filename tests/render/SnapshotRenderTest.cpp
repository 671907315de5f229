// Pictures drawn into textures on the GL device: a cut-out of one subject, and a skin's icon
// rendered from its racer model.
#include <gtest/gtest.h>

#include <cmath>

#include "RenderFixture.h"
#include "content/menu/SkinIcons.h"
#include "content/racers/RacerModel.h"
#include "content/racers/RacerSkins.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Snapshot.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace sprint {
namespace {

using SnapshotRenderTest = test::RenderFixture;

// Same hue: the colour's share of each channel, whatever the light made of its brightness.
bool SameHue(Color a, Color b, float tolerance) {
  // The sums turn each colour into shares that add up to 1, so scaling a colour up or down changes
  // nothing: (0.8, 0.2, 0.2) and (0.4, 0.1, 0.1) both give 2/3, 1/6, 1/6.
  float sa = a.r + a.g + a.b, sb = b.r + b.g + b.b;
  // Near black the shares are mostly rounding noise, and a zero sum would divide by zero, so a
  // colour this dark matches nothing, not even itself.
  if (sa < 0.15f || sb < 0.15f) return false;
  return std::abs(a.r / sa - b.r / sb) < tolerance && std::abs(a.g / sa - b.g / sb) < tolerance &&
         std::abs(a.b / sa - b.b / sb) < tolerance;
}

TEST_F(SnapshotRenderTest, CutOutShowsTheSubjectLitOnATransparentBackgroundAndNotOnScreen) {
  GameObject* subject = GameObject::Create("Subject");
  subject->AddComponent<MeshRenderer>(Mesh::Sphere(0.5f, 24, 16),
                                      Material::Create(Color::Hex(0xe53935)));
  // The snapshot has to draw the subject although it is inactive; being inactive is also what the
  // main view at the end relies on to stay empty.
  subject->SetActive(false);
  GameObject* studio = GameObject::Create("Studio");
  studio->SetActive(false);
  auto* camera = GameObject::Create("Camera", &studio->transform())->AddComponent<Camera>();
  camera->transform().SetPosition({0, 0, -3});
  // Alpha 0 in the background is what lets the corner pixel, which the subject doesn't reach, come
  // out fully transparent.
  camera->backgroundColor = Color(0, 0, 0, 0);
  auto* key = GameObject::Create("Key", &studio->transform())->AddComponent<Light>();
  key->transform().SetEulerAngles({30, 20, 0});

  Texture2D picture(64, 64);
  ASSERT_TRUE(RenderSnapshot({subject, camera, {key}}, picture));
  Color centre = picture.GetPixel(32, 32), corner = picture.GetPixel(2, 2);
  EXPECT_EQ(centre.a, 1.f);
  // Hex e53935 is 229, 57, 53, so red's share is about 0.68 and the others about 0.16 each. The
  // tolerance leaves room for what the light does to those shares.
  EXPECT_TRUE(SameHue(centre, Color::Hex(0xe53935), 0.08f))
      << centre.r << " " << centre.g << " " << centre.b;
  EXPECT_EQ(corner.a, 0.f);
  bool softEdge = false;
  // Walks the middle row from the centre to the right border, crossing the sphere's rim. A hard
  // edge would jump from alpha 1 to 0 with no value between.
  for (int x = 32; x < 64; ++x) {
    float a = picture.GetPixel(x, 32).a;
    softEdge |= a > 0 && a < 1;
  }
  EXPECT_TRUE(softEdge) << "the rim is smoothed, not jagged";

  // The main view still shows only its own scene: the hidden subject never reaches the screen.
  render->settings().fog = false;
  GameObject* main = GameObject::Create("Main Camera");
  main->SetTag("MainCamera");
  // The same place as the studio's camera, so a subject that leaked into the main scene would
  // cover the middle pixel, where its red would far outweigh its blue.
  main->transform().SetPosition({0, 0, -3});
  main->AddComponent<Camera>()->clearFlags = Camera::ClearFlags::SolidColor;
  Capture();
  test::Pixel middle = At(width / 2, height / 2);
  EXPECT_GT(middle.b, middle.r) << "the screen shows its background, no red sphere";
}

TEST_F(SnapshotRenderTest, SkinIconShowsTheRacerModelInItsOwnColours) {
  const RacerSkin& skin = RacerSkins().at(3);
  GameObject* racer = GameObject::Create("Racer");
  BuildRacerModel(&racer->transform(), skin, 1.1f);
  // An object with no model gives the icon's backdrop alone; comparing the two pictures pixel by
  // pixel then tells the racer from what lies behind it.
  GameObject* nobody = GameObject::Create("Nobody");
  SkinIconStudio studio(96);
  TexturePtr disc = studio.Render(*nobody, skin);
  TexturePtr icon = studio.Render(*racer, skin);
  ASSERT_EQ(icon->width(), 96);
  ASSERT_EQ(icon->height(), 96);
  int racerPixels = 0, headPixels = 0, shirtPixels = 0;
  for (int y = 0; y < 96; ++y)
    for (int x = 0; x < 96; ++x) {
      // The differences of all four channels are summed. A racer pixel that nearly matches the
      // backdrop is skipped too, so the counts below are on the low side.
      Color a = icon->GetPixel(x, y), b = disc->GetPixel(x, y);
      if (std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) + std::abs(a.a - b.a) <
          0.15f)
        continue;
      ++racerPixels;
      // SameHue adds 0 or 1 and ignores brightness, so shaded parts of the face count as well as
      // lit ones.
      headPixels += SameHue(a, skin.skinTone, 0.03f);
      shirtPixels += SameHue(a, skin.shirt, 0.03f);
    }
  // Of 9216 pixels, more than 1843 must be the racer, 460 the skin tone and 184 the shirt.
  EXPECT_GT(racerPixels, 96 * 96 / 5) << "the racer fills a good part of the icon";
  EXPECT_GT(headPixels, 96 * 96 / 20) << "the face shows";
  EXPECT_GT(shirtPixels, 96 * 96 / 50) << "the shoulders show in the shirt's colour";
}

}  // namespace
}  // namespace sprint
