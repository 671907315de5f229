#include "content/GameContent.h"

#include "audio_language/LanguageScript.h"
#include "audio_language/SoundManager.h"
#include "content/coins/CoinContent.h"
#include "content/creative/ColorPickerScene.h"
#include "content/game/GameScene.h"
#include "content/menu/MenuScene.h"
#include "content/game/LocalisedLabel.h"
#include "content/game/WatcherModel.h"
#include "content/level/TrackPieces.h"
#include "content/obstacles/ObstacleClasses.h"
#include "content/obstacles/ObstacleGallery.h"
#include "content/racers/RacerTemplates.h"
#include "content/racers/RacerTestScene.h"
#include "content/sounds/SoundManagerObject.h"
#include "core/EventManager.h"

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/SceneManager.h"
#include "platform/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/UiBuilder.h"
#include "race/GeneralManager.h"

namespace sprint {

namespace {

GameObject* AddShape(const char* name, MeshPtr mesh, Color color, Vector3 position,
                     Vector3 euler = Vector3::zero()) {
  GameObject* go = GameObject::Create(name);
  go->transform().SetPosition(position);
  go->transform().SetEulerAngles(euler);
  go->AddComponent<MeshRenderer>(std::move(mesh), Material::Create(color));
  return go;
}

// A sunny stretch of track with a few blocks, until the real scenes arrive.
void BuildPlaceholderScene(const char* title) {
  GameObject* camera = GameObject::Create("Main Camera");
  camera->SetTag("MainCamera");
  camera->transform().SetPosition({0, 6, -8});
  camera->transform().SetEulerAngles({28, 0, 0});
  camera->AddComponent<Camera>()->fieldOfView = 55;

  GameObject* sun = GameObject::Create("Sun");
  sun->transform().SetEulerAngles({50, -35, 0});
  Light* light = sun->AddComponent<Light>();
  light->color = Color::Hex(0xfff4e0);
  light->intensity = 0.8f;

  AddShape("Ground", Mesh::Plane({80, 240}, 1), Color::Hex(0x8fd16a), {0, 0, 60})
      ->GetComponent<MeshRenderer>()
      ->castShadows = false;  // nothing lies under it
  AddShape("Track", Mesh::Box({6, 0.2f, 200}), Color::Hex(0xf4b98a), {0, 0.1f, 60});
  MeshBuilder lanes;
  for (float x : {-1.f, 1.f}) lanes.Add(Mesh::Box({0.12f, 0.02f, 200}), {x, 0, 0});
  for (float x : {-3.1f, 3.1f})  // kerbs along both edges
    lanes.Add(Mesh::Box({0.3f, 0.3f, 200}), {x, 0, 0}, Quaternion::identity(), Vector3::one(),
              Color::Hex(0xfff6ea));
  AddShape("Lanes", lanes.Build(), Color::Hex(0xffffff), {0, 0.21f, 60});

  const Color palette[] = {Color::Hex(0xff5a5f), Color::Hex(0x3fa7ff), Color::Hex(0xffc93c),
                           Color::Hex(0x8e6cff), Color::Hex(0x2ec4b6)};
  AddShape("Block", Mesh::Box({1.2f, 1.2f, 1.2f}), palette[0], {-1.5f, 0.8f, 2}, {0, 20, 0});
  AddShape("Block", Mesh::Box({2.5f, 0.8f, 0.8f}), palette[1], {1.2f, 0.6f, 6});
  AddShape("Ball", Mesh::Sphere(0.6f, 20, 14), palette[2], {1.6f, 0.8f, 1});
  AddShape("Pillar", Mesh::Cylinder(0.5f, 2.4f, 20), palette[3], {-2, 1.4f, 9});
  AddShape("Cone", Mesh::Cone(0.6f, 1.4f, 20), palette[4], {0.3f, 0.9f, 12});
  for (int i = 0; i < 6; ++i) {  // trees along the edge
    float side = i % 2 ? 1.f : -1.f, z = 4.f + static_cast<float>(i) * 6;
    MeshBuilder tree;
    tree.Add(Mesh::Cylinder(0.18f, 1.2f, 8), {0, 0.6f, 0}, Quaternion::identity(), Vector3::one(),
             Color::Hex(0x9b6b43));
    tree.Add(Mesh::Cone(0.9f, 2.2f, 10), {0, 2.1f, 0}, Quaternion::identity(), Vector3::one(),
             Color::Hex(0x3c9d4e));
    AddShape("Tree", tree.Build(), Color::white(), {side * 5.5f, 0, z});
  }
  GameObject* mark = GameObject::Create("Start Mark");
  mark->transform().SetPosition({0, 0.2f, -1});
  auto* sprite = mark->AddComponent<SpriteRenderer>();
  sprite->color = Color(1, 1, 1, 0.6f);
  sprite->size = {5.6f, 0.5f};
  GameObject::Create(title);
}

}  // namespace

void RegisterGameContent(Engine& engine) {
  SceneManager& scenes = engine.scenes();
  scenes.AddToBuild("MenuScene", [] { BuildMenuScene(); });
  scenes.AddToBuild("GameScene", [] { BuildGameScene(); });
  scenes.AddToBuild("CreativeScene", [] {
    GameObject::Create("EventManager")->AddComponent<EventManager>();
    AddSoundManager();
    BuildPlaceholderScene("Creative");
  });
  scenes.AddToBuild("RacerTestScene", [] { BuildRacerTestScene(); });
  RegisterObstacleGalleryScenes(scenes);
  scenes.AddToBuild(kColorPickerScene, [] { BuildColorPickerScene(); });
  RegisterRacerTemplates(engine.templates());
  RegisterWatcherTemplates(engine.templates());
  RegisterCourseSections(engine);
  RegisterObstacleTemplates(engine.templates());
  RegisterCoinTemplates(engine.templates());
}

}  // namespace sprint
