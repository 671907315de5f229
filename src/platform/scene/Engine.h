#pragma once
// The engine: owns every service and every object, and runs the frame. Static front doors
// (Time, Random, PlayerPrefs, SceneManager, Log, ...) forward to the current engine, so each test
// makes a fresh Engine and nothing leaks between tests.
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/Log.h"
#include "platform/Time.h"
#include "platform/scene/Component.h"
#include "platform/scene/ComponentIndex.h"
#include "platform/scene/EngineSystem.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/InstanceRegistry.h"
#include "platform/scene/SharedAssets.h"
#include "platform/scene/StepTable.h"
#include "platform/ui/FontList.h"

namespace sprint {

class Component;
class Behaviour;
class SceneManager;
class Templates;
class RandomSource;
class PlayerPrefsStore;
class ResourceStore;
class ApplicationState;
class Clock;

struct EngineConfig {
  bool headless = true;
  uint64_t seed = 1;
  std::string dataDir;          // empty: $XDG_DATA_HOME/spotlight-sprint (or ~/.local/share/...)
  std::string resourceDir;      // empty: the built-in resources folder
  std::string language;         // empty: from the locale
  bool languageChosen = false;  // the player named the language, rather than the system
  std::string cohort;
  bool echoLog = true;       // warnings and errors also go to stderr
  bool usePrefsFile = true;  // false: preferences live in memory only
  // Non-empty: why this run keeps no progress (another game holds the data folder, or it cannot
  // be used); the saved profile is read if it can be, and nothing is written to the folder.
  std::string progressNotKept;
  std::string prefsCopyFolder;  // non-empty: a copy of the store after every save (crash tests)
  bool captureRun = false;      // the run writes a screenshot: operator tools stay out of the frame
  FontList fonts;               // the game's faces for its text (none: every character is a box)
};

class Engine {
 public:
  explicit Engine(EngineConfig config = {});
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  // The engine that runs: the one stepping, else the one made current last (by being made or by
  // MakeCurrent). When it goes, the newest engine left becomes current.
  static Engine* Current();
  // Work on this engine outside its frames (building a scene) while another one exists.
  void MakeCurrent();

  // Runs one frame of the given real duration (headless runs use 1/60 s).
  void Step(double realDeltaSeconds = 1.0 / 60.0);

  // Holding the scene shows something over a game that stands still (the knock-out replay).
  // Frames go on for the player (input, interface, drawing, sound) but not for the game: no game
  // time passes and frameCount stands still; no fixed step, start, routine, animator, effect,
  // destroy or scene load runs, and of the components only the holder's Update and LateUpdate.
  // The holder puts back whatever it moves before it lets go (Transform::RestorePose), so the
  // game goes on as if the held frames had never been. A holder that goes lets go.
  // The hold starts with the next frame: the frame that asks for it runs on as ever.
  void HoldScene(Behaviour* holder);
  void ReleaseScene() { holder_ = nullptr; }
  bool sceneHeld() const { return static_cast<bool>(holder_); }
  // Inside a held frame (the holder's steps run only there).
  bool inHeldFrame() const { return inHeldFrame_; }
  void RunFrames(int frames, double realDeltaSeconds = 1.0 / 60.0);
  // Asked between fixed steps: true stops the frame's remaining steps at once (a quit signal
  // during a long catch-up, as a hostile replay's clock asks for).
  void SetStepInterrupt(std::function<bool()> interrupt) { stepInterrupt_ = std::move(interrupt); }
  // The orderly end: OnApplicationQuit everywhere, then the preferences are saved.
  void Shutdown();

  const EngineConfig& config() const { return config_; }
  TimeState& time() { return time_; }
  LogSink& log() { return log_; }
  SceneManager& scenes() { return *scenes_; }
  Templates& templates() { return *templates_; }
  RandomSource& random() { return *random_; }
  PlayerPrefsStore& prefs() { return *prefs_; }
  ResourceStore& resources() { return *resources_; }
  ApplicationState& application() { return *application_; }
  Clock& clock() { return *clock_; }
  // The scene's singletons (one per type) and the shared assets of this engine; they go with it.
  InstanceRegistry& instances() { return instances_; }
  SharedAssets& assets() { return assets_; }
  void SetClock(std::unique_ptr<Clock> clock);
  bool inEndOfFramePass() const { return inEndOfFramePass_; }

  // Systems: one per type, stepped in the order added.
  template <class T>
  T* GetSystem() const {
    auto it = systemsByType_.find(typeid(T));
    return it == systemsByType_.end() ? nullptr : static_cast<T*>(it->second);
  }
  template <class T>
  T& AddSystem(std::unique_ptr<T> system) {
    T* raw = system.get();
    systemsByType_[typeid(T)] = raw;
    systems_.push_back(std::move(system));
    return *raw;
  }
  template <class T>
  T& GetOrAddSystem() {
    if (T* s = GetSystem<T>()) return *s;
    return AddSystem(std::make_unique<T>());
  }

