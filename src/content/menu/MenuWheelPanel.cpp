/*
 * Builds the prize wheel pop-up: the painted face with its prize labels, the pointer, and the
 * buttons for spinning or waiting. BuildMenuWheelPanel creates the manager first and gives it the
 * prize table, because BuildWheel derives the wheel's parts from that table. Labels are children
 * of the face and turn with it, while the halo, hub and pointer belong to the card and stand
 * still. The builders fill in the manager's fields, and the handlers on the buttons call back into
 * it.
 */
#include <algorithm>
#include <cmath>
#include <numbers>

#include "content/coins/CoinContent.h"
#include "content/game/HudStyle.h"
#include "content/menu/MenuArtQueue.h"
#include "content/menu/MenuBuild.h"
#include "content/menu/WheelArt.h"
#include "menus/MainMenuManager.h"
#include "menus/RewardTable.h"
#include "menus/WheelPanelManager.h"
#include "menus/WheelTriangle.h"
#include "platform/animation/Animator.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace sprint {

using ui::Anchors;
namespace Palette = ui::Palette;

namespace {

constexpr float kWheelSize = 760;
constexpr float kWheelY = 170;
// Degrees in one radian: dividing an angle in degrees by it gives radians.
constexpr float kDegrees = 180.f / std::numbers::pi_v<float>;

// The pointer's kick when it is pushed: 24 degrees over in 0.04 seconds, then back by 0.16. The
// empty path aims the keys at the animated object itself, and the state takes its name from
// WheelTriangle so that both sides use the same one.
AnimatorControllerPtr PointerController() {
  auto controller = std::make_shared<AnimatorController>();
  controller->AddState("Idle", nullptr).loop = false;
  auto pushed = std::make_shared<AnimationClip>(WheelTriangle::kPushedState, 0.16f);
  pushed->EulerKey("", 0, {0, 0, 0})
      .EulerKey("", 0.04f, {0, 0, -24})
      .EulerKey("", 0.16f, {0, 0, 0});
  controller->AddState(WheelTriangle::kPushedState, pushed).loop = false;
  return controller;
}

// The prize's picture and amount, turned to read outwards from the centre.
void BuildPrizeLabel(GameObject* wheel, const WheelPart& part, const WheelPrize& prize,
                     MainMenuManager& menu, WheelPanelManager& manager) {
  constexpr float kRadius = kWheelSize * 0.3f;
  float centre = part.Centre();
  // Drawn at -centre on the face, so that it is upright under the pointer.
  float rad = centre / kDegrees;
  // Angles run clockwise from the top, hence sine for x and cosine for y. With the radius at 760 *
  // 0.3 = 228, a part centred at 90 degrees gets its label at (228, 0), to the right of the hub.
  Anchors at = Anchors::Centre({220, 220}, {kRadius * std::sin(rad), kRadius * std::cos(rad)});
  GameObject* label = ui::Object("WheelPrize_" + std::to_string(part.prize), wheel, at);
  label->transform().SetLocalEulerAngles({0, 0, -centre});
  auto coinsWith = [&](GameObject* parent, int coins) {
    CoinIcon(parent, Anchors::Centre({100, 100}, {0, 30}));
    Text* amount =
        Headline(parent, std::to_string(coins), 62, Anchors::Centre({220, 70}, {0, -56}));
    amount->bestFit = true;
  };
  if (!prize.isSkin) {
    coinsWith(label, prize.coins);
    return;
  }
  // A skin prize gets its picture and a coin amount on the same spot. The manager receives both,
  // so that the coins can stand in for the skin.
  Image* skin =
      SkinPrizePicture(label, "WheelSkinPrize", Anchors::Centre({170, 170}, {0, 10}), menu, 7);
  manager.skinImage = &skin->gameObject();
  GameObject* coins = ui::Object("WheelCoinPrize", label, Anchors::Fill());
  coinsWith(coins, prize.coins);
  manager.replacingCoinReward = coins;
}

GameObject* BuildWheel(GameObject* card, MainMenuManager& menu, WheelPanelManager& manager) {
  // Reads the manager's table, so prizeTable must be set before this call.
  std::vector<WheelPart> parts = WheelPartsOf(manager.prizeTable);
  // A soft ring behind the wheel, standing still.
  Image* halo = ui::Panel(card, Anchors::Centre({kWheelSize + 40, kWheelSize + 40}, {0, kWheelY}),
                          Color::Hex(0xFFD54F), (kWheelSize + 40) / 2);
  halo->raycastTarget = false;
  Image* face =
      ui::Panel(card, Anchors::Centre({kWheelSize, kWheelSize}, {0, kWheelY}), Color::white(), 0);
  face->gameObject().SetName("Wheel");
  // Painted once the start screen is up, or when the wheel opens.
  auto paint = [face = Ref<Image>(face), parts] {
    if (face) face->texture = WheelFace(parts);
  };
  // Without a queue the face is painted at once. With one, the work may run after this function
  // has returned, which is why it holds its own copy of the parts and a Ref that is checked before
  // use.
  if (MenuArtQueue* art = MenuArt())
    art->Add(std::move(paint));
  else
    paint();
  face->raycastTarget = false;
  face->shadow = false;
  // A part with a negative prize stays unlabelled; otherwise the number is an index into the
  // table's prizes.
  for (const WheelPart& part : parts)
    if (part.prize >= 0)
      BuildPrizeLabel(&face->gameObject(), part, manager.prizeTable.prizes[part.prize], menu,
                      manager);
  manager.wheel = &face->transform();

  Image* hub = ui::Panel(card, Anchors::Centre({150, 150}, {0, kWheelY}), Color::white(), 75);
  hub->raycastTarget = false;
  ui::Panel(hub, Anchors::Fill(14), Color::Hex(0xFFC107), 61)->raycastTarget = false;
  Headline(&hub->gameObject(), "\xE2\x98\x85", 80, Anchors::Fill())->raycastTarget = false;

  // The wheel's top edge is at 170 + 380 = 550, so the pointer is placed at 542, just over the
  // rim. The pivot lies three quarters up, which makes the kick swing the lower end more than the
  // upper one.
  Anchors pointerAt = Anchors::Centre({96, 128}, {0, kWheelY + kWheelSize / 2 - 8});
  pointerAt.pivot = {0.5f, 0.75f};
  Image* pointer = ui::Panel(card, pointerAt, Color::white(), 0);
  pointer->gameObject().SetName("WheelPointer");
  pointer->texture = PaintWheelPointer();
  pointer->raycastTarget = false;
  auto* animator = pointer->gameObject().AddComponent<Animator>(PointerController());
  pointer->gameObject().AddComponent<WheelTriangle>()->animator = animator;
  manager.wheelTriangleAnimator = animator;
  return &face->gameObject();
}

void BuildSpinButtons(GameObject* card, MainMenuManager& menu, WheelPanelManager& manager) {
  Ref<WheelPanelManager> wheel(&manager);
  Button* spin = TextButton(
      card, kSpinText,
      [&menu, wheel] {
        menu.OnButtonPushed();
        // A tap while no spin is ready still gets the button's usual response but starts nothing.
        if (wheel && wheel->IsSpinReady()) wheel->Spin();
      },
      Anchors::Centre({520, 150}, {0, -330}), Palette::Go);
  spin->gameObject().SetName("SpinButton");
  if (Text* word = spin->GetComponentInChildren<Text>()) {
    word->fontSize = 72;
    word->outlineWidth = 5;
    word->outlineColor = Color(0.05f, 0.3f, 0.12f, 0.8f);
  }
  manager.spinButton = &spin->gameObject();

  // Groups the timer and the video button. The manager gets the whole group as spinNowButton and
  // the video button alone as spinImmediatelyButton, so either can be switched separately.
  GameObject* waiting = ui::Object("SpinWaiting", card, Anchors::Centre({820, 240}, {0, -350}));
  Text* timer = ui::Label(waiting, "", 50, Anchors::Top(70), Palette::Ink, true);
  timer->gameObject().SetName("WheelTimer");
  timer->bestFit = true;
  manager.timerText = timer;
  Button* video = TextButton(
      waiting, kSpinNowText,
      [&menu, wheel] {
        menu.OnButtonPushed();
        if (wheel) wheel->WatchRewardVideo();
      },
      Anchors::At({0.5f, 0}, {520, 130}, {0, 70}), Color::Hex(0xFF8A3D));
  video->gameObject().SetName("SpinVideoButton");
  if (Text* word = video->GetComponentInChildren<Text>()) {
    RectOf(word)->SetOffsets({80, 0}, {-20, 0});
    word->bestFit = true;
  }
  Headline(&video->gameObject(), "\xE2\x96\xB6", 44, Anchors::At({0, 0.5f}, {70, 70}, {60, 0}))
      ->raycastTarget = false;
  manager.spinNowButton = waiting;
  manager.spinImmediatelyButton = &video->gameObject();
  // This assignment replaces the whole list, so the close button must be appended after this
  // function has run, as BuildMenuWheelPanel does.
  manager.buttonsToDeactivateDuringSpin = {spin, video};
}

}  // namespace

void BuildMenuWheelPanel(GameObject* canvas, MainMenuManager& menu, const RewardTable& rewards) {
  auto [card, root] = BuildRewardPopup(canvas, menu, "WheelPanel", kWheelText, {960, 1580},
                                       &MainMenuManager::OpenWheelMenu, "WheelCloseButton");
  auto* manager = root->AddComponent<WheelPanelManager>();
  manager->mainMenuManager = &menu;
  manager->prizeTable = rewards.wheel;
  BuildWheel(&card->gameObject(), menu, *manager);
  BuildSpinButtons(&card->gameObject(), menu, *manager);
  // Found by the name given to BuildRewardPopup above; the two strings must stay equal, or the
  // close button is left out of the list without any error.
  if (Transform* close = card->transform().Find("WheelCloseButton"))
    if (auto* button = close->gameObject().GetComponent<Button>())
      manager->buttonsToDeactivateDuringSpin.emplace_back(button);
  // The countdown on the menu's wheel button is made only if that button already exists when this
  // runs.
  if (menu.wheelButton)
    manager->timerButtonText = ButtonTimer(menu.wheelButton.get(), "WheelTimerPill");
  menu.wheelPanel = root;
}

}  // namespace sprint
