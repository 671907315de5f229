/*
 * Assembles the watcher as one object tree: a root with the counting component and the trigger
 * box, the skin's body instantiated under it, a light cone on the ground and a lamp. The parts
 * find each other through pointers set here on the counting component and the lamp follower. The
 * poses and the cone mesh come from shared assets, while the cone's material is made anew for each
 * watcher. Registration wraps the build in one factory per skin, and the racers' body template
 * must exist by the time a factory runs.
 */
#include "content/game/WatcherModel.h"

#include <memory>

#include "content/racers/RacerModel.h"
#include "content/racers/RacerTemplates.h"
#include "platform/animation/Animator.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SharedAssets.h"
#include "platform/scene/Templates.h"
#include "platform/scene/Transform.h"
#include "platform/ui/UiBuilder.h"
#include "tuning/Tunings.h"
#include "watcher/CountingCharacter.h"
#include "watcher/SpotlightLamp.h"

namespace sprint {

namespace {

// The body's poses: its back turned, breathing, and arms spread wide while it looks.
AnimatorControllerPtr WatcherAnimatorController() {
  // The builder captures nothing, so the controller cannot depend on a skin and one asset name
  // serves every watcher.
  return SharedAsset<AnimatorController>("WatcherAnimatorController", [] {
    using namespace racer_paths;
    auto ctl = std::make_shared<AnimatorController>();
    ctl->AddBool("Grounded", true);
    ctl->AddTrigger("Land");
    ctl->AddBool("Looking", false);
    auto idle = std::make_shared<AnimationClip>("WatcherIdle", 2);
    // The keys at 0 and 2 seconds are equal, so the breathing repeats without a jump. The right
    // arm mirrors the left by sign: 8 to 14 against -8 to -14.
    idle->EulerKey(kArmL, 0, {0, 0, 8})
        .EulerKey(kArmL, 1, {0, 0, 14})
        .EulerKey(kArmL, 2, {0, 0, 8});
    idle->EulerKey(kArmR, 0, {0, 0, -8})
        .EulerKey(kArmR, 1, {0, 0, -14})
        .EulerKey(kArmR, 2, {0, 0, -8});
    idle->EulerKey(kHead, 0, {0, 0, 0}).EulerKey(kHead, 1, {6, 0, 0}).EulerKey(kHead, 2, {0, 0, 0});
    auto look = std::make_shared<AnimationClip>("WatcherLook", 1);
    look->EulerKey(kArmL, 0, {0, 0, 75})
        .EulerKey(kArmL, 0.5f, {0, 0, 82})
        .EulerKey(kArmL, 1, {0, 0, 75});
    look->EulerKey(kArmR, 0, {0, 0, -75})
        .EulerKey(kArmR, 0.5f, {0, 0, -82})
        .EulerKey(kArmR, 1, {0, 0, -75});
    // A single key holds the head at one angle for the whole clip.
    look->EulerKey(kHead, 0, {-6, 0, 0});
    auto& back = ctl->AddState("Idle", idle);
    auto& looking = ctl->AddState("Look", look);
    // Both transitions test the same bool, so the pose follows "Looking" in either direction.
    back.AddTransition("Look").When("Looking", AnimatorCondition::True).Duration(0.2f);
    looking.AddTransition("Idle").When("Looking", AnimatorCondition::False).Duration(0.3f);
    return ctl;
  });
}

// A flat fan of light on the ground: tip at local y = -1, far edge at y = +1, one unit wide.
MeshPtr SpotlightConeMesh() {
  return SharedAsset<Mesh>("SpotlightConeMesh", [] {
    auto m = std::make_shared<Mesh>();
    const int fan = 12;
    m->vertices.push_back({0, -1, 0});
    m->colors.push_back(Color(1, 1, 0.8f, 0.7f));
    // The bound is inclusive because 12 triangles need 13 edge vertices. For i = 3, t is 0.25 and
    // x is -0.25.
    for (int i = 0; i <= fan; ++i) {
      float t = static_cast<float>(i) / fan;
      m->vertices.push_back({-0.5f + t, 1, 0});
      m->colors.push_back(Color(1, 0.9f, 0.45f, 0.3f));
    }
    // Vertex 0 is the tip and 1 to 13 are the far edge, so the last pass, i = 12, joins 0, 12 and
    // 13.
    for (uint32_t i = 1; i <= fan; ++i) {
      // Both faces, so the fan shows from above whatever the winding convention.
      m->indices.insert(m->indices.end(), {0, i, i + 1, 0, i + 1, i});
    }
    m->RecalculateNormals();
    m->Apply();
    return m;
  });
}

}  // namespace

CountingCharacter* BuildWatcher(int skinId) {
  GameObject* root = GameObject::Create("Watcher");
  GameObject* body = Instantiate(WatcherTemplateName(skinId), &root->transform());
  // A body without an animator still gives a working watcher, only without the poses.
  if (auto* animator = body->GetComponent<Animator>())
    animator->SetController(WatcherAnimatorController());

  auto* watcher = root->AddComponent<CountingCharacter>();
  const CountingSeconds& counting = Tunings::Current().watcher.counting;
  watcher->slowCountingTime = counting.slow;
  watcher->normalCountingTime = counting.normal;
  watcher->fastCountingTime = counting.fast;
  // The field of vision reaches from the watcher's feet back past the start line.
  auto* field = root->AddComponent<BoxCollider>();
  field->SetTrigger(true);
  // Centre 75 and depth 150 make the box run from local z = 0 to 150, with its bottom at y = 0.
  field->SetCenter({0, 1.5f, 75});
  field->SetSize({2, 3, 150});
  watcher->fieldOfVision = field;

  GameObject* cone = GameObject::Create("SpotLight", &root->transform());
  // Turned by 90 degrees about x, the fan's y axis lies along z. Scaled by 50 and centred at z =
  // 50, its tip lands at z = 0 and its far edge at z = 100, 60 units wide. The small height keeps
  // it from coinciding with the ground.
  cone->transform().SetLocalPosition({0, 0.06f, 50});
  cone->transform().SetLocalEulerAngles({90, 0, 0});
  cone->transform().SetLocalScale({60, 50, 1});
  auto material = Material::Create(Color(1, 0.97f, 0.7f, 1), true);
  material->unlit = true;
  auto* renderer = cone->AddComponent<MeshRenderer>(SpotlightConeMesh(), material);
  renderer->castShadows = false;
  renderer->receiveShadows = false;
  watcher->spotLight = cone;

  GameObject* lampObject = GameObject::Create("SpotLamp", &root->transform());
  auto* lamp = lampObject->AddComponent<Light>();
  lamp->type = Light::Type::Spot;
  lamp->color = Color::Hex(0xfff2b0);
  lamp->intensity = 2.2f;
  auto* follower = root->AddComponent<SpotlightLamp>();
  follower->cone = cone;
  follower->lamp = lamp;
  watcher->greenLightColor = ui::Palette::Go;
  watcher->redLightColor = ui::Palette::Danger;
  return watcher;
}

// This name must differ from the body template's name that BuildWatcher instantiates; if they were
// equal, the factory would end up calling itself.
std::string GameWatcherTemplateName(int skinId) {
  return "Watchers/Watcher_" + std::to_string(skinId);
}

void RegisterWatcherTemplates(Templates& templates) {
  for (int skin = 0; skin < RacerSkinCount(); ++skin)
    templates.Register(GameWatcherTemplateName(skin), [skin](Transform* parent) {
      // The skin is captured by value because the factory runs after the loop has ended. The build
      // takes no parent, so the finished root is attached afterwards.
      GameObject* root = &BuildWatcher(skin)->gameObject();
      if (parent) root->transform().SetParent(parent, false);
      return root;
    });
}

}  // namespace sprint
