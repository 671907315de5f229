/*
 * Builds the panels that open over the menu and connects them to the menu manager.
 * BuildMenuSidePanels runs the builders in a fixed order, since later ones use what earlier ones
 * stored in the manager and since the order among the canvas's children decides what covers what.
 * PopupCard is the shared frame for pop-ups: a backdrop over the whole canvas with a card and a
 * close button on it. The last step ties the skin collection to the daily gift and the wheel.
 */
#include "coins/CoinGenerator.h"
#include "coins/CoinPanel.h"
#include "content/coins/CoinContent.h"
#include "content/game/HudStyle.h"
#include "content/game/LocalisedLabel.h"
#include "content/menu/MenuBuild.h"
#include "menus/ConfirmPanelManager.h"
#include "menus/DailyPanelManager.h"
#include "menus/MainMenuManager.h"
#include "menus/RewardTable.h"
#include "menus/SkinPanelManager.h"
#include "menus/WheelPanelManager.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace sprint {

using ui::Anchors;
namespace Palette = ui::Palette;

namespace {

// Must run after the coin counter is built: the flying coins take their target from
// menu.coinManager. Without a counter, or without a child named CoinIcon in it, the generator's
// coinPosition is left as it was.
void BuildConfirmMenu(GameObject* canvas, MainMenuManager& menu) {
  Image* card = PopupCard(
      canvas, "ConfirmMenu", kYouWinText, {820, 760}, [&menu] { menu.OpenConfirmMenu(false); },
      "ConfirmCloseButton");
  GameObject* coins =
      ui::Object("ConfirmCoins", &card->gameObject(), Anchors::Centre({600, 180}, {0, 40}));
  GameObject* coin = CoinIcon(coins, Anchors::At({0, 0.5f}, {150, 150}, {90, 0}));
  Text* amount = Headline(coins, "+0", 110, Anchors::Fill(), Palette::Accent);
  // Starts the amount 180 in from the left, clear of the coin, which is 150 wide and centred at 90
  // and so ends at 165.
  RectOf(amount)->SetOffsets({180, 0}, {0, 0});
  auto* manager = card->gameObject().AddComponent<ConfirmPanelManager>();
  manager->coinPanel = coins;
  manager->coinText = amount;
  manager->mainMenuManager = &menu;
  // A won skin shows in the same place as the coins.
  Image* picture =
      ui::Panel(&card->gameObject(), Anchors::Centre({300, 300}, {0, 40}), Color::white(), 0);
  picture->gameObject().SetName("ConfirmSkin");
  picture->raycastTarget = false;
  picture->shadow = false;
  picture->preserveAspect = true;
  // Off at first because it lies on the same spot as the coins; the manager gets both objects, as
  // coinPanel and skinPanel.
  picture->gameObject().SetActive(false);
  manager->skinPanel = &picture->gameObject();
  manager->skinImage = picture;
  // The coins burst from the pop-up's coin and fly to the counter.
  manager->skinImageTransform = &coin->transform();
  GameObject* burst = ui::Object("CoinGenerator", &card->gameObject(), Anchors::Centre({10, 10}));
  auto* generator = burst->AddComponent<CoinGenerator>();
  generator->spread = 55;
  if (menu.coinManager)
    if (Transform* counterCoin = menu.coinManager->transform().Find("CoinIcon"))
      generator->coinPosition = counterCoin;
  manager->coinGenerator = generator;
  menu.confirmPanelManager = manager;
  GameObject* dim =
      card->transform().parent() ? &card->transform().parent()->gameObject() : nullptr;
  menu.confirmMenu = dim;
  if (dim) dim->SetActive(false);
}

}  // namespace

// Returns the card, while the name goes to the backdrop, its parent. A caller that wants to show
// or hide the whole pop-up must therefore go up one level. The pop-up is left active, and a
// negative titleId gives a card without a title.
Image* PopupCard(GameObject* canvas, const char* name, int titleId, Vector2 size,
                 std::function<void()> onClose, const char* closeName) {
  Image* dim = ui::Panel(canvas, Anchors::Fill(), Palette::Dim, 0);
  dim->gameObject().SetName(name);
  Image* card = ui::Panel(dim, Anchors::Centre(size), Palette::Panel, 60);
  if (titleId >= 0) {
    Text* title = Headline(&card->gameObject(), "", 80, Anchors::Top(150, 40), Palette::Primary);
    title->bestFit = true;
    RectOf(title)->SetOffsets({40, -190}, {-40, -40});
    Localise(title, titleId);
  }
  Button* close = TextButton(card, kCloseText, std::move(onClose),
                             Anchors::At({0.5f, 0}, {480, 130}, {0, 100}), Palette::Accent);
  close->gameObject().SetName(closeName);
  return card;
}

void BuildMenuSidePanels(GameObject* canvas, MainMenuManager& menu) {
  SkinPanelManager* skins = BuildSkinPanel(canvas, menu);
  // Loaded once and handed to both builders, so the daily gift and the wheel work from the same
  // table.
  const RewardTable rewards = RewardTable::Load();
  BuildMenuDailyPanel(canvas, menu, rewards);
  BuildMenuWheelPanel(canvas, menu, rewards);
  // The coins stay in sight over every panel but the settings and the reward pop-up.
  CoinPanel* counter = BuildCoinCounter(canvas);
  menu.coinPanel = &counter->gameObject();
  menu.coinManager = counter;
  BuildRandomSkinPanel(canvas, menu, *skins);
  BuildConfirmMenu(canvas, menu);
  // Once every skin is owned, the daily gift and the wheel give coins instead.
  Ref<DailyPanelManager> daily =
      menu.dailyPanel ? menu.dailyPanel->GetComponent<DailyPanelManager>() : nullptr;
  Ref<WheelPanelManager> wheel =
      menu.wheelPanel ? menu.wheelPanel->GetComponent<WheelPanelManager>() : nullptr;
  // The listener holds Refs by value, not the local variables, because it runs long after this
  // function has returned. Each is checked, so a panel that was not built or is already gone is
  // passed over.
  skins->onNoMoreSkinToUnlock.AddListener([daily, wheel] {
    if (daily) daily->OnNoMoreSkinToUnlock();
    if (wheel) wheel->OnNoMoreSkinToUnlock();
  });
}

}  // namespace sprint
