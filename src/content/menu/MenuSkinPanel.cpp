// The skin collection and the reveal of a new skin. The collection covers the lower part of the
// screen (the racer shows above it): a grid of rounded cards, four a row, owned skins bright,
// locked ones dark with a padlock, the chosen one in a red frame with a tick; under it the buy
// button with its price and the video button with its reward. The reveal is full screen: turning
// rays, a card that pops with every picture, and the prize landing with a bounce and sparkles.
#include "coins/CoinPanel.h"
#include "content/coins/CoinContent.h"
#include "content/game/HudStyle.h"
#include "content/game/LocalisedLabel.h"
#include "content/menu/MenuBuild.h"
#include "menus/MainMenuManager.h"
#include "menus/RandomSkinPanel.h"
#include "menus/SkinIcon.h"
#include "menus/SkinPanelManager.h"
#include "platform/animation/Animator.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "tuning/Tunings.h"

namespace sprint {

using ui::Anchors;
namespace Palette = ui::Palette;

namespace {

// Four cells of 220 and three gaps of 26 take 958 units. The list is 984 wide (the panel's 1040
// less 28 on each side), so a wider cell or gap soon stops a row from fitting.
constexpr int kIconColumns = 4;
constexpr float kCell = 220;

constexpr Color kLockedTint{0.11f, 0.13f, 0.22f, 1};
constexpr Color kChosenFrame = Color::Hex(0xFF3B4E);
constexpr Color kCardBack = Color::Hex(0xE3F4FF);
constexpr Color kCardBackBottom = Color::Hex(0xB5DDFB);
constexpr Color kLockDisc = Color::Hex(0x37474F);
constexpr Color kGoldLock = Color::Hex(0xFFC83D);
constexpr Color kVideo = Color::Hex(0x8E6CFF);

// For decoration laid over something tappable: with raycastTarget off, a tap goes through to the
// button or card underneath.
Image* Flat(GameObject* parent, const Anchors& anchors, Color colour, float radius) {
  Image* image = ui::Panel(parent, anchors, colour, radius);
  image->raycastTarget = false;
  image->shadow = false;
  return image;
}

// A padlock on a dark disc, for the corner of a locked card.
GameObject* Padlock(GameObject* card) {
  // A corner radius of half the size makes a circle: 39 for 78. The tick's disc does the same with
  // 35 for 70.
  Image* disc = Flat(card, Anchors::At({1, 0}, {78, 78}, {-36, 36}), kLockDisc, 39);
  disc->gameObject().SetName("Lock");
  GameObject* lock = &disc->gameObject();
  // The lock is painted in layers, so the order counts. The gold shape spans -11 to 29 in height
  // and the hole -4 to 26, which leaves a thin arch. The body, -26 to 8, then covers the lower
  // part of both, and the keyhole goes on top of it.
  Flat(lock, Anchors::Centre({36, 40}, {0, 9}), kGoldLock, 18);
  Flat(lock, Anchors::Centre({20, 30}, {0, 11}), kLockDisc, 10);  // the shackle's hole
  Flat(lock, Anchors::Centre({48, 34}, {0, -9}), kGoldLock, 8);
  Flat(lock, Anchors::Centre({10, 12}, {0, -8}), kLockDisc, 5);  // keyhole
  return lock;
}

// A green tick in the corner of the chosen card.
GameObject* Tick(GameObject* card) {
  // Sits in the top right corner, while the padlock has the bottom right one, so the two marks
  // never lie on each other.
  Image* disc = Flat(card, Anchors::At({1, 1}, {70, 70}, {-30, -30}), Palette::Go, 35);
  disc->gameObject().SetName("Chosen");
  disc->gradient = true;
  disc->gradientBottom = Color::Hex(0x2FB84F);
  Headline(&disc->gameObject(), "\xE2\x9C\x94", 44, Anchors::Fill())->raycastTarget = false;
  return &disc->gameObject();
}

// Makes one card of the grid; the panel's manager calls it through skinIconTemplate. The frame is
// an Image on the card itself and the rest are children drawn over it. The children let taps
// through, so a tap anywhere on the card lands on the object that carries SkinIcon.
SkinIcon* BuildSkinIcon(Transform* parent, MainMenuManager& menu) {
  GameObject* card = ui::Object("SkinIcon", &parent->gameObject(), Anchors::Centre({kCell, kCell}));
  Image* frame = card->AddComponent<Image>();
  frame->cornerRadius = 44;
  frame->shadow = true;
  frame->shadowOffset = {0, -8};
  frame->shadowBlur = 20;
  auto* icon = card->AddComponent<SkinIcon>();
  icon->borderImage = frame;
  icon->selectedBorderColor = kChosenFrame;
  icon->borderColor = Color::white();
  icon->unavailableColor = kLockedTint;
  icon->onClick.AddListener([&menu] { menu.OnButtonPushed(); });
  // The inset of 12 is what makes the frame visible: a band of that width stays uncovered round
  // the edge, and its colour tells a chosen card from the others.
  Image* back = Flat(card, Anchors::Fill(12), kCardBack, 34);
  back->gradient = true;
  back->gradientBottom = kCardBackBottom;
  Image* picture = Flat(card, Anchors::Fill(16), Color::white(), 0);
  picture->gameObject().SetName("Picture");
  picture->preserveAspect = true;
  icon->image = picture;
  // Both marks are made for each card and neither is hidden here; SkinIcon gets them to show or
  // hide.
  icon->lockMark = Padlock(card);
  icon->selectedMark = Tick(card);
  frame->color = Color::white();
  return icon;
}

// A wide button with a caption over a coin and an amount; returns the amount's label.
Text* PriceButton(GameObject* panel, const char* name, Vector2 at, Color colour,
                  std::function<void()> onClick, Button** made) {
  Button* button =
      ui::MakeButton(panel, "", std::move(onClick), Anchors::At({0.5f, 0}, {450, 170}, at), colour);
  button->gameObject().SetName(name);
  if (Image* image = button->GetComponent<Image>()) {
    image->cornerRadius = 56;
    image->gradient = true;
    // The lower shade is the button's colour at 78 percent. Alpha is set to 1 separately, so the
    // darkening can't leave the lower edge see-through.
    image->gradientBottom = colour * 0.78f;
    image->gradientBottom.a = 1;
  }
  // The coin and amount replace the button's own caption. It is looked up before the amount's
  // label is added, so the search can't switch off the wrong text.
  if (Text* unused = button->GetComponentInChildren<Text>()) unused->gameObject().SetActive(false);
  // Coin and amount share the height 58 and stand side by side: the coin covers -132 to -58
  // across, the amount's box -50 to 180.
  CoinIcon(&button->gameObject(), Anchors::At({0.5f, 0}, {74, 74}, {-95, 58}));
  Text* amount =
      Headline(&button->gameObject(), "0", 62, Anchors::At({0.5f, 0}, {230, 80}, {65, 58}));
  amount->alignment = TextAnchor::MiddleLeft;
  amount->gameObject().SetName(std::string(name) + "Amount");
  *made = button;
  return amount;
}

// Places two buttons of 450 at 240 left and right of the middle, which leaves 30 between them.
// Their handlers keep references to the manager and the menu, so both must live as long as the
// buttons.
void BuildPanelButtons(GameObject* panel, SkinPanelManager& manager, MainMenuManager& menu) {
  Button* buy = nullptr;
  manager.skinCostText = PriceButton(
      panel, "BuySkinButton", {-240, 115}, Palette::Go,
      [&menu, &manager] {
        menu.OnButtonPushed();
        manager.BuyNewSkin();
      },
      &buy);
  // PriceButton has filled in buy by now, so it can be used without a check; the same holds for
  // video further down.
  Text* caption = Headline(&buy->gameObject(), "", 40, Anchors::At({0.5f, 1}, {400, 56}, {0, -38}));
  caption->bestFit = true;
  Localise(caption, kNewSkinText);
  manager.buySkinButton = &buy->gameObject();

  Button* video = nullptr;
  manager.rewardVideoRewardText = PriceButton(
      panel, "SkinVideoButton", {240, 115}, kVideo,
      [&menu, &manager] {
        menu.OnButtonPushed();
        manager.WatchRewardVideo();
      },
      &video);
  // A play sign says what the button does.
  Image* play =
      Flat(&video->gameObject(), Anchors::At({0.5f, 1}, {64, 64}, {0, -44}), Color::white(), 32);
  ui::Label(play, "\xE2\x96\xB6", 30, Anchors::Fill(), kVideo, true)->raycastTarget = false;
  manager.rewardVideoButton = &video->gameObject();
}

}  // namespace

// Builds the collection and returns its manager, which the caller needs for the reveal panel and
// for the "no more skins" event. The panel hangs from the bottom centre: with its middle at 630
// and a height of 1220 it reaches from 20 to 1240.
SkinPanelManager* BuildSkinPanel(GameObject* canvas, MainMenuManager& menu) {
  Image* panel =
      ui::Panel(canvas, Anchors::At({0.5f, 0}, {1040, 1220}, {0, 630}), Palette::Panel, 56);
  panel->gameObject().SetName("SkinPanel");
  panel->gradient = true;
  panel->gradientBottom = Color::Hex(0xEAF3FF);
  Text* title = Headline(&panel->gameObject(), "", 84, Anchors::Top(130, 26), Palette::Primary);
  title->bestFit = true;
  RectOf(title)->SetOffsets({150, -156}, {-150, -26});
  Localise(title, kSkinsText);
  auto* manager = panel->gameObject().AddComponent<SkinPanelManager>();
  // The prices come from the current tunings, so they are changed there and not in this builder.
  manager->startingSkinPrice = Tunings::Current().skins.startingSkinPrice;
  manager->priceStep = Tunings::Current().skins.priceStep;
  Image* count =
      Flat(&panel->gameObject(), Anchors::At({0, 1}, {170, 74}, {120, -90}), Palette::Field, 37);
  manager->ownedCountText =
      Headline(&count->gameObject(), "", 42, Anchors::Fill(), Palette::Primary);
  manager->ownedCountText->outlineWidth = 0;
  manager->ownedCountText->gameObject().SetName("SkinCount");

  GameObject* content = nullptr;
  ui::MakeScrollView(&panel->gameObject(), Anchors::Fill(), &content);
  // MakeScrollView hands back only the content through its last argument. The content's parent is
  // the visible window, and that is what has to be resized; moving the content itself would not
  // change the window. A missing content or parent leaves view empty, and the steps below skip it.
  Ref<RectTransform> view = content && content->transform().parent()
                                ? RectOf(&content->transform().parent()->gameObject())
                                : nullptr;
  // The bottom inset of 220 clears the two buttons, whose top edge is at 200 (centre 115, half
  // height 85); the 170 at the top is left for the title.
  if (view) view->SetOffsets({28, 220}, {-28, -170});
  // With every skin owned the buttons go, and the grid takes their place.
  manager->onNoMoreSkinToUnlock.AddListener([view] {
    if (view) view->SetOffsets({28, 40}, {-28, -170});
  });
  if (content) {
    auto* grid = content->AddComponent<GridLayoutGroup>();
    grid->cellSize = {kCell, kCell};
    grid->spacing = {26, 26};
    grid->constraintCount = kIconColumns;
    grid->fitHeight = true;  // the list scrolls over every row
    grid->paddingTop = 8;
    grid->paddingBottom = 16;
    // The manager and the menu must point at the same grid object, since both are given the place
    // where the icons live.
    manager->scrollViewContent = &content->transform();
    menu.skinContentTransform = &content->transform();
  }
  // A function and not a ready object: each call builds a new card under the given parent. It
  // holds the menu by reference for the tap handler.
  manager->skinIconTemplate = [&menu](Transform* parent) { return BuildSkinIcon(parent, menu); };
  BuildPanelButtons(&panel->gameObject(), *manager, menu);

  Button* close =
      RoundButton(&panel->gameObject(), "SkinCloseButton",
                  Anchors::At({1, 1}, {112, 112}, {-82, -90}), Palette::Danger, [&menu] {
                    menu.OnPopupClosed();
                    menu.OpenSkinMenu(false);
                  });
  Headline(&close->gameObject(), "\xE2\x9C\x95", 60, Anchors::Fill())->raycastTarget = false;
  menu.skinPanel = &panel->gameObject();
  menu.skinPanelManager = manager;
  return manager;
}

namespace {

// "Shuffle": the card pops with every new picture. "Reveal": the prize bounces in, the title
// and the sparkles come up. A second layer turns the rays for as long as the reveal is shown.
AnimatorControllerPtr RevealController(int sparkles) {
  // The clips find their targets by path below the animated object: "Card", "Title", "Rays",
  // "Sparkles" and "Sparkles/Sparkle0" onwards. BuildRandomSkinPanel gives exactly these names;
  // rename one there and its keys have nothing to move. The sparkles argument must equal the
  // number of stars it makes.
  auto ctl = std::make_shared<AnimatorController>();
  auto idle = std::make_shared<AnimationClip>("Idle", 0.1f);
  // Hides the title and stars, as the shuffle does too, so that they come up only with the prize.
  idle->ActiveKey("Title", 0, false).ActiveKey("Sparkles", 0, false);
  auto shuffle = std::make_shared<AnimationClip>("Shuffle", 0.3f);
  shuffle->ScaleKey("Card", 0, Vector3::one() * 0.78f)
      .ScaleKey("Card", 0.1f, Vector3::one() * 1.06f)
      .ScaleKey("Card", 0.22f, Vector3::one());
  shuffle->EulerKey("Card", 0, {0, 0, -7}).EulerKey("Card", 0.16f, {0, 0, 3});
  shuffle->EulerKey("Card", 0.3f, {0, 0, 0});
  shuffle->ActiveKey("Title", 0, false).ActiveKey("Sparkles", 0, false);
  auto reveal = std::make_shared<AnimationClip>("Reveal", 1.2f);
  // The card swings past its size and back, each time by less, and comes to rest at 1.02, a touch
  // larger than the shuffle leaves it.
  reveal->ScaleKey("Card", 0, Vector3::one() * 0.7f)
      .ScaleKey("Card", 0.16f, Vector3::one() * 1.28f)
      .ScaleKey("Card", 0.34f, Vector3::one() * 0.94f)
      .ScaleKey("Card", 0.5f, Vector3::one() * 1.06f)
      .ScaleKey("Card", 0.64f, Vector3::one() * 1.02f);
  reveal->EulerKey("Card", 0, {0, 0, 0});
  // Switched on and shrunk to nothing at the same moment, so the title doesn't flash up at full
  // size before it grows.
  reveal->ActiveKey("Title", 0, true).ScaleKey("Title", 0, Vector3::zero());
  reveal->ScaleKey("Title", 0.22f, Vector3::one() * 1.2f).ScaleKey("Title", 0.4f, Vector3::one());
  reveal->ActiveKey("Sparkles", 0, true);
  for (int i = 0; i < sparkles; ++i) {
    std::string path = "Sparkles/Sparkle" + std::to_string(i);
    // Staggers the stars in groups of four: star 5 has 5 % 4 = 1 and starts at 0.08, so it peaks
    // at 0.28 and dips at 0.58. The latest dip is at 0.24 + 0.5 = 0.74, still before the shared
    // last key at 1.2; longer delays must keep that order.
    float start = 0.08f * static_cast<float>(i % 4);
    reveal->ScaleKey(path, 0, Vector3::zero())
        .ScaleKey(path, start + 0.2f, Vector3::one() * 1.3f)
        .ScaleKey(path, start + 0.5f, Vector3::one() * 0.8f)
        .ScaleKey(path, 1.2f, Vector3::one());
  }
  ctl->AddState("Idle", idle);
  ctl->AddState("Shuffle", shuffle).loop = false;
  ctl->AddState("Reveal", reveal).loop = false;
  // The turning has a layer to itself, so a change from shuffle to reveal doesn't interrupt or
  // restart it.
  int rays = ctl->AddLayer("Rays");
  auto spin = std::make_shared<AnimationClip>("Spin", 9);
  // Keys at 0, 3, 6 and 9 seconds hold 0, -120, -240 and -360 degrees. The end looks the same as
  // the start, so the repeat shows no jump, and steps below 180 leave no doubt about the direction
  // of the turn.
  for (int k = 0; k <= 3; ++k)
    spin->EulerKey("Rays", 3.f * static_cast<float>(k), {0, 0, -120.f * static_cast<float>(k)});
  ctl->AddState("Spin", spin, rays);
  return ctl;
}

}  // namespace

// Needs the finished skin panel, since the two managers are linked both ways: the reveal gets
// skins, and skins gets the reveal. Children are added from back to front: rays, glow, card,
// title, stars, buttons.
RandomSkinPanel* BuildRandomSkinPanel(GameObject* canvas, MainMenuManager& menu,
                                      SkinPanelManager& skins) {
  Image* dim = ui::Panel(canvas, Anchors::Fill(), Color(0.03f, 0.05f, 0.16f, 0.9f), 0);
  dim->gameObject().SetName("RandomSkinPanel");
  GameObject* root = &dim->gameObject();
  auto* reveal = root->AddComponent<RandomSkinPanel>();
  reveal->skinPanelManager = &skins;
  reveal->mainMenuManager = &menu;
  skins.randomSkinPanel = reveal;

  GameObject* rays = ui::Object("Rays", root, Anchors::Centre({10, 10}, {0, 120}));
  // Each bar is centred on the hub and sticks out on both sides, so eight bars 22.5 degrees apart
  // cover half a turn and show as sixteen even rays.
  for (int i = 0; i < 8; ++i) {
    Image* ray = Flat(rays, Anchors::Centre({90, 2400}), Color(1, 0.86f, 0.35f, 0.14f), 0);
    ray->transform().SetLocalEulerAngles({0, 0, 22.5f * static_cast<float>(i)});
  }
  Image* glow =
      Flat(root, Anchors::Centre({760, 760}, {0, 120}), Color(1, 0.93f, 0.6f, 0.28f), 380);
  glow->gradient = true;
  glow->gradientBottom = Color(1, 0.7f, 0.3f, 0.18f);

  Image* card = ui::Panel(root, Anchors::Centre({600, 600}, {0, 120}), Color::white(), 70);
  card->gameObject().SetName("Card");
  card->raycastTarget = false;
  Image* back = Flat(&card->gameObject(), Anchors::Fill(22), kCardBack, 52);
  back->gradient = true;
  back->gradientBottom = kCardBackBottom;
  Image* picture = Flat(&card->gameObject(), Anchors::Fill(40), Color::white(), 0);
  picture->gameObject().SetName("RevealImage");
  picture->preserveAspect = true;
  reveal->image = picture;

  Text* title = Headline(root, "", 110, Anchors::Centre({960, 170}, {0, 590}), Palette::Accent);
  title->gameObject().SetName("Title");
  title->bestFit = true;
  Localise(title, kNewSkinText);

  GameObject* sparkles = ui::Object("Sparkles", root, Anchors::Fill());
  // Positions count from the card's centre. The card sits 120 above the middle of the screen and
  // the stars' parent does not, so 120 is added below: {-360, 330} ends up at height 450.
  const Vector2 spots[] = {{-360, 330},  {350, 290},  {-390, -90}, {380, -150},
                           {-250, -260}, {250, -270}, {-430, 120}, {430, 90}};
  int sparkleCount = 0;
  for (Vector2 spot : spots) {
    Text* star =
        Headline(sparkles, "\xE2\x9C\xA6", 90, Anchors::Centre({120, 120}, {spot.x, spot.y + 120}),
                 sparkleCount % 2 ? Color::white() : Palette::Accent);
    // Numbers the stars from 0 in the order of the list, which gives the names the animation looks
    // for. The count goes up only here, after the colour was picked, so even stars get the accent
    // colour and odd ones white.
    star->gameObject().SetName("Sparkle" + std::to_string(sparkleCount++));
    star->raycastTarget = false;
  }

  GameObject* buttons =
      ui::Object("RevealButtons", root, Anchors::At({0.5f, 0}, {1000, 200}, {0, 380}));
  // The handler may keep the plain pointer, as the button is a descendant of the object that
  // carries the reveal component.
  Button* use = TextButton(
      buttons, kUseText,
      [&menu, reveal] {
        menu.OnButtonPushed();
        reveal->UseNewSkin();
      },
      Anchors::Centre({560, 170}, {0, 40}), Palette::Go);
  use->gameObject().SetName("UseSkinButton");
  if (Image* image = use->GetComponent<Image>()) {
    image->cornerRadius = 85;
    image->gradient = true;
    image->gradientBottom = Color::Hex(0x2FB84F);
  }
  if (Text* word = use->GetComponentInChildren<Text>()) {
    word->fontSize = 76;
    word->color = Color::white();
    word->outlineWidth = 5;
    word->outlineColor = Color(0.05f, 0.3f, 0.12f, 0.8f);
    word->bestFit = true;
  }
  Button* close = TextButton(
      buttons, kCloseText,
      [&menu, reveal] {
        menu.OnButtonPushed();
        reveal->Close();
      },
      Anchors::Centre({380, 110}, {0, -140}), Color(1, 1, 1, 0.2f));
  close->gameObject().SetName("RevealCloseButton");
  reveal->buttonPanel = buttons;
  reveal->useButton = use;

  // Added once the named children exist, with the final count of eight stars.
  auto* animator = root->AddComponent<Animator>(RevealController(sparkleCount));
  reveal->animator = animator;
  // Hidden at the end, so the menu starts without the reveal over it.
  root->SetActive(false);
  return reveal;
}

}  // namespace sprint
