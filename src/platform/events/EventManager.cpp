/*
 * Keeps the registered listeners and passes records to them, either at once or from a queue
 * emptied each frame. The lookup map owns each listener, while the per-type lists and the delivery
 * snapshots hold bare pointers to it. Removal therefore has to take a listener out of its list and
 * the maps together, and park it in retired_ while any delivery runs. Clean-up after a delivery
 * takes the same way out as an explicit removal.
 */
#include "platform/events/EventManager.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>

#include "platform/Contract.h"
#include "platform/Log.h"
#include "platform/Time.h"
#include "platform/scene/Engine.h"

namespace sprint {

EventManager::~EventManager() = default;

// The search through the scene runs only when the registry holds no living bus; its result is
// stored there for later calls.
EventManager* EventManager::Instance() {
  InstanceRegistry* registry = CurrentInstances();
  if (EventManager* held = registry ? registry->GetAlive<EventManager>() : nullptr) return held;
  EventManager* found = FindObjectOfType<EventManager>();
  if (!found) {
    Log::Error("There needs to be one active EventManager in the scene.");
    return nullptr;
  }
  if (registry) registry->Set(found);
  return found;
}

ErasedEventDelegate* EventManager::AddBinding(const std::type_info& type,
                                              const ListenerBinding& binding) {
  // The same owner and handler register once; a second try returns null, so AddListenerOnce can't
  // turn a standing listener into a once-listener.
  if (delegateLookup.count(binding.key)) return nullptr;
  auto internal = std::make_unique<ErasedEventDelegate>(binding);
  ErasedEventDelegate* raw = internal.get();
  delegateLookup.emplace(binding.key, std::move(internal));
  delegates.FindOrAdd(type).push_back(raw);
  return raw;
}

void EventManager::RemoveBinding(const std::type_info& type, const ListenerKey& key) {
  auto found = delegateLookup.find(key);
  if (found == delegateLookup.end()) return;
  ErasedEventDelegate* internal = found->second.get();
  if (DelegateList* list = delegates.Find(type))
    list->erase(std::remove(list->begin(), list->end(), internal), list->end());
  Retire(key);
}

void EventManager::Retire(const ListenerKey& key) {
  auto found = delegateLookup.find(key);
  if (found == delegateLookup.end()) return;
  // onceLookups is keyed by the raw pointer, so this must come before the move below, which leaves
  // found->second null.
  onceLookups.erase(found->second.get());
  // A delivery that is running may still call it; it goes when the outermost one ends.
  if (deliveryDepth_ > 0) retired_.push_back(std::move(found->second));
  delegateLookup.erase(found);
}

void EventManager::RemoveAll() {
  // Snapshots of running deliveries still point at these listeners, so ownership moves to retired_
  // before the map is cleared.
  if (deliveryDepth_ > 0)
    for (auto& [key, internal] : delegateLookup) retired_.push_back(std::move(internal));
  delegates.ClearAll();
  delegateLookup.clear();
  onceLookups.clear();
}

void EventManager::TriggerEvent(const GameEvent& record) {
  const std::type_info& type = typeid(record);
  DelegateList* list = delegates.FindEntry(type);
  if (!list) {
    Log::Warning("Event: " + CachedTypeName(type) + " has no listeners");
    return;
  }
  // Depth 0 uses the first buffer, a delivery triggered inside it the second. Growing a deque at
  // its end leaves references to its elements valid, so the outer snapshot survives.
  if (snapshots_.size() <= static_cast<size_t>(deliveryDepth_)) snapshots_.emplace_back();
  DelegateList& snapshot = snapshots_[deliveryDepth_];
  snapshot.assign(list->begin(), list->end());
  bool needsCleanUp = false;
  ++deliveryDepth_;
  for (ErasedEventDelegate* internal : snapshot) {
    if (internal->ownerAlive()) internal->Invoke(record);
    // The owner is checked again after the call, since the handler may have destroyed it.
    needsCleanUp |= internal->isOnce() || !internal->ownerAlive();
  }
  --deliveryDepth_;
  snapshot.clear();
  // The list keeps its place in the table whatever the listeners did.
  if (needsCleanUp) CleanUpAfterDelivery(*list);
  if (deliveryDepth_ == 0 && !retired_.empty()) retired_.clear();
}

// Once-listeners that have heard a record leave, and so do listeners whose owner is gone. A
// once-listener added during this delivery has heard nothing yet and stays.
void EventManager::CleanUpAfterDelivery(DelegateList& list) {
  auto leaving = [](ErasedEventDelegate* internal) {
    return (internal->delivered() && internal->isOnce()) || !internal->ownerAlive();
  };
  // Keys are copied first because Retire may free the listener that holds them. The list is purged
  // before that too, as the test reads through its pointers.
  std::vector<ListenerKey> keys;
  for (ErasedEventDelegate* internal : list)
    if (leaving(internal)) keys.push_back(internal->binding().key);
  list.erase(std::remove_if(list.begin(), list.end(), leaving), list.end());
  for (const ListenerKey& key : keys) Retire(key);
}

bool EventManager::QueueEvent(std::unique_ptr<GameEvent> record) {
  SPOTLIGHT_EXPECT(record, "QueueEvent is given an event", false);
  const GameEvent& event = *record;
  // A record nobody listens for is dropped here; a listener added later won't hear it.
  if (!delegates.FindEntry(typeid(event))) return false;
  m_eventQueue.push_back(std::move(record));
  return true;
}

void EventManager::Update() {
  float budgetCounter = 0;
  // Records queued by listeners during this loop are delivered in the same step, unless the budget
  // ends it.
  while (!m_eventQueue.empty()) {
    if (LimitQueueProcesing && budgetCounter > QueueProcessTime) break;
    std::unique_ptr<GameEvent> record = m_eventQueue.pop_front();
    TriggerEvent(*record);
    // Each record costs one frame's deltaTime: with 0.016 and a budget of 0.03, two records go out
    // before 0.032 stops the loop.
    if (LimitQueueProcesing) budgetCounter += Time::deltaTime();
  }
}

void EventManager::OnApplicationQuit() {
  RemoveAll();
  m_eventQueue.clear();
  SetCurrentInstance<EventManager>(nullptr);
}

void EventManager::OnDestroy() {
  ReleaseCurrentInstance(this);
}

std::string EventManager::TypeName(const std::type_info& type) {
  int status = 0;
  char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
  std::string name = status == 0 && demangled ? demangled : type.name();
  std::free(demangled);
  // Keep the last component of a qualified name: "sprint::EndOfGoEvent" -> "EndOfGoEvent".
  if (name.find('<') == std::string::npos) {
    size_t colon = name.rfind("::");
    if (colon != std::string::npos) name = name.substr(colon + 2);
  }
  return name;
}

const std::string& EventManager::CachedTypeName(const std::type_info& type) {
  auto it = typeNames_.find(type);
  if (it == typeNames_.end()) it = typeNames_.emplace(type, TypeName(type)).first;
  return it->second;
}

}  // namespace sprint
