/*
 * Keeps the build list and swaps scenes. Requests made during a frame only store an index;
 * ProcessPendingLoad later hands it to LoadNow, which tears down the old scene, runs the new
 * builder and tells the listeners. The static functions forward to the current engine's manager.
 */
#include "platform/scene/SceneManager.h"

#include "platform/Contract.h"
#include "platform/Log.h"
#include "platform/scene/Engine.h"

namespace sprint {

void SceneManager::AddToBuild(std::string name, Builder builder) {
  build_.push_back({std::move(name), std::move(builder)});
}

// With duplicate names the first entry wins.
std::optional<int> SceneManager::BuildIndexOf(const std::string& name) const {
  for (size_t i = 0; i < build_.size(); ++i)
    if (build_[i].name == name) return static_cast<int>(i);
  return std::nullopt;
}

bool SceneManager::RequestLoad(int buildIndex) {
  if (buildIndex < 0 || buildIndex >= sceneCountInBuildSettings()) {
    Log::Error("scene " + std::to_string(buildIndex) + " is not in the build list");
    return false;
  }
  // A later request in the same frame replaces an earlier one, so one scene at most is pending.
  pending_ = buildIndex;
  return true;
}

bool SceneManager::RequestLoad(const std::string& name) {
  auto index = BuildIndexOf(name);
  if (!index) {
    Log::Error("scene \"" + name + "\" is not in the build list");
    return false;
  }
  return RequestLoad(*index);
}

bool SceneManager::LoadNow(const std::string& name) {
  auto index = BuildIndexOf(name);
  if (!index) {
    Log::Error("scene \"" + name + "\" is not in the build list");
    return false;
  }
  return LoadNow(*index);
}

bool SceneManager::LoadNow(int buildIndex) {
  if (buildIndex < 0 || buildIndex >= sceneCountInBuildSettings()) {
    Log::Error("scene " + std::to_string(buildIndex) + " is not in the build list");
    return false;
  }
  // Dropped before the build, so a load requested by the new scene's builder or a listener stays
  // queued for the next ProcessPendingLoad.
  pending_.reset();
  engine_.NotifySceneUnloading();
  if (active_.IsValid()) engine_.DestroyAllObjectsOfScene(active_.handle);
  // A scene left while paused (the pause card's menu button) must not start the next one frozen.
  engine_.time().timeScale = 1;
  // Handles count up from 1 and differ even when the same scene is loaded again; 0 stays the mark
  // of no scene.
  active_ = Scene{nextHandle_++, buildIndex, build_[buildIndex].name};
  // Must come before the builder runs, so that the objects it makes belong to the new scene and
  // not to the one just destroyed.
  engine_.SetSceneForNewObjects(active_.handle);
  engine_.BeginConstruction();
  build_[buildIndex].builder();
  engine_.EndConstruction();
  // Listeners may add or remove others while being called, so the loop walks a copy. One added
  // here first hears of the next load.
  std::vector<Listener> snapshot = listeners_;
  for (auto& l : snapshot) {
    if (l.owned && !(l.ownerAlive && *l.ownerAlive)) continue;
    l.fn(active_);
  }
  std::erase_if(listeners_,
                [](const Listener& l) { return l.owned && !(l.ownerAlive && *l.ownerAlive); });
  return true;
}

void SceneManager::ProcessPendingLoad() {
  if (!pending_) return;
  int index = *pending_;
  pending_.reset();
  LoadNow(index);
}

// The owner's life token is kept instead of the owner, so a destroyed owner can be detected
// without touching it. A listener without an owner stays until it is removed by the returned id.
int SceneManager::AddSceneLoadedListener(LoadedListener listener, Object* owner) {
  int id = nextListenerId_++;
  listeners_.push_back(
      {id, std::move(listener), owner != nullptr, owner ? owner->lifeToken() : nullptr});
  return id;
}

void SceneManager::RemoveSceneLoadedListener(int id) {
  std::erase_if(listeners_, [id](const Listener& l) { return l.id == id; });
}

void SceneManager::LoadScene(int buildIndex) {
  Engine* e = Engine::Current();
  SPOTLIGHT_EXPECT(e, "a scene loads in a running engine");
  e->scenes().RequestLoad(buildIndex);
}
void SceneManager::LoadScene(const std::string& name) {
  Engine* e = Engine::Current();
  SPOTLIGHT_EXPECT(e, "a scene loads in a running engine");
  e->scenes().RequestLoad(name);
}
Scene SceneManager::GetActiveScene() {
  Engine* e = Engine::Current();
  SPOTLIGHT_EXPECT(e, "the active scene is asked of a running engine", Scene{});
  return e->scenes().activeScene();
}

}  // namespace sprint
