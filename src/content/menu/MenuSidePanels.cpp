#include "coins/CoinPanel.h"
#include "content/coins/CoinContent.h"
#include "content/game/HudStyle.h"
#include "content/game/LocalisedLabel.h"
#include "content/menu/MenuBuild.h"
#include "menus/ConfirmPanelManager.h"
#include "menus/MainMenuManager.h"
#include "menus/RewardTable.h"
#include "menus/SkinPanelManager.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"

namespace sprint {

using ui::Anchors;
namespace Palette = ui::Palette;

namespace {

constexpr int kSkinsText = 47;
constexpr int kYouWinText = 34;
constexpr int kCloseText = 36;
constexpr int kIconColumns = 4;

// The skin collection covers the lower part of the screen; the racer shows above it.
void BuildSkinPanel(GameObject* canvas, MainMenuManager& menu) {
  Image* panel =
      ui::Panel(canvas, Anchors::At({0.5f, 0}, {1040, 1160}, {0, 600}), Palette::Panel, 56);
  panel->gameObject().SetName("SkinPanel");
  Text* title = Headline(&panel->gameObject(), "", 84, Anchors::Top(130, 30), Palette::Primary);
  Localise(title, kSkinsText);
  GameObject* content = nullptr;
  ui::MakeScrollView(&panel->gameObject(), Anchors::Fill(), &content);
  if (content && content->transform().parent())
    RectOf(&content->transform().parent()->gameObject())->SetOffsets({30, 190}, {-30, -170});
  auto* manager = panel->gameObject().AddComponent<SkinPanelManager>();
  if (content) {
    auto* grid = content->AddComponent<GridLayoutGroup>();
    grid->cellSize = {220, 220};
    grid->spacing = {24, 24};
    grid->constraintCount = kIconColumns;
    grid->fitHeight = true;  // the list scrolls as far as its last row
    manager->scrollViewContent = &content->transform();
    menu.skinContentTransform = &content->transform();
  }
  manager->buildIcon = [manager](Transform* parent, int skinId) {
    Button* frame = ui::MakeButton(
        &parent->gameObject(), "", [manager, skinId] { manager->OnSkinIconClicked(skinId); },
        Anchors::Centre({220, 220}), Palette::Field);
    frame->gameObject().SetName("SkinIcon_" + std::to_string(skinId));
    Image* icon = ui::Panel(frame, Anchors::Fill(18), Color::white(), 0);
    icon->raycastTarget = false;
    icon->shadow = false;
    icon->preserveAspect = true;
    return icon;
  };
  Button* close = TextButton(
      &panel->gameObject(), kCloseText,
      [&menu] {
        menu.OnPopupClosed();
        menu.OpenSkinMenu(false);
      },
      Anchors::At({0.5f, 0}, {480, 130}, {0, 95}), Palette::Accent);
  close->gameObject().SetName("SkinCloseButton");
  menu.skinPanel = &panel->gameObject();
  menu.skinPanelManager = manager;
}

void BuildConfirmMenu(GameObject* canvas, MainMenuManager& menu) {
  Image* card = PopupCard(
      canvas, "ConfirmMenu", kYouWinText, {820, 760}, [&menu] { menu.OpenConfirmMenu(false); },
      "ConfirmCloseButton");
  GameObject* coins =
      ui::Object("ConfirmCoins", &card->gameObject(), Anchors::Centre({600, 180}, {0, 40}));
  CoinIcon(coins, Anchors::At({0, 0.5f}, {150, 150}, {90, 0}));
  Text* amount = Headline(coins, "+0", 110, Anchors::Fill(), Palette::Accent);
  RectOf(amount)->SetOffsets({180, 0}, {0, 0});
  auto* manager = card->gameObject().AddComponent<ConfirmPanelManager>();
  manager->coinPanel = coins;
  manager->coinText = amount;
  menu.confirmPanelManager = manager;
  GameObject* dim =
      card->transform().parent() ? &card->transform().parent()->gameObject() : nullptr;
  menu.confirmMenu = dim;
  if (dim) dim->SetActive(false);
}

}  // namespace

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
  BuildSkinPanel(canvas, menu);
  const RewardTable rewards = RewardTable::Load();
  BuildMenuDailyPanel(canvas, menu, rewards);
  BuildMenuWheelPanel(canvas, menu, rewards);
  // The coins stay in sight over every panel but the settings and the reward pop-up.
  CoinPanel* counter = BuildCoinCounter(canvas);
  menu.coinPanel = &counter->gameObject();
  menu.coinManager = counter;
  BuildConfirmMenu(canvas, menu);
}

}  // namespace sprint
