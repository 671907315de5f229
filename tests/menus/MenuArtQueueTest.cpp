// Pictures the menu's first screen does not show are painted after that screen is up: one a
// drawn frame from the second frame on, all at once while a panel showing them is open, and one
// that the first screen shows straight away. In the real menu: the skin button's face is ready at
// build, the other icons and the wheel's face come later.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "TestEngine.h"
#include "content/GameContent.h"
#include "content/menu/MenuArtQueue.h"
#include "menus/MainMenuManager.h"
#include "platform/render/RenderDevice.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Texture2D.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Image.h"
#include "progress/SavedKeys.h"
#include "racers/MainMenuCharacter.h"

namespace sprint::test {
namespace {

// A device drawing only the frames asked for, as a window catching up with the clock does.
struct SkippingDevice : NullRenderDevice {
  bool draws = true;
  bool WantsFrame() const override { return draws; }
};

TEST(MenuArtQueueTest, PaintsAfterTheFirstFrameOneADrawnFrameOrAllWhileShown) {
  Engine engine(QuietConfig());
  auto device = std::make_unique<SkippingDevice>();
  SkippingDevice* frames = device.get();
  engine.GetOrAddSystem<RenderSystem>().SetDevice(std::move(device));
  GameObject* holder = GameObject::Create("MenuArt");
  auto* art = holder->AddComponent<MenuArtQueue>();
  std::vector<int> painted;
  Texture2D urgent(1, 1);
  for (int i = 0; i < 7; ++i)
    art->Add([&painted, i] { painted.push_back(i); }, i == 5 ? &urgent : nullptr);
  art->PaintNow(&urgent);
  EXPECT_EQ(painted, (std::vector<int>{5}));
  art->PaintNow(&urgent);  // painted once only
  engine.Step();           // the first frame: nothing more
  EXPECT_EQ(painted.size(), 1u);
  engine.Step();
  EXPECT_EQ(painted, (std::vector<int>{5, 0}));
  frames->draws = false;  // a step not drawn paints nothing
  engine.Step();
  EXPECT_EQ(painted, (std::vector<int>{5, 0}));
  frames->draws = true;
  engine.Step();
  EXPECT_EQ(painted, (std::vector<int>{5, 0, 1}));
  bool shown = true;
  art->shownNow = [&shown] { return shown; };
  engine.Step();
  EXPECT_EQ(painted, (std::vector<int>{5, 0, 1, 2, 3, 4, 6}));
  EXPECT_EQ(art->waiting(), 0u);
}

TEST(MenuArtQueueTest, PicturesStillWaitingAreDroppedWithTheScene) {
  Engine engine(QuietConfig());
  auto* art = GameObject::Create("MenuArt")->AddComponent<MenuArtQueue>();
  auto resource = std::make_shared<int>(0);
  std::weak_ptr<int> watched = resource;
  art->Add([resource] { ++*resource; });
  resource.reset();
  Destroy(&art->gameObject());
  engine.Step();
  EXPECT_TRUE(watched.expired());
}

TEST(MenuArtQueueTest, TheMenuPaintsItsSkinButtonFaceAtOnceAndTheRestLater) {
  Engine engine(QuietConfig());
  SavedKeys::Name.Set("Ann");
  RegisterGameContent(engine);
  ASSERT_TRUE(engine.scenes().LoadNow("MenuScene"));
  auto* menu = FindObjectOfType<MainMenuManager>(true);
  ASSERT_TRUE(menu);
  auto icon = [&](size_t skin) {
    return menu->characters[skin]->GetComponent<MainMenuCharacter>()->GetSprite();
  };
  Image* wheelFace = nullptr;
  for (Image* image : FindObjectsOfType<Image>(true))
    if (image->gameObject().name() == "Wheel") wheelFace = image;
  ASSERT_TRUE(wheelFace);
  EXPECT_FALSE(wheelFace->texture);
  ASSERT_EQ(menu->characters.size(), 26u);
  EXPECT_EQ(icon(2)->width(), 160);  // the skin button shows it from the first frame
  EXPECT_EQ(icon(0)->width(), 1);    // a clear placeholder
  engine.Step();
  EXPECT_EQ(icon(0)->width(), 1);
  menu->OpenSkinMenu(true);
  engine.Step();
  for (size_t skin = 0; skin < menu->characters.size(); ++skin)
    EXPECT_EQ(icon(skin)->width(), 160) << skin;
  EXPECT_TRUE(wheelFace->texture);
}

}  // namespace
}  // namespace sprint::test
