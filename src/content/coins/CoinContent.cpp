#include "content/coins/CoinContent.h"

#include <memory>

#include "coins/Coin.h"
#include "coins/CoinPanel.h"
#include "coins/FlyingCoin.h"
#include "platform/animation/Animator.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/particles/PooledEffect.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Templates.h"
#include "platform/scene/Transform.h"

namespace sprint {

namespace {

constexpr Color kGold = Color::Hex(0xFFC83D);
constexpr Color kGoldDeep = Color::Hex(0xE39B17);
constexpr Color kGoldLight = Color::Hex(0xFFE58A);

constexpr float kCoinRadius = 0.36f;
constexpr float kCoinThickness = 0.09f;
constexpr float kCoinHeight = 0.85f;  // centre above the ground
constexpr float kSpinSeconds = 1.4f;

// The coin turns about its upright axis, a full turn in four keys (a slerp takes the short way).
AnimatorControllerPtr SpinController() {
  auto ctl = std::make_shared<AnimatorController>();
  auto spin = std::make_shared<AnimationClip>("CoinSpin", kSpinSeconds);
  for (int k = 0; k <= 4; ++k)
    spin->EulerKey("Model", kSpinSeconds * static_cast<float>(k) / 4, {0, 90.f * k, 0});
  ctl->AddState("Spin", spin);
  return ctl;
}

// Beyond this distance from the camera (metres) a coin draws its cut of half the segments.
constexpr float kCoinFarCutDistance = 12;

MeshPtr CoinMesh(int segments) {
  // A disc standing on its edge, facing the course, with a raised face and a bright rim.
  const Quaternion upright = Quaternion::Euler({90, 0, 0});
  MeshBuilder coin;
  coin.Add(Mesh::Cylinder(kCoinRadius, kCoinThickness, segments), Vector3::zero(), upright,
           Vector3::one(), kGoldDeep);
  coin.Add(Mesh::Cylinder(kCoinRadius * 0.78f, kCoinThickness * 1.5f, segments * 6 / 7),
           Vector3::zero(), upright, Vector3::one(), kGold);
  coin.Add(Mesh::Box({0.09f, kCoinRadius * 0.9f, kCoinThickness * 1.9f}), Vector3::zero(),
           Quaternion::identity(), Vector3::one(), kGoldLight);
  return coin.Build();
}

// One mesh, material and spin for all the coins of an engine.
struct CoinLook {
  MeshPtr mesh = CoinMesh(28);
  MeshPtr farMesh = CoinMesh(14);
  MaterialPtr material = Material::Create(Color::white());
  AnimatorControllerPtr spin = SpinController();
  CoinLook() { material->rim = 0.6f; }  // a glint that reads against the track
};

GameObject* BuildCoin(const CoinLook& look, Transform* parent) {
  GameObject* root = GameObject::Create("Coin", parent);
  root->SetTag("Coin");
  auto* trigger = root->AddComponent<BoxCollider>();
  trigger->SetTrigger(true);
  trigger->SetCenter({0, kCoinHeight, 0});
  trigger->SetSize({kCoinRadius * 2 + 0.3f, 1.7f, 0.6f});
  GameObject* model = GameObject::Create("Model", &root->transform());
  model->transform().SetLocalPosition({0, kCoinHeight, 0});
  auto* renderer = model->AddComponent<MeshRenderer>(look.mesh, look.material);
  renderer->lowDetailMesh = look.farMesh;
  renderer->lowDetailDistance = kCoinFarCutDistance;
  root->AddComponent<Animator>(look.spin);
  root->AddComponent<Coin>();
  return root;
}

GameObject* BuildCoinPickUp(Transform* parent) {
  GameObject* go = GameObject::Create("CoinPickUp", parent);
  go->transform().SetLocalEulerAngles({-90, 0, 0});
  go->AddComponent<ParticleSystem>()->Configure(
      {.duration = 0.4f,
       .looping = false,
       .playOnAwake = true,  // plays each time the pool hands it out
       .startLifetime = {0.3f, 0.55f},
       .startSpeed = {2.5f, 4.5f},
       .startSize = {0.12f, 0.24f},
       .startColor = kGoldLight,
       .gravityModifier = 0.4f,
       .simulationSpace = ParticleSpace::World,
       .rateOverTime = 0,
       .bursts = {{0, 16}},
       .shape = ParticleShape::Sphere,
       .radius = 0.2f,
       .endSizeMultiplier = 0.1f,
       .endColorMultiplier = Color::Hex(0xFFB000)});
  go->AddComponent<ReturnToPoolWhenDone>();
  return go;
}

// A plain transform carries the flying coin, so the interface layout never pulls it back to an
// anchor while it flies; the picture below it is an ordinary interface element.
GameObject* BuildFlyingCoin(Transform* parent) {
  GameObject* root = GameObject::Create("FlyingCoin", parent);
  root->AddComponent<FlyingCoin>();
  GameObject* holder = UiObject("Picture", &root->transform());
  CoinIcon(holder, ui::Anchors::Centre({96, 96}));
  return root;
}

// Slides the counter down from above the top edge.
AnimatorControllerPtr CounterController(Vector3 shown) {
  auto ctl = std::make_shared<AnimatorController>();
  Vector3 hidden = shown + Vector3{0, 320, 0};
  auto out = std::make_shared<AnimationClip>("CounterOut", 0.1f);
  out->AddKey("", "anchoredPosition", 0, hidden);
  auto in = std::make_shared<AnimationClip>("CounterComeIn", 0.45f);
  in->AddKey("", "anchoredPosition", 0, hidden);
  in->AddKey("", "anchoredPosition", 0.3f, shown + Vector3{0, -18, 0});
  in->AddKey("", "anchoredPosition", 0.45f, shown);
  ctl->AddState("Out", out);
  ctl->AddState("ComeIn", in).loop = false;
  return ctl;
}

}  // namespace

GameObject* CoinIcon(GameObject* parent, const ui::Anchors& anchors) {
  GameObject* icon = ui::Object("CoinIcon", parent, anchors);
  Image* rim = ui::Panel(icon, ui::Anchors::Fill(), kGoldDeep, 1000);
  rim->raycastTarget = false;
  rim->shadow = false;
  Image* face = ui::Panel(icon, ui::Anchors::Fill(0.12f * anchors.size.x), kGold, 1000);
  face->raycastTarget = false;
  face->shadow = false;
  face->gradient = true;
  face->gradientBottom = Color::Hex(0xF7A928);
  Image* shine =
      ui::Panel(icon, ui::Anchors::Centre({anchors.size.x * 0.16f, anchors.size.y * 0.44f}),
                kGoldLight, 1000);
  shine->raycastTarget = false;
  shine->shadow = false;
  return icon;
}

CoinPanel* BuildCoinCounter(GameObject* canvas) {
  const Vector3 shown{-30, -30, 0};
  Image* pill = ui::Panel(canvas, ui::Anchors::At({1, 1}, {320, 116}), Color(1, 1, 1, 0.95f), 58);
  RectOf(pill)->SetPivot({1, 1});
  pill->gameObject().SetName("CoinPanel");
  pill->raycastTarget = false;
  CoinIcon(&pill->gameObject(), ui::Anchors::At({0, 0.5f}, {96, 96}, {62, 0}));
  Text* amount = ui::Label(pill, "0", 66, ui::Anchors::Fill(), ui::Palette::Ink, true);
  amount->gameObject().SetName("CoinAmountText");
  amount->alignment = TextAnchor::MiddleRight;
  amount->wrap = false;
  RectOf(amount)->SetOffsets({120, 0}, {-34, 0});
  pill->gameObject().AddComponent<Animator>(CounterController(shown));
  auto* panel = pill->gameObject().AddComponent<CoinPanel>();
  panel->goldText = amount;
  return panel;
}

void RegisterCoinTemplates(Templates& templates) {
  auto look = std::make_shared<CoinLook>();
  templates.Register("Coin", [look](Transform* p) { return BuildCoin(*look, p); });
  templates.Register("CoinPickUp", [](Transform* p) { return BuildCoinPickUp(p); });
  templates.Register("FlyingCoin", [](Transform* p) { return BuildFlyingCoin(p); });
}

}  // namespace sprint
