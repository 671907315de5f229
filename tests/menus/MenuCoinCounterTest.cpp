// The menu's coin counter in the real menu scene: in place from the first frame, and sliding in
// only with the first coins added.
#include <gtest/gtest.h>

#include "TestEngine.h"
#include "coins/CoinPanel.h"
#include "content/menu/MenuScene.h"
#include "menus/MainMenuManager.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "progress/SavedKeys.h"

namespace sprint::test {
namespace {

TEST(MenuCoinCounterTest, StandsInPlaceFromTheStartAndSlidesOnlyOnTheFirstAddition) {
  Engine engine(QuietConfig());
  SavedKeys::Name.Set("Ann");
  SavedKeys::Coins.Set(120);
  BuildMenuScene();
  engine.Step();
  MainMenuManager* menu = MainMenuManager::Instance();
  ASSERT_TRUE(menu && menu->coinManager);
  CoinPanel& counter = *menu->coinManager;
  auto* rect = counter.gameObject().GetComponent<RectTransform>();
  ASSERT_TRUE(rect);
  // Where the counter stands once a slide has ended.
  const Vector2 inPlace{-30, -30};
  for (int frame = 0; frame < 40; ++frame) {
    EXPECT_EQ(rect->anchoredPosition(), inPlace) << "frame " << frame;
    engine.Step();
  }
  EXPECT_EQ(counter.goldText->text(), "120");

  menu->AddMoney(50);
  engine.Step();
  EXPECT_GT(rect->anchoredPosition().y, inPlace.y) << "the first addition slides in from above";
  for (int frame = 0; frame < 120; ++frame) engine.Step();
  EXPECT_EQ(rect->anchoredPosition(), inPlace);
  EXPECT_EQ(counter.goldText->text(), "170");
}

}  // namespace
}  // namespace sprint::test
