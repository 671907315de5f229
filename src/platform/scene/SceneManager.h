#pragma once
// The build list of scenes and scene loading. A load asked for during a frame happens at the end
// of that frame: the old scene's objects are destroyed (persistent ones stay), the new scene is
// built with every Awake before any Start, and the scene-loaded listeners hear of it.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/scene/Object.h"

namespace sprint {

class Engine;

struct Scene {
  int handle = 0;
  int buildIndex = -1;
  std::string name;
  bool IsValid() const { return handle != 0; }
};

class SceneManager {
 public:
  using Builder = std::function<void()>;
  using LoadedListener = std::function<void(const Scene&)>;

  explicit SceneManager(Engine& engine) : engine_(engine) {}

  void AddToBuild(std::string name, Builder builder);
  int sceneCountInBuildSettings() const { return static_cast<int>(build_.size()); }
  std::optional<int> BuildIndexOf(const std::string& name) const;
  const std::string& NameAt(int buildIndex) const { return build_.at(buildIndex).name; }

  // Queues a load for the end of the frame; false (with an error line) for an unknown scene.
  bool RequestLoad(int buildIndex);
  bool RequestLoad(const std::string& name);
  // Loads at once (start-up, tests): never call this from inside a frame step.
  bool LoadNow(int buildIndex);
  bool LoadNow(const std::string& name);
  void ProcessPendingLoad();
  bool loadPending() const { return pending_.has_value(); }

  const Scene& activeScene() const { return active_; }
  // The listener is dropped when its owner (if any) is destroyed.
  int AddSceneLoadedListener(LoadedListener listener, Object* owner = nullptr);
  void RemoveSceneLoadedListener(int id);

  // Static front doors to the current engine.
  static void LoadScene(int buildIndex);
  static void LoadScene(const std::string& name);
  static Scene GetActiveScene();

 private:
  struct Entry {
    std::string name;
    Builder builder;
  };
  struct Listener {
    int id;
    LoadedListener fn;
    bool owned;
    std::shared_ptr<bool> ownerAlive;
  };
  Engine& engine_;
  std::vector<Entry> build_;
  std::vector<Listener> listeners_;
  std::optional<int> pending_;
  Scene active_;
  int nextHandle_ = 1;
  int nextListenerId_ = 1;
};

}  // namespace sprint
