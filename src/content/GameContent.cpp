#include "content/GameContent.h"

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/SceneManager.h"

namespace sprint {

namespace {

void BuildPlaceholderScene(const char* title) {
  GameObject* camera = GameObject::Create("Main Camera");
  camera->SetTag("MainCamera");
  camera->transform().SetPosition({0, 6, -8});
  GameObject::Create(title);
}

}  // namespace

void RegisterGameContent(Engine& engine) {
  SceneManager& scenes = engine.scenes();
  scenes.AddToBuild("MenuScene", [] { BuildPlaceholderScene("Menu"); });
  scenes.AddToBuild("GameScene", [] { BuildPlaceholderScene("Race"); });
  scenes.AddToBuild("CreativeScene", [] { BuildPlaceholderScene("Creative"); });
}

}  // namespace sprint
