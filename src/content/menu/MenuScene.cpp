/*
 * Assembles the whole menu scene from code: the service objects, camera and lights, the stage with
 * its backdrop, one racer model per skin, and then the manager with its canvas. The racers' icons
 * start as blank textures and are rendered later by jobs in the menu's art queue. The manager
 * stays inactive while the panels fill its fields and is switched on as the final step. The art
 * queue gets a callback that tells it whether a panel showing those icons is open.
 */
#include "content/menu/MenuScene.h"

#include "content/VideoClosedNotice.h"
#include "content/menu/MenuArtQueue.h"
#include "content/menu/MenuBuild.h"
#include "content/menu/SkinIcons.h"
#include "content/racers/RacerAnimations.h"
#include "content/racers/RacerModel.h"
#include "content/racers/RacerSkins.h"
#include "content/sounds/SoundManagerObject.h"
#include "language/LanguageScript.h"
#include "menus/MainMenuManager.h"
#include "menus/RandomSkinPanel.h"
#include "menus/SkinPanelManager.h"
#include "platform/animation/Animator.h"
#include "platform/events/EventManager.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Pool.h"
#include "platform/scene/Transform.h"
#include "race/GeneralManager.h"
#include "racers/MainMenuCharacter.h"

namespace sprint {

namespace {

// The height of the stage's upper surface, where the racers' feet stand. It has to agree with the
// discs and the collider in BuildStage.
constexpr Vector3 kStageTop{0, 0.35f, 0};
constexpr Vector3 kCameraCentre{0, 2.35f, 7.2f};
constexpr Vector3 kCameraUp{0, 1.75f, 9.4f};  // the skin panel covers the lower half

// Meshes assembled from coloured pieces are given white here, since each piece already has its own
// colour.
GameObject* Shape(const char* name, MeshPtr mesh, Color colour, Vector3 position) {
  GameObject* go = GameObject::Create(name);
  go->transform().SetPosition(position);
  go->AddComponent<MeshRenderer>(std::move(mesh), Material::Create(colour));
  return go;
}

// "Center" frames the racer on its stage; "GoUp" looks down from lower, so the racer shows
// above the skin panel.
AnimatorControllerPtr CameraController() {
  // Each clip starts at the pose where the other ends, so switching between the two settled poses
  // makes no jump. Neither loops, or the camera would repeat its move. A new camera pose has to be
  // changed in both clips.
  auto ctl = std::make_shared<AnimatorController>();
  auto centre = std::make_shared<AnimationClip>("Center", 0.45f);
  centre->PositionKey("", 0, kCameraUp).PositionKey("", 0.45f, kCameraCentre);
  centre->EulerKey("", 0, {18, 180, 0}).EulerKey("", 0.45f, {10, 180, 0});
  auto up = std::make_shared<AnimationClip>("GoUp", 0.45f);
  up->PositionKey("", 0, kCameraCentre).PositionKey("", 0.45f, kCameraUp);
  up->EulerKey("", 0, {10, 180, 0}).EulerKey("", 0.45f, {18, 180, 0});
  ctl->AddState("Center", centre).loop = false;
  ctl->AddState("GoUp", up).loop = false;
  return ctl;
}

Animator* BuildCameraAndLights() {
  GameObject* sun = GameObject::Create("Sun");
  sun->transform().SetEulerAngles({48, 150, 0});
  Light* light = sun->AddComponent<Light>();
  light->color = Color::Hex(0xfff4e0);
  light->intensity = 0.85f;

  GameObject* spot = GameObject::Create("StageSpot");
  spot->transform().SetPosition({0, 6, 1.5f});
  // The direction is the negated position, so the light points at the origin, the middle of the
  // stage.
  spot->transform().SetForward(Vector3{0, -6, -1.5f}.normalized());
  Light* spotlight = spot->AddComponent<Light>();
  spotlight->type = Light::Type::Spot;
  spotlight->spotAngle = 34;
  spotlight->range = 12;
  spotlight->intensity = 1.4f;
  spotlight->color = Color::Hex(0xfff1c4);

  GameObject* cameraObject = GameObject::Create("Main Camera");
  cameraObject->SetTag("MainCamera");
  cameraObject->transform().SetPosition(kCameraCentre);
  cameraObject->transform().SetEulerAngles({10, 180, 0});
  auto* camera = cameraObject->AddComponent<Camera>();
  camera->fieldOfView = 52;
  auto* animator = cameraObject->AddComponent<Animator>(CameraController());
  // Starts the clip at its end, so the menu opens with the camera already at rest in the pose set
  // above instead of moving down to it from kCameraUp.
  animator->Play("Center", 0, 1);
  return animator;
}

void BuildStage() {
  Shape("Ground", Mesh::Plane({60, 60}, 1), Color::Hex(0x8fd16a), {0, 0, -10})
      ->GetComponent<MeshRenderer>()
      ->castShadows = false;
  MeshBuilder stage;
  // The lower disc fills heights 0 to 0.25 and the upper one 0.23 to 0.35; the slight overlap
  // leaves no gap between them.
  stage.Add(Mesh::Cylinder(1.35f, 0.25f, 40), {0, 0.125f, 0}, Quaternion::identity(),
            Vector3::one(), Color::Hex(0xffffff));
  stage.Add(Mesh::Cylinder(1.15f, 0.12f, 40), {0, 0.29f, 0}, Quaternion::identity(), Vector3::one(),
            Color::Hex(0xffc93c));
  GameObject* stageObject = Shape("Stage", stage.Build(), Color::white(), Vector3::zero());
  // One flat box stands in for both discs. Centred at 0.175 and 0.35 high, its top is at 0.35, the
  // height of kStageTop.
  auto* floor = stageObject->AddComponent<BoxCollider>();
  floor->SetSize({2.4f, 0.35f, 2.4f});
  floor->SetCenter({0, 0.175f, 0});

  // The course behind: the lane runs off towards the watcher's wall.
  Shape("Track", Mesh::Box({5, 0.2f, 40}), Color::Hex(0xf4b98a), {0, 0.1f, -24});
  Shape("Wall", Mesh::Box({16, 4, 0.6f}), Color::Hex(0xff8fa3), {0, 2, -44});
  const Color colours[] = {Color::Hex(0xff5a5f), Color::Hex(0x3fa7ff), Color::Hex(0x8e6cff),
                           Color::Hex(0x2ec4b6)};
  for (int i = 0; i < 8; ++i) {
    // Trees alternate sides and recede by 4.5 each: the first is at z -4, the eighth at -35.5,
    // still in front of the wall at -44. Balloons hang at 3.4 from the middle, outside the track's
    // half width of 2.5.
    float side = i % 2 ? 1.f : -1.f, z = -4.f - static_cast<float>(i) * 4.5f;
    MeshBuilder tree;
    tree.Add(Mesh::Cylinder(0.18f, 1.2f, 8), {0, 0.6f, 0}, Quaternion::identity(), Vector3::one(),
             Color::Hex(0x9b6b43));
    tree.Add(Mesh::Cone(0.9f, 2.2f, 10), {0, 2.1f, 0}, Quaternion::identity(), Vector3::one(),
             Color::Hex(0x3c9d4e));
    Shape("Tree", tree.Build(), Color::white(), {side * 4.6f, 0, z});
    Shape("Balloon", Mesh::Sphere(0.35f, 16, 12), colours[i % 4], {side * 3.4f, 2.6f, z - 1});
  }
}

// A skin's icon: empty until the menu's art queue renders it (the studio goes with the last),
// in the pose the model was built in.
TexturePtr QueueSkinIcon(MenuArtQueue& art, const std::shared_ptr<SkinIconStudio>& studio,
                         GameObject& racer, const RacerSkin& skin) {
  // The caller gets this texture at once, clear and one pixel in size. The job later renders into
  // the same object, so whoever holds the pointer sees the finished icon without being told.
  auto icon = std::make_shared<Texture2D>(1, 1);
  icon->Fill(Color(1, 1, 1, 0));
  // The built pose is captured now, while the model is still as it was made. The texture's address
  // goes along with the job, and PaintFace passes that same address to PaintNow to have its icon
  // done early.
  art.Add(
      [studio, model = Ref<GameObject>(&racer), built = ModelPose(racer), skin, icon] {
        if (!model) return;
        // Saves the racer's current pose, since it may be in the middle of an animation when the
        // job runs. The pose is put back after the render, so the model on the stage is left as it
        // was.
        ModelPose now(*model);
        built.Apply();
        studio->RenderInto(*model, skin, *icon);
        now.Apply();
      },
      icon.get());
  return icon;
}

// One standing model per skin on the stage, facing the camera; all but the chosen one hidden.
std::vector<Ref<GameObject>> BuildCharacters(MenuArtQueue& art) {
  std::vector<Ref<GameObject>> characters;
  const std::vector<RacerSkin>& skins = RacerSkins();
  auto studio = std::make_shared<SkinIconStudio>();
  for (size_t id = 0; id < skins.size(); ++id) {
    GameObject* root = GameObject::Create("MenuCharacter_" + std::to_string(id));
    root->transform().SetPosition(kStageTop);
    auto* body = root->AddComponent<Rigidbody>();
    // Collisions would otherwise push or topple the racer on its small stage.
    body->SetConstraints(2 | 8 | 16 | 32 | 64);  // hops straight up, never tips over
    auto* capsule = root->AddComponent<CapsuleCollider>();
    capsule->SetRadius(0.3f);
    capsule->SetHeight(1.75f);
    // Half the height of 1.75, which puts the capsule's lower end at the root's origin, so a root
    // at kStageTop stands on the stage.
    capsule->SetCenter({0, 0.875f, 0});
    BuildRacerModel(&root->transform(), skins[id], 1.1f);
    root->AddComponent<Animator>(RacerAnimatorController());
    auto* character = root->AddComponent<MainMenuCharacter>();
    // The id equals the skin's index in RacerSkins and the model's position in the returned list,
    // so the three must keep the same order.
    character->id = static_cast<int>(id);
    // Has to follow BuildRacerModel, because queueing reads the model's pose straight away.
    character->characterSprite = QueueSkinIcon(art, studio, *root, skins[id]);
    characters.emplace_back(root);
  }
  return characters;
}

}  // namespace

void BuildMenuScene() {
  // Created ahead of the canvas, whose labels ask for their words from the string table when they
  // wake.
  GameObject::Create("LanguageScript")->AddComponent<LanguageScript>();
  GameObject::Create("EventManager")->AddComponent<EventManager>();
  AddSoundManager();
  GameObject::Create("GeneralManager")->AddComponent<GeneralManager>();
  // The coins of the reward pop-up's burst.
  GameObject::Create("Pool")->AddComponent<Pool>(
      std::vector<ObjectPoolItem>{{"FlyingCoin", 20, true}});
  // The queue must exist before the characters, which add their icon jobs to it, and before the
  // main panel, which asks it to paint one face at once.
  auto* art = GameObject::Create("MenuArt")->AddComponent<MenuArtQueue>();
  Animator* camera = BuildCameraAndLights();
  BuildStage();
  std::vector<Ref<GameObject>> characters = BuildCharacters(*art);

  // The manager's creation step reads its models, so it is added once they are set.
  GameObject* managerObject = GameObject::Create("MainMenuManager");
  // Inactive, the manager can have its component added without being woken; the panel builders
  // below then fill in its references through the same object.
  managerObject->SetActive(false);
  auto* menu = managerObject->AddComponent<MainMenuManager>();
  menu->characters = std::move(characters);
  menu->mainCameraAnimator = camera;
  GameObject* canvas = ui::MakeCanvas("MenuCanvas");
  // The main panel comes first, because the record panel attaches its button to it.
  BuildMenuMainPanel(canvas, *menu);
  BuildMenuSidePanels(canvas, *menu);
  BuildMenuRecordPanel(canvas, *menu);
  BuildMenuSettings(canvas, *menu);
  menu->videoClosedNotice = BuildVideoClosedNotice();
  // The skin, daily and wheel panels and the skin reveal show the pictures.
  art->shownNow = [menu = Ref<MainMenuManager>(menu)] {
    // The callback belongs to the queue and may be called after the manager is gone; then no panel
    // is showing. The reveal panel is reached through the skin panel, so either may be absent and
    // counts as not shown.
    if (!menu) return false;
    const SkinPanelManager* skins = menu->skinPanelManager.get();
    const RandomSkinPanel* reveal = skins ? skins->randomSkinPanel.get() : nullptr;
    return menu->skinMenuOpened || menu->dailyMenuOpened || menu->wheelMenuOpened ||
           (reveal && reveal->IsShown());
  };
  // Last on purpose: from here the manager may wake and use its models, camera and panels, so
  // anything it reads has to be assigned above.
  managerObject->SetActive(true);
}

}  // namespace sprint