  // Objects.
  GameObject* CreateGameObject(std::string name, std::unique_ptr<Transform> transform,
                               Transform* parent);
  void Destroy(GameObject* object);
  void Destroy(Component* component);
  const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }
  size_t objectCount() const { return objects_.size(); }
  // Components of a type from the engine's per-type lists (no walk over the scene). Skips
  // objects that are inactive (unless asked) or being destroyed; disabled components are kept.
  template <class T, class Fn>
  void ForEachObjectOfType(Fn&& fn, bool includeInactive = false) const {
    const auto& members = index_.Of<T>(objects_);
    for (size_t i = 0; i < members.size(); ++i) {  // fn may add components: index, not iterate
      Component* c = members[i];
      if (!Listed(c, includeInactive)) continue;
      if constexpr (std::is_base_of_v<Component, T>)
        fn(static_cast<T*>(c));
      else
        fn(ComponentCast<T>(c));
    }
  }
  template <class T>
  T* FindObjectOfType(bool includeInactive = false) const {
    for (Component* c : index_.Of<T>(objects_))
      if (Listed(c, includeInactive)) return ComponentCast<T>(c);
    return nullptr;
  }
  template <class T>
  std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
    std::vector<T*> out;
    ForEachObjectOfType<T>([&out](T* t) { out.push_back(t); }, includeInactive);
    return out;
  }
  // Increases whenever what the scene holds or shows may have changed: an object created,
  // destroyed, switched on or off, retagged; a component added, removed, enabled or disabled.
  // Caches of lookups (the main camera) compare it.
  uint64_t sceneVersion() const { return sceneVersion_; }
  void NoteSceneChange() { ++sceneVersion_; }
  // Moves the object's root into the persistent scene that survives scene loads.
  void DontDestroyOnLoad(GameObject* object);

  // While a construction scope is open (scene building, Instantiate), new components wait; when
  // the outermost scope closes, every waiting component gets Awake (and OnEnable) in order.
  void BeginConstruction() { ++constructionDepth_; }
  void EndConstruction();
  int sceneForNewObjects() const { return sceneForNewObjects_; }
  void SetSceneForNewObjects(int handle) { sceneForNewObjects_ = handle; }

  // Broadcasts to every enabled component of every active object.
  void BroadcastApplicationPause(bool paused);
  void BroadcastApplicationQuit();

  // Engine internals used by components and the scene manager.
  void OnComponentAttached(Component* component);
  void OnComponentEnabled(Component* component);
  void ActivateComponent(Component* component);    // Awake if needed, OnEnable, queue Start
  void DeactivateComponent(Component* component);  // OnDisable, routines end
  void DestroyAllObjectsOfScene(int sceneHandle);
  void NotifySceneUnloading() {
    for (auto& s : systems_) s->OnSceneUnloading();
  }
  static constexpr int kPersistentScene = -1;

 private:
  void RunStarts();
  void RunFixedSteps();
  void StepHeld(double realDelta);
  void ForEachLiveComponent(const std::vector<Component*>& list,
                            const std::function<void(Component&)>& fn, bool startedOnly);
  void AddToPasses(Component* component);
  void StepRoutines(bool endOfFramePass);
  void FlushDestroys();
  void DestroyNow(GameObject* object);
  void CollectSubtree(GameObject* object, std::vector<GameObject*>& out);
  static bool Listed(const Component* c, bool includeInactive) {
    const GameObject& go = *c->gameObject_;
    return c->alive() && !go.destroyPending_ && (includeInactive || go.activeInHierarchy());
  }

  EngineConfig config_;
  std::function<bool()> stepInterrupt_;
  InstanceRegistry instances_;
  SharedAssets assets_;
  TimeState time_;
  LogSink log_;
  std::unique_ptr<Clock> clock_;
  std::unique_ptr<RandomSource> random_;
  std::unique_ptr<ResourceStore> resources_;
  std::unique_ptr<PlayerPrefsStore> prefs_;
  std::unique_ptr<ApplicationState> application_;
  std::unique_ptr<Templates> templates_;
  std::unique_ptr<SceneManager> scenes_;
  std::vector<std::unique_ptr<EngineSystem>> systems_;
  std::unordered_map<std::type_index, EngineSystem*> systemsByType_;

  std::vector<std::unique_ptr<GameObject>> objects_;
  std::vector<Component*> components_;  // creation order
  // The passes, in creation order too: only components whose type has the step, and behaviours
  // (which may own routines).
  std::vector<Component*> fixedUpdaters_, updaters_, lateUpdaters_, behaviours_;
  StepTable steps_;
  mutable ComponentIndex index_;
  uint64_t sceneVersion_ = 0;
  std::vector<Ref<Component>> pendingStarts_;
  std::vector<Component*> pendingAwakes_;
  std::vector<Ref<GameObject>> pendingDestroyObjects_;
  std::vector<Ref<Component>> pendingDestroyComponents_;
  int constructionDepth_ = 0;
  int sceneForNewObjects_ = 0;
  bool inEndOfFramePass_ = false;
  Ref<Behaviour> holder_;
  bool inHeldFrame_ = false;
  bool shutDown_ = false;
  bool componentsDirty_ = false;
};

// Free-function spellings used by game code.
void Destroy(GameObject* object);
void Destroy(Component* component);
void DontDestroyOnLoad(GameObject* object);
template <class T>
T* FindObjectOfType(bool includeInactive = false) {
  Engine* e = Engine::Current();
  return e ? e->FindObjectOfType<T>(includeInactive) : nullptr;
}
template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
  Engine* e = Engine::Current();
  return e ? e->FindObjectsOfType<T>(includeInactive) : std::vector<T*>{};
}

}  // namespace sprint
