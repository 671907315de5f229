/*
 * Builds the daily gift pop-up: seven day tiles, the claim buttons and the waiting timer, all
 * handed to a DailyPanelManager on the pop-up's root. The manager is added first because the
 * builders store their objects in its fields. Objects for states that do not apply yet, such as
 * ticks, the coin pile and the timer panel, start hidden. The pop-up, prize picture and button
 * pill helpers are open to other menu panels too. The menu's characters and daily button should be
 * set beforehand, since a missing one just leaves out its picture or timer.
 */
#include "content/coins/CoinContent.h"
#include "content/game/HudStyle.h"
#include "content/menu/MenuBuild.h"
#include "language/LanguageScript.h"
#include "language/TextIds.h"
#include "menus/DailyButton.h"
#include "menus/DailyPanelManager.h"
#include "menus/MainMenuManager.h"
#include "menus/RewardTable.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "racers/MainMenuCharacter.h"

namespace sprint {

using ui::Anchors;
namespace Palette = ui::Palette;

namespace {

constexpr Vector2 kTileSize{250, 250};

const Color kTileWaiting = Color::Hex(0xF1F4F9);
const Color kTileClaimed = Color::Hex(0xBFE3FF);
const Color kTileSeventh = Color::Hex(0xFFE9A8);
const Color kReadyGlow = Color::Hex(0xFFC107);
const Color kTick = Color::Hex(0x34C759);

// "DAY 3" as the language in use writes it ("3日目", "第3天"): {n} stands for the number.
std::string DayLabel(int day) {
  std::string label = LanguageScript::Text(kDayLabelId);
  const size_t at = label.find("{n}");
  // A translation without the placeholder falls back to the day word, a space and the number.
  if (at == std::string::npos)
    return LanguageScript::get_string(DailyButton::kDayText) + " " + std::to_string(day);
  // The 3 is the length of "{n}", so for day 3 "DAY {n}" becomes "DAY 3".
  return label.replace(at, 3, std::to_string(day));
}

// A green disc with a white tick, over a claimed day's prize.
GameObject* Tick(GameObject* tile, Vector2 offset) {
  // A corner radius of 55 is half the side of 110, which turns the square panel into a disc.
  Image* disc = ui::Panel(tile, Anchors::Centre({110, 110}, offset), kTick, 55);
  disc->gameObject().SetName("Tick");
  disc->raycastTarget = false;
  Headline(&disc->gameObject(), "\xE2\x9C\x94", 76, Anchors::Fill())->raycastTarget = false;
  return &disc->gameObject();
}

// One day: "DAY n" at the top, the prize in the middle, the amount underneath; the ready day is
// ringed in gold.
DailyButton* BuildTile(GameObject* parent, int day, const Anchors& anchors, int coins,
                       MainMenuManager& menu, DailyPanelManager& manager) {
  bool seventh = day == DailyPanelManager::kDays;
  GameObject* slot = ui::Object("DayTile_" + std::to_string(day), parent, anchors);
  // The glow is made before the face and reaches 12 past the slot on every side, so the face
  // covers all but a ring of it.
  Image* glow = ui::Panel(slot, Anchors::Fill(-12), kReadyGlow, 44);
  glow->gameObject().SetName("ReadyGlow");
  glow->raycastTarget = false;
  Image* face = ui::Panel(slot, Anchors::Fill(), seventh ? kTileSeventh : kTileWaiting, 36);
  face->raycastTarget = false;
  face->gradient = true;
  face->gradientBottom = Color(0.9f, 0.92f, 0.96f, 1);
  auto* tile = slot->AddComponent<DailyButton>();
  tile->dayId = day;
  tile->isSkin = seventh;
  tile->rewardAmount = coins;
  tile->panelImage = face;
  tile->claimedColor = kTileClaimed;
  // Same choice as the face's starting colour above; keep the two alike, or the tile changes
  // colour when this one is applied.
  tile->unclaimedColor = seventh ? kTileSeventh : kTileWaiting;
  tile->readyMark = &glow->gameObject();
  // The tile gets the function, not a finished string, and its texts start empty, so the wording
  // is made when the tile asks for it.
  tile->dayLabel = DayLabel;

  Text* dayLabel = Headline(slot, "", 38, Anchors::Top(60, 14), Palette::Primary);
  dayLabel->bestFit = true;
  tile->dayText = dayLabel;
  // The seventh day's prize word sits beside its picture, bigger.
  Text* amount =
      seventh ? Headline(slot, "", 64, Anchors::Centre({440, 90}, {80, -20}), Color::Hex(0xFF7A00))
              : Headline(slot, "", 44, Anchors::At({0.5f, 0}, {230, 62}, {0, 40}), Palette::Accent);
  amount->bestFit = true;
  tile->rewardText = amount;
  if (seventh) {
    // The top prize: a skin's picture beside a big gift word, or a pile of coins once every
    // skin is owned.
    Image* skin = SkinPrizePicture(slot, "DailySkinPrize",
                                   Anchors::At({0, 0.5f}, {200, 200}, {150, 0}), menu, 5);
    manager.skinImage = &skin->gameObject();
    GameObject* pile =
        ui::Object("DailyCoinPrize", slot, Anchors::At({0, 0.5f}, {200, 120}, {150, 0}));
    CoinIcon(pile, Anchors::Centre({96, 96}, {-40, 0}));
    CoinIcon(pile, Anchors::Centre({96, 96}, {40, 0}));
    CoinIcon(pile, Anchors::Centre({110, 110}, {0, 8}));
    // The skin's picture starts visible and the pile hidden. Both share one spot, so only one of
    // them should show at a time.
    pile->SetActive(false);
    manager.coinReplacementImage = pile;
  } else {
    CoinIcon(slot, Anchors::Centre({96, 96}, {0, 10}));
  }
  GameObject* tick = Tick(slot, {0, 10});
  tick->SetActive(false);
  tile->tickImage = tick;
  return tile;
}

void BuildTiles(GameObject* card, MainMenuManager& menu, DailyPanelManager& manager,
                const RewardTable& rewards) {
  constexpr float kColumnStep = 280, kTopRow = 390, kRowStep = 285;
  // Days count from 1 and the grid from 0. Day 5 gives column 1 and row 1, so its tile sits at x =
  // 0, y = 390 - 285 = 105.
  for (int day = 1; day <= 6; ++day) {
    int column = (day - 1) % 3, row = (day - 1) / 3;
    Anchors at = Anchors::Centre(kTileSize, {(static_cast<float>(column) - 1) * kColumnStep,
                                             kTopRow - static_cast<float>(row) * kRowStep});
    // The table is indexed from 0 and needs at least six entries, because days 1 to 6 read it
    // without a check.
    int coins = rewards.dailyCoins[static_cast<size_t>(day - 1)];
    manager.dailyButtons.emplace_back(BuildTile(card, day, at, coins, menu, manager));
  }
  // The width of 810 is two column steps plus one tile, 2 * 280 + 250, so the last tile lines up
  // with both outer columns.
  Anchors seventh = Anchors::Centre({810, 250}, {0, kTopRow - 2 * kRowStep});
  // Appended last, which keeps the list in day order: day n is at index n - 1. The coin amount is
  // 0 because this prize is a skin; the coins given in its place are set on the manager.
  manager.dailyButtons.emplace_back(BuildTile(card, 7, seventh, 0, menu, manager));
}

// The claim button stands in the middle while the double-claim button is hidden (no video, or a
// skin day), and on the left beside it otherwise.
class ClaimButtonPlacement : public Behaviour {
 public:
  Ref<RectTransform> claim;
  Ref<GameObject> partner;
  // Positions of the claim button's anchor point, measured from the middle of the panel's left
  // edge.
  Vector2 beside, alone;
  // Running after the Update calls lets the button react in the same frame in which the partner is
  // shown or hidden.
  void LateUpdate() override {
    if (!claim) return;
    // A partner that is gone counts as hidden, so the claim button moves to the middle.
    Vector2 want = partner && partner->activeSelf() ? beside : alone;
    // The position is written only when it differs, which leaves the layout alone in most frames.
    if (claim->anchoredPosition() != want) claim->SetAnchoredPosition(want);
  }
};

// Claim, and claim double through a video (shown while one is available).
void BuildClaimButtons(GameObject* card, MainMenuManager& menu, DailyPanelManager& manager) {
  GameObject* panel = ui::Object("DailyClaimPanel", card, Anchors::Centre({820, 150}, {0, -400}));
  // The click handlers hold this reference and test it, so a click after the manager is gone does
  // nothing more than notify the menu. The menu itself is captured by plain reference and must
  // outlive the buttons.
  Ref<DailyPanelManager> daily(&manager);
  Button* claim = TextButton(
      panel, kClaimText,
      [&menu, daily] {
        menu.OnButtonPushed();
        if (daily) daily->ClaimReward(false);
      },
      Anchors::At({0, 0.5f}, {380, 140}, {190, 0}), Palette::Go);
  claim->gameObject().SetName("DailyClaimButton");
  Button* twice = ui::MakeButton(
      panel, "",
      [&menu, daily] {
        menu.OnButtonPushed();
        // This button does not claim by itself; it starts the video and leaves the reward to the
        // manager.
        if (daily) daily->WatchRewardVideo();
      },
      Anchors::At({1, 0.5f}, {400, 140}, {-200, 0}), Color::Hex(0xFF8A3D));
  twice->gameObject().SetName("DailyDoubleButton");
  Headline(&twice->gameObject(), "\xE2\x96\xB6", 44, Anchors::At({0, 0.5f}, {70, 70}, {52, 0}))
      ->raycastTarget = false;
  Text* label = Headline(&twice->gameObject(), "", 50, Anchors::Fill());
  // The label starts 80 in from the left to leave room for the play symbol centred at 52.
  RectOf(label)->SetOffsets({80, 0}, {-16, 0});
  label->bestFit = true;
  manager.doubleRewardText = label;
  manager.doubleRewardButton = &twice->gameObject();
  manager.claimButtonPanel = panel;
  auto* placement = panel->AddComponent<ClaimButtonPlacement>();
  placement->claim = RectOf(claim);
  // The placement watches the very object the manager is given as its double button, so hiding
  // that is enough to recentre the claim button.
  placement->partner = &twice->gameObject();
  placement->beside = {190, 0};
  // 410 is half the panel's 820. Beside the partner, 190 is half the button's 380, so it touches
  // the left edge and leaves a gap of 820 - 380 - 400 = 40.
  placement->alone = {410, 0};
}

void BuildWaiting(GameObject* card, DailyPanelManager& manager) {
  // Shares its centre with the claim panel, so the two would overlap if both were shown; this one
  // starts hidden.
  Image* panel = ui::Panel(card, Anchors::Centre({820, 130}, {0, -400}), Palette::Field, 65);
  panel->gameObject().SetName("DailyWaitingPanel");
  Text* timer = ui::Label(panel, "", 52, Anchors::Fill(), Palette::Ink, true);
  timer->gameObject().SetName("DailyTimer");
  timer->bestFit = true;
  manager.timerText = timer;
  manager.waitingPanel = &panel->gameObject();
  panel->gameObject().SetActive(false);
}

}  // namespace

// A small dark pill over the lower edge of a menu button: a countdown or "Ready!".
Text* ButtonTimer(GameObject* button, const char* name) {
  // Centred 28 above the button's lower edge and 54 high, the pill covers heights 1 to 55. It
  // takes no raycasts, which keeps it from catching presses meant for the button.
  Image* pill = ui::Panel(button, Anchors::At({0.5f, 0}, {190, 54}, {0, 28}),
                          Color(0.08f, 0.12f, 0.22f, 0.82f), 27);
  pill->gameObject().SetName(name);
  pill->raycastTarget = false;
  pill->shadow = false;
  Text* text = ui::Label(pill, "", 34, Anchors::Fill(), Color::white(), true);
  text->bestFit = true;
  return text;
}

Image* SkinPrizePicture(GameObject* parent, const char* name, const ui::Anchors& anchors,
                        const MainMenuManager& menu, size_t skin) {
  Image* picture = ui::Panel(parent, anchors, Color::white(), 0);
  picture->gameObject().SetName(name);
  picture->raycastTarget = false;
  picture->shadow = false;
  picture->preserveAspect = true;
  // An index past the end, an empty entry or a model without a MainMenuCharacter leaves the
  // picture untextured, but the caller still gets a valid image.
  if (skin < menu.characters.size() && menu.characters[skin])
    if (auto* model = menu.characters[skin]->GetComponent<MainMenuCharacter>())
      picture->texture = model->GetSprite();
  return picture;
}

RewardPopup BuildRewardPopup(GameObject* canvas, MainMenuManager& menu, const char* name,
                             int titleId, Vector2 size, void (MainMenuManager::*open)(bool),
                             const char* closeName) {
  // Taking the open function as a member pointer lets each reward panel reuse the same close
  // handler.
  Image* card = PopupCard(
      canvas, name, titleId, size,
      [&menu, open] {
        menu.OnPopupClosed();
        (menu.*open)(false);
      },
      closeName);
  // The root is taken as the card's direct parent, so PopupCard must not put another object
  // between the two.
  return {card, &card->transform().parent()->gameObject()};
}

void BuildMenuDailyPanel(GameObject* canvas, MainMenuManager& menu, const RewardTable& rewards) {
  auto [card, root] = BuildRewardPopup(canvas, menu, "DailyPanel", kDailyText, {960, 1500},
                                       &MainMenuManager::OpenDailyMenu, "DailyCloseButton");
  auto* manager = root->AddComponent<DailyPanelManager>();
  manager->mainMenuManager = &menu;
  manager->coinsWithoutSkin = rewards.dailyCoinsWithoutSkin;
  BuildTiles(&card->gameObject(), menu, *manager, rewards);
  BuildClaimButtons(&card->gameObject(), menu, *manager);
  BuildWaiting(&card->gameObject(), *manager);
  // Without a daily button there is no pill and the manager's timerButton is left as it was.
  if (menu.dailyButton)
    manager->timerButton = ButtonTimer(menu.dailyButton.get(), "DailyTimerPill");
  menu.dailyPanel = root;
}

}  // namespace sprint
