#include <algorithm>
#include <cmath>
#include <numbers>

#include "content/coins/CoinContent.h"
#include "content/game/HudStyle.h"
#include "content/menu/MenuBuild.h"
#include "menus/MainMenuManager.h"
#include "menus/RewardTable.h"
#include "menus/WheelPanelManager.h"
#include "menus/WheelTriangle.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "platform/animation/Animator.h"
#include "racers/MainMenuCharacter.h"

namespace sprint {

using ui::Anchors;
namespace Palette = ui::Palette;

namespace {

constexpr int kWheelText = 28;
constexpr int kSpinText = 29;
constexpr int kSpinNowText = 32;
constexpr float kWheelSize = 760;
constexpr float kWheelY = 170;
constexpr int kArtSize = 512;
constexpr int kBulbs = 16;

constexpr float kDegrees = 180.f / std::numbers::pi_v<float>;

const Color kRim = Color::Hex(0x3B2A6B);
const Color kBulb = Color::Hex(0xFFF3B0);
const Color kPrizeColours[] = {Color::Hex(0xFF5A5F), Color::Hex(0x3FA7FF), Color::Hex(0xFFC93C),
                               Color::Hex(0x8E6CFF)};

float Wrap360(float degrees) {
  float a = std::fmod(degrees, 360.f);
  return a < 0 ? a + 360 : a;
}

// The wheel's parts lie between consecutive pointer angles (the last one wraps past 0); each
// shows the prize whose resting arc lies inside it.
struct WheelPart {
  float from = 0, to = 0;  // wheel angles, to > from (to may pass 360)
  int prize = -1;
  float Centre() const { return Wrap360((from + to) / 2); }
};

std::vector<WheelPart> PartsOf(const WheelPrizeTable& table) {
  std::vector<WheelPart> parts;
  const std::vector<int>& a = table.triggerAngles;
  for (size_t i = 0; i < a.size(); ++i) {
    WheelPart part;
    part.from = static_cast<float>(a[i]);
    part.to = i + 1 < a.size() ? static_cast<float>(a[i + 1]) : static_cast<float>(a[0]) + 360;
    for (size_t p = 0; p < table.prizes.size(); ++p) {
      float mid = (table.prizes[p].fromAngle + table.prizes[p].toAngle) / 2;
      if (mid < part.from) mid += 360;
      if (mid >= part.from && mid < part.to) part.prize = static_cast<int>(p);
    }
    parts.push_back(part);
  }
  return parts;
}

// The part (index) under the pointer at wheel angle `angle`.
int PartAt(const std::vector<WheelPart>& parts, float angle) {
  for (size_t i = 0; i < parts.size(); ++i) {
    float a = angle < parts[i].from ? angle + 360 : angle;
    if (a >= parts[i].from && a < parts[i].to) return static_cast<int>(i);
  }
  return 0;
}

Color Blend(Color under, Color over, float coverage) {
  coverage = std::clamp(coverage, 0.f, 1.f);
  return Color(under.r + (over.r - under.r) * coverage, under.g + (over.g - under.g) * coverage,
               under.b + (over.b - under.b) * coverage, under.a + (over.a - under.a) * coverage);
}

// The wheel's face: a coloured part per prize with white borders, a dark rim with lights. A
// point of the face drawn at angle phi (counter-clockwise from the top) comes under the pointer
// when the wheel has turned by -phi.
TexturePtr PaintWheel(const std::vector<WheelPart>& parts) {
  auto texture = std::make_shared<Texture2D>(kArtSize, kArtSize);
  const float pixel = 2.f / kArtSize;
  for (int y = 0; y < kArtSize; ++y)
    for (int x = 0; x < kArtSize; ++x) {
      float u = (static_cast<float>(x) + 0.5f) * pixel - 1;
      float v = 1 - (static_cast<float>(y) + 0.5f) * pixel;
      float r = std::hypot(u, v);
      float phi = std::atan2(-u, v) * kDegrees;
      float angle = Wrap360(-phi);
      const WheelPart& part = parts[static_cast<size_t>(PartAt(parts, angle))];
      Color face = part.prize >= 0 ? kPrizeColours[part.prize % 4] : Palette::Field;
      // A gentle shade towards the rim.
      face = Blend(face, face * 0.82f, (r - 0.3f) / 0.6f);
      face.a = 1;
      Color c = face;
      // White borders between the parts.
      float border = 1e9f;
      for (const WheelPart& each : parts) {
        float d = std::abs(std::sin((angle - each.from) / kDegrees)) * r;
        if (std::cos((angle - each.from) / kDegrees) > 0) border = std::min(border, d);
      }
      c = Blend(c, Color::white(), (0.014f - border) / pixel + 0.5f);
      // The rim and its lights.
      c = Blend(c, kRim, (r - 0.89f) / pixel + 0.5f);
      for (int b = 0; b < kBulbs; ++b) {
        float t = (static_cast<float>(b) + 0.5f) * 2 * std::numbers::pi_v<float> / kBulbs;
        float d = std::hypot(u - 0.945f * std::sin(t), v - 0.945f * std::cos(t));
        c = Blend(c, kBulb, (0.03f - d) / pixel + 0.5f);
      }
      c.a = std::clamp((1 - r) / pixel + 0.5f, 0.f, 1.f);
      texture->SetPixel(x, y, c);
    }
  texture->Apply();
  return texture;
}

// A pointer: a red drop pointing down at the wheel.
TexturePtr PaintPointer() {
  constexpr int w = 96, h = 128;
  auto texture = std::make_shared<Texture2D>(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      float u = (static_cast<float>(x) + 0.5f) / w * 2 - 1;  // -1..1
      float v = 1 - (static_cast<float>(y) + 0.5f) / h * 2;  // -1 (tip) .. 1 (top)
      // A disc on top and a triangle running down to the tip.
      float disc = std::hypot(u, (v - 0.35f) * 1.33f) - 0.62f;
      float half = 0.62f * (v + 1) / 1.35f;
      float triangle = std::abs(u) - half;
      float inside = std::min(disc, v > 0.35f ? 1.f : triangle);
      float edge = 2.f / w;
      float cover = std::clamp(0.5f - inside / edge, 0.f, 1.f);
      float ring = std::clamp(0.5f - (inside + 0.14f) / edge, 0.f, 1.f);
      Color c = Blend(Color::white(), Palette::Danger, ring);
      c.a = cover;
      texture->SetPixel(x, y, c);
    }
  texture->Apply();
  return texture;
}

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
  Image* skin = ui::Panel(label, Anchors::Centre({170, 170}, {0, 10}), Color::white(), 0);
  skin->gameObject().SetName("WheelSkinPrize");
  skin->raycastTarget = false;
  skin->shadow = false;
  skin->preserveAspect = true;
  constexpr size_t kShownSkin = 7;
  if (kShownSkin < menu.characters.size() && menu.characters[kShownSkin])
    if (auto* model = menu.characters[kShownSkin]->GetComponent<MainMenuCharacter>())
      skin->texture = model->GetSprite();
  manager.skinImage = &skin->gameObject();
  GameObject* coins = ui::Object("WheelCoinPrize", label, Anchors::Fill());
  coinsWith(coins, prize.coins);
  manager.replacingCoinReward = coins;
}

GameObject* BuildWheel(GameObject* card, MainMenuManager& menu, WheelPanelManager& manager) {
  std::vector<WheelPart> parts = PartsOf(manager.prizeTable);
  // A soft ring behind the wheel, standing still.
  Image* halo = ui::Panel(card, Anchors::Centre({kWheelSize + 40, kWheelSize + 40}, {0, kWheelY}),
                          Color::Hex(0xFFD54F), (kWheelSize + 40) / 2);
  halo->raycastTarget = false;
  Image* face =
      ui::Panel(card, Anchors::Centre({kWheelSize, kWheelSize}, {0, kWheelY}), Color::white(), 0);
  face->gameObject().SetName("Wheel");
  face->texture = PaintWheel(parts);
  face->raycastTarget = false;
  face->shadow = false;
  for (const WheelPart& part : parts)
    if (part.prize >= 0)
      BuildPrizeLabel(&face->gameObject(), part, manager.prizeTable.prizes[part.prize], menu,
                      manager);
  manager.wheel = &face->transform();

  Image* hub = ui::Panel(card, Anchors::Centre({150, 150}, {0, kWheelY}), Color::white(), 75);
  hub->raycastTarget = false;
  ui::Panel(hub, Anchors::Fill(14), Color::Hex(0xFFC107), 61)->raycastTarget = false;
  Headline(&hub->gameObject(), "\xE2\x98\x85", 80, Anchors::Fill())->raycastTarget = false;

  Anchors pointerAt = Anchors::Centre({96, 128}, {0, kWheelY + kWheelSize / 2 - 8});
  pointerAt.pivot = {0.5f, 0.75f};
  Image* pointer = ui::Panel(card, pointerAt, Color::white(), 0);
  pointer->gameObject().SetName("WheelPointer");
  pointer->texture = PaintPointer();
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
  manager.buttonsToDeactivateDuringSpin = {spin, video};
}

}  // namespace

void BuildMenuWheelPanel(GameObject* canvas, MainMenuManager& menu, const RewardTable& rewards) {
  Image* card = PopupCard(
      canvas, "WheelPanel", kWheelText, {960, 1580},
      [&menu] {
        menu.OnPopupClosed();
        menu.OpenWheelMenu(false);
      },
      "WheelCloseButton");
  GameObject* root = &card->transform().parent()->gameObject();
  // On the panel's root, which the menu shows from level 3 on and opens by scale.
  auto* manager = root->AddComponent<WheelPanelManager>();
  manager->mainMenuManager = &menu;
  manager->prizeTable = rewards.wheel;
  BuildWheel(&card->gameObject(), menu, *manager);
  BuildSpinButtons(&card->gameObject(), menu, *manager);
  if (Transform* close = card->transform().Find("WheelCloseButton"))
    if (auto* button = close->gameObject().GetComponent<Button>())
      manager->buttonsToDeactivateDuringSpin.emplace_back(button);
  if (menu.wheelButton)
    manager->timerButtonText = ButtonTimer(menu.wheelButton.get(), "WheelTimerPill");
  menu.wheelPanel = root;
}

}  // namespace sprint
