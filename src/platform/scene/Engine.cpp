/*
 * Runs one engine's frame and carries its components from attachment through Awake, OnEnable,
 * Start and the per-frame steps to OnDisable and OnDestroy. objects_ owns the objects and these
 * own their components; the pass lists, the index and components_ hold plain pointers into them.
 * Destroy therefore only queues, death only marks, and FlushDestroys drops the plain pointers
 * before it frees the memory. Hooks may create, attach or destroy while a pass runs, so passes go
 * by index and queues are swapped out before they are worked through. Step, Shutdown and the
 * destructor make their engine current for their duration and then put the earlier one back.
 */
#include "platform/scene/Engine.h"

#include <algorithm>

#include "platform/Application.h"
#include "platform/Contract.h"
#include "platform/data/Resources.h"
#include "platform/math/Random.h"
#include "platform/save/DateTime.h"
#include "platform/save/PlayerPrefs.h"
#include "platform/scene/Component.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Templates.h"

namespace sprint {

namespace {
Engine* gCurrent = nullptr;
// Every engine that exists, oldest first: when the current one goes, the newest of the others
// becomes current (engines made and dropped in nested order hand back to the one before).
std::vector<Engine*>& LiveEngines() {
  static std::vector<Engine*> engines;
  return engines;
}

// By index, over the systems there were when the pass began: a hook may add a system (the
// first use of a per-engine cache), which takes part from the next pass on; a range loop would
// read a reallocated list.
template <class Hook>
void EachSystem(const std::vector<std::unique_ptr<EngineSystem>>& systems, Hook hook) {
  const size_t count = systems.size();
  // The hook gets the system itself, not its slot in the vector, so the reference holds even if
  // the vector grows meanwhile.
  for (size_t i = 0; i < count; ++i) hook(*systems[i]);
}
}  // namespace

Engine* Engine::Current() {
  return gCurrent;
}

void Engine::MakeCurrent() {
  gCurrent = this;
}

InstanceRegistry* CurrentInstances() {
  return gCurrent ? &gCurrent->instances() : nullptr;
}

SharedAssets* CurrentAssets() {
  return gCurrent ? &gCurrent->assets() : nullptr;
}

// The engine becomes current before its services are built, so CurrentInstances and CurrentAssets
// already answer with this one. It stays current afterwards, unlike in Step.
Engine::Engine(EngineConfig config) : config_(std::move(config)) {
  LiveEngines().push_back(this);
  gCurrent = this;
  log_.SetEchoEnabled(config_.echoLog);
  clock_ = std::make_unique<SystemClock>();
  random_ = std::make_unique<RandomSource>(config_.seed);
  resources_ = std::make_unique<ResourceStore>(
      config_.resourceDir.empty() ? ResourceStore::DefaultRoot() : config_.resourceDir);
  // Comes before the preferences, whose file path is asked of it below.
  application_ = std::make_unique<ApplicationState>(config_);
  prefs_ = std::make_unique<PlayerPrefsStore>();
  if (config_.usePrefsFile) {
    const std::string file = application_->persistentDataPath() + "/prefs.sqlite3";
    if (config_.progressNotKept.empty())
      prefs_->Open(file);
    else
      prefs_->OpenWithoutSaving(file, config_.progressNotKept);
  }
  prefs_->CopyEachSaveTo(config_.prefsCopyFolder);
  templates_ = std::make_unique<Templates>();
  scenes_ = std::make_unique<SceneManager>(*this);
}

Engine::~Engine() {
  // This engine is the current one while its objects go, so what they reach is its own.
  Engine* saved = gCurrent;
  gCurrent = this;
  // Objects go first, while every service they may call in OnDisable/OnDestroy still exists.
  std::vector<GameObject*> roots;
  // The roots are gathered first because DestroyNow runs hooks, and a hook that creates an object
  // may reallocate objects_. Children need no entry: DestroyNow takes the whole subtree.
  for (auto& go : objects_)
    if (!go->transform().parent()) roots.push_back(go.get());
  for (GameObject* root : roots) DestroyNow(root);
  // The index holds plain component pointers, so it is emptied before the objects that own them
  // are freed.
  index_.Clear();
  std::erase_if(objects_, [](const std::unique_ptr<GameObject>& go) { return !go->alive(); });
  components_.clear();
  for (auto* list : {&fixedUpdaters_, &updaters_, &lateUpdaters_, &behaviours_}) list->clear();
  while (!systems_.empty()) systems_.pop_back();
  systemsByType_.clear();
  scenes_.reset();
  templates_.reset();
  prefs_.reset();
  instances_.Clear();
  assets_.Clear();
  std::vector<Engine*>& live = LiveEngines();
  std::erase(live, this);
  // With A made and then B, dropping B hands back to A; dropping A while B is current leaves B
  // current.
  gCurrent = saved != this ? saved : (live.empty() ? nullptr : live.back());
}

void Engine::SetClock(std::unique_ptr<Clock> clock) {
  clock_ = std::move(clock);
}

void Engine::RunFrames(int frames, double realDeltaSeconds) {
  for (int i = 0; i < frames; ++i) Step(realDeltaSeconds);
}

void Engine::HoldScene(Behaviour* holder) {
  holder_ = holder;
}

// time, frameCount and fixedAccumulator are left alone, so the first frame after the hold has no
// backlog of fixed steps to catch up on.
void Engine::StepHeld(double realDelta) {
  TimeState& t = time_;
  t.unscaledDeltaTime = static_cast<float>(realDelta);
  t.unscaledTime += realDelta;
  t.deltaTime = 0;
  EachSystem(systems_, [&](EngineSystem& s) { s.OnFrameStart(); });
  if (Behaviour* holder = holder_.get(); holder && holder->isActiveAndEnabled()) holder->Update();
  // holder_ is read afresh because Update may have released the scene, or disabled or destroyed
  // the holder.
  if (Behaviour* holder = holder_.get(); holder && holder->isActiveAndEnabled())
    holder->LateUpdate();
  EachSystem(systems_, [&](EngineSystem& s) { s.OnAfterLateUpdate(); });
  EachSystem(systems_, [&](EngineSystem& s) { s.OnRender(); });
  EachSystem(systems_, [&](EngineSystem& s) { s.OnFrameEnd(); });
}

void Engine::Step(double realDelta) {
  Engine* saved = gCurrent;
  gCurrent = this;
  // Decided once, at the top of the frame, so a hold asked for further down takes effect from the
  // next Step.
  if (holder_) {
    inHeldFrame_ = true;
    StepHeld(realDelta);
    inHeldFrame_ = false;
    gCurrent = saved;
    return;
  }
  TimeState& t = time_;
  ++t.frameCount;
  t.unscaledDeltaTime = static_cast<float>(realDelta);
  t.unscaledTime += realDelta;
  // The cap applies before the scale: a real delta of 0.5 with a maximum of 0.1 and a timeScale of
  // 2 gives 0.2 of game time. The unscaled times above get the full 0.5.
  double scaled = std::min(realDelta, static_cast<double>(t.maximumDeltaTime)) * t.timeScale;
  t.deltaTime = static_cast<float>(scaled);
  t.time += scaled;
  t.fixedAccumulator += scaled;

  EachSystem(systems_, [&](EngineSystem& s) { s.OnFrameStart(); });
  RunStarts();
  RunFixedSteps();
  // Run again for components activated during the fixed steps: the Update pass skips what has not
  // started, so without this they would miss this frame's Update.
  RunStarts();
  ForEachLiveComponent(
      updaters_, [](Component& c) { c.Update(); }, true);
  StepRoutines(false);
  EachSystem(systems_, [&](EngineSystem& s) { s.OnAnimate(t.deltaTime); });
  ForEachLiveComponent(
      lateUpdaters_, [](Component& c) { c.LateUpdate(); }, true);
  EachSystem(systems_, [&](EngineSystem& s) { s.OnAfterLateUpdate(); });
  EachSystem(systems_, [&](EngineSystem& s) { s.OnRender(); });
  inEndOfFramePass_ = true;
  StepRoutines(true);
  inEndOfFramePass_ = false;
  // Memory is freed only here, after the passes, so a component destroyed in mid-frame stays
  // readable for the rest of them. It also precedes the scene load, which then begins without this
  // frame's dead.
  FlushDestroys();
  scenes_->ProcessPendingLoad();
  EachSystem(systems_, [&](EngineSystem& s) { s.OnFrameEnd(); });
  gCurrent = saved;
}

void Engine::RunFixedSteps() {
  TimeState& t = time_;
  // Repeated addition and subtraction can leave the accumulator a hair short of a full step; the
  // slack lets that step run now instead of a frame late. The accumulator may then end very
  // slightly below zero.
  constexpr double kSlack = 1e-9;
  // The test for a positive step also ends the loop when the step is zero, which would never use
  // up the accumulator.
  while (t.fixedAccumulator + kSlack >= t.fixedDeltaTime && t.fixedDeltaTime > 0) {
    if (stepInterrupt_ && stepInterrupt_()) {
      // The unspent time is dropped, so the next frame does not resume the catch-up.
      t.fixedAccumulator = 0;
      break;
    }
    t.fixedAccumulator -= t.fixedDeltaTime;
    t.fixedTime += t.fixedDeltaTime;
    t.inFixedStep = true;
    ForEachLiveComponent(
        fixedUpdaters_, [](Component& c) { c.FixedUpdate(); }, true);
    EachSystem(systems_, [&](EngineSystem& s) { s.OnFixedStep(t.fixedDeltaTime); });
    t.inFixedStep = false;
  }
}

void Engine::RunStarts() {
  // A Start may activate further components, which queue themselves; the loop goes on until those
  // have started too.
  while (!pendingStarts_.empty()) {
    std::vector<Ref<Component>> batch;
    batch.swap(pendingStarts_);
    for (auto& ref : batch) {
      Component* c = ref.get();
      // A skipped entry is dropped, not put back: started_ is still false, so the next activation
      // queues it again. A component switched off and on before its Start is queued twice, and
      // started_ turns the second entry away.
      if (!c || c->started_ || !c->isActiveAndEnabled() || !c->enabledSeen_) continue;
      c->started_ = true;
      c->Start();
    }
  }
}

void Engine::ForEachLiveComponent(const std::vector<Component*>& list,
                                  const std::function<void(Component&)>& fn, bool startedOnly) {
  size_t count = list.size();  // components added during the pass start next frame
  // An index survives the reallocation when a hook attaches a component, and the second bound
  // covers a list that shrinks during the pass.
  for (size_t i = 0; i < count && i < list.size(); ++i) {
    Component* c = list[i];
    if (!c->alive() || (startedOnly && !c->started_) || !c->enabledSeen_) continue;
    if (!c->gameObject_->activeInHierarchy() || !c->isEnabled()) continue;
    fn(*c);
  }
}

// Called twice per frame, with false after Update and with true after rendering. Unlike
// ForEachLiveComponent, it does not ask whether the component is enabled or started.
void Engine::StepRoutines(bool endOfFramePass) {
  size_t count = behaviours_.size();
  for (size_t i = 0; i < count && i < behaviours_.size(); ++i) {
    Component* c = behaviours_[i];
    if (!c->alive() || !c->gameObject_->activeInHierarchy()) continue;
    static_cast<Behaviour*>(c)->StepRoutines(endOfFramePass);
  }
}

GameObject* Engine::CreateGameObject(std::string name, std::unique_ptr<Transform> transform,
                                     Transform* parent) {
  auto owned = std::unique_ptr<GameObject>(new GameObject(std::move(name), std::move(transform)));
  GameObject* go = owned.get();
  go->engine_ = this;
  go->scene_ = sceneForNewObjects_;
  objects_.push_back(std::move(owned));
  components_.push_back(&go->transform());
  // The Transform never goes through ActivateComponent: its three flags are set by hand, so it
  // gets no Awake, OnEnable or Start from here.
  go->transform().awoken_ = true;
  go->transform().enabledSeen_ = true;
  go->transform().started_ = true;
  index_.Add(&go->transform());
  AddToPasses(&go->transform());
  ++sceneVersion_;
  if (parent) go->transform().SetParent(parent, false);
  return go;
}

void Engine::AddToPasses(Component* c) {
  // The reference for "defines no step" is the object's Transform, which defines none.
  uint8_t steps = steps_.StepsOf(*c, c->gameObject().transform());
  if (steps & kFixedUpdateStep) fixedUpdaters_.push_back(c);
  if (steps & kUpdateStep) updaters_.push_back(c);
  if (steps & kLateUpdateStep) lateUpdaters_.push_back(c);
  if (c->isBehaviour_) behaviours_.push_back(c);
}

void Engine::OnComponentAttached(Component* c) {
  components_.push_back(c);
  AddToPasses(c);
  index_.Add(c);
  ++sceneVersion_;
  // The component is already in the lists and can be found, but its Awake waits until the
  // outermost construction scope closes.
  if (constructionDepth_ > 0) {
    c->awaitingConstruction_ = true;
    pendingAwakes_.push_back(c);
    return;
  }
  if (c->gameObject_->activeInHierarchy()) ActivateComponent(c);
}

void Engine::EndConstruction() {
  // A call without an open scope does nothing. With two scopes open, the first call only lowers
  // the depth to 1 and the second goes on to the awakes.
  if (constructionDepth_ <= 0 || --constructionDepth_ > 0) return;
  ++sceneVersion_;
  std::vector<Component*> batch;
  batch.swap(pendingAwakes_);
  // Held as Refs from here on, because one component's Awake may destroy another that is still
  // waiting in the batch.
  std::vector<Ref<Component>> refs(batch.begin(), batch.end());
  // Every flag is cleared before the first Awake, so an Awake that activates a later component of
  // the batch is not turned away by ActivateComponent.
  for (auto& ref : refs)
    if (ref) ref->awaitingConstruction_ = false;
  for (auto& ref : refs) {
    Component* c = ref.get();
    if (c && c->gameObject_->activeInHierarchy()) ActivateComponent(c);
  }
}

void Engine::ActivateComponent(Component* c) {
  if (c->awaitingConstruction_ || !c->alive()) return;
  // Awake does not depend on the component being enabled; only OnEnable and Start do. The flag is
  // set first, so a nested activation cannot run Awake twice.
  if (!c->awoken_) {
    c->awoken_ = true;
    c->Awake();
  }
  // Asked after Awake, which may have destroyed, disabled or deactivated the component, or already
  // enabled it through a nested call.
  if (!c->alive() || !c->gameObject_->activeInHierarchy() || !c->isEnabled() || c->enabledSeen_)
    return;
  c->enabledSeen_ = true;
  c->OnEnable();
  if (!c->started_) pendingStarts_.emplace_back(c);
}

void Engine::OnComponentEnabled(Component* c) {
  ActivateComponent(c);
}

void Engine::DeactivateComponent(Component* c) {
  // enabledSeen_ pairs the hooks: OnDisable runs only after an OnEnable, and a repeated call does
  // not run it again.
  if (c->enabledSeen_) {
    c->enabledSeen_ = false;
    c->OnDisable();
  }
  if (c->isBehaviour_) static_cast<Behaviour*>(c)->StopAllRoutines();
}

void Engine::Destroy(GameObject* object) {
  if (!object || !object->alive() || object->destroyPending_) return;
  object->destroyPending_ = true;
  // Counted now, not just at the flush, because lookups skip an object as soon as its destroy is
  // pending.
  ++sceneVersion_;
  pendingDestroyObjects_.emplace_back(object);
}

void Engine::Destroy(Component* component) {
  if (!component || !component->alive()) return;
  if (component == &component->gameObject().transform()) {
    Log::Warning("a Transform cannot be destroyed on its own; destroy its object");
    return;
  }
  pendingDestroyComponents_.emplace_back(component);
}

void Engine::CollectSubtree(GameObject* object, std::vector<GameObject*>& out) {
  out.push_back(object);
  for (Transform* child : object->transform().children()) CollectSubtree(&child->gameObject(), out);
}

// Ends the whole subtree in three passes: every OnDisable, then every OnDestroy, then the marking
// as dead. Hooks can thus still reach the other objects of the subtree. Nothing is freed here;
// FlushDestroys or the destructor does that.
void Engine::DestroyNow(GameObject* object) {
  if (!object->alive()) return;
  std::vector<GameObject*> subtree;
  CollectSubtree(object, subtree);
  for (GameObject* go : subtree)
    for (size_t i = 0; i < go->components_.size(); ++i)
      DeactivateComponent(go->components_[i].get());
  for (GameObject* go : subtree)
    for (size_t i = 0; i < go->components_.size(); ++i) {
      Component* c = go->components_[i].get();
      // A component that never had its Awake gets no OnDestroy either.
      if (c->awoken_ && c->alive()) c->OnDestroy();
    }
  for (GameObject* go : subtree) {
    for (auto& c : go->components_) {
      // Stopped once more, as an OnDestroy above may have started a routine.
      if (c->isBehaviour_) static_cast<Behaviour*>(c.get())->StopAllRoutines();
      c->MarkDead();
    }
    go->MarkDead();
  }
  // Only the top object needs unlinking, since the parents of the others die with it.
  if (Transform* parent = object->transform().parent()) {
    auto& siblings = const_cast<std::vector<Transform*>&>(parent->children());
    siblings.erase(std::remove(siblings.begin(), siblings.end(), &object->transform()),
                   siblings.end());
  }
  componentsDirty_ = true;
}

void Engine::FlushDestroys() {
  // OnDisable and OnDestroy may queue further destroys; these are carried out in the same flush.
  while (!pendingDestroyObjects_.empty() || !pendingDestroyComponents_.empty()) {
    std::vector<Ref<Component>> comps;
    comps.swap(pendingDestroyComponents_);
    for (auto& ref : comps) {
      Component* c = ref.get();
      if (!c) continue;
      DeactivateComponent(c);
      if (c->awoken_ && c->alive()) c->OnDestroy();
      if (c->isBehaviour_) static_cast<Behaviour*>(c)->StopAllRoutines();
      c->MarkDead();
      componentsDirty_ = true;
    }
    std::vector<Ref<GameObject>> objs;
    objs.swap(pendingDestroyObjects_);
    for (auto& ref : objs)
      if (GameObject* go = ref.get()) DestroyNow(go);
  }
  if (!componentsDirty_) return;
  componentsDirty_ = false;
  ++sceneVersion_;
  // From here to the end the order matters: the index and the pass lists let go of the dead first,
  // then the owners free them.
  index_.RemoveDead();
  auto dead = [](Component* c) { return !c->alive(); };
  for (auto* list : {&components_, &fixedUpdaters_, &updaters_, &lateUpdaters_, &behaviours_})
    std::erase_if(*list, dead);
  for (auto& go : objects_)
    if (go->alive())
      std::erase_if(go->components_,
                    [](const std::unique_ptr<Component>& c) { return !c->alive(); });
  std::erase_if(objects_, [](const std::unique_ptr<GameObject>& go) { return !go->alive(); });
}

void Engine::DestroyAllObjectsOfScene(int sceneHandle) {
  std::vector<GameObject*> roots;
  // The handle is compared on roots only: children go with their root whatever their own handle
  // says.
  for (auto& go : objects_)
    if (go->alive() && go->scene_ == sceneHandle && !go->transform().parent())
      roots.push_back(go.get());
  for (GameObject* root : roots) DestroyNow(root);
  FlushDestroys();
}

void Engine::DontDestroyOnLoad(GameObject* object) {
  SPOTLIGHT_EXPECT(object, "DontDestroyOnLoad is given an object");
  std::vector<GameObject*> subtree;
  // Starts from the root even when given a child, so the whole tree changes scene together.
  CollectSubtree(&object->transform().root()->gameObject(), subtree);
  for (GameObject* go : subtree) go->scene_ = kPersistentScene;
}

void Engine::BroadcastApplicationPause(bool paused) {
  // Passing false also reaches components that are enabled but still waiting for their Start.
  ForEachLiveComponent(
      components_, [paused](Component& c) { c.OnApplicationPause(paused); }, false);
}

void Engine::BroadcastApplicationQuit() {
  ForEachLiveComponent(
      components_, [](Component& c) { c.OnApplicationQuit(); }, false);
}

void Engine::Shutdown() {
  if (shutDown_) return;
  shutDown_ = true;
  Engine* saved = gCurrent;
  gCurrent = this;
  BroadcastApplicationQuit();
  // Saved after the broadcast, so preferences set in OnApplicationQuit are kept too.
  prefs_->Save();
  gCurrent = saved;
}

// Each object knows its engine: these need none to be current.
void Destroy(GameObject* object) {
  if (object) object->engine().Destroy(object);
}
void Destroy(Component* component) {
  if (component) component->engine().Destroy(component);
}
void DontDestroyOnLoad(GameObject* object) {
  SPOTLIGHT_EXPECT(object, "DontDestroyOnLoad is given an object");
  object->engine().DontDestroyOnLoad(object);
}

}  // namespace sprint
