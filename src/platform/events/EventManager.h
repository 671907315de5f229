#pragma once
// The game's event bus, one per scene. Components announce what happened by queueing a record
// (QueueEvent); the bus's per-frame step delivers queued records, by exact type, to every
// listener registered for that type, in registration order.
//
// Re-entrance is allowed: a listener may register, remove, queue or trigger during a delivery.
// A delivery calls the listeners that stood when it began (a snapshot), so listeners added during
// it wait for the next record and listeners removed during it still hear this one; the bus keeps
// removed listeners alive until the outermost delivery has finished.
#include <deque>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/events/EventDelegate.h"
#include "platform/events/EventQueue.h"
#include "platform/events/GameEvent.h"
#include "platform/events/RecordTypeTable.h"
#include "platform/scene/Component.h"
#include "platform/scene/InstanceRegistry.h"

namespace sprint {

class EventManager : public Behaviour {
 public:
  // Scene settings: with the limit on, the per-frame step stops once its budget is spent.
  bool LimitQueueProcesing = false;
  float QueueProcessTime = 0;

  ~EventManager() override;

  // The scene's bus: the one the running engine holds while it lives, else the active one found
  // in the scene (none, with an error line, when the scene has no active bus).
  static EventManager* Instance();

  template <class T>
  void AddListener(const EventDelegate<T>& listener) {
    AddDelegate(listener);
  }
  template <class T>
  void AddListenerOnce(const EventDelegate<T>& listener) {
    if (ErasedEventDelegate* internal = AddDelegate(listener)) {
      onceLookups[internal] = listener.binding().key;
      internal->SetOnce(true);
    }
  }
  template <class T>
  void RemoveListener(const EventDelegate<T>& listener) {
    RemoveBinding(typeid(T), listener.binding().key);
  }
  template <class T>
  bool HasListener(const EventDelegate<T>& listener) const {
    return delegateLookup.count(listener.binding().key) > 0;
  }

  // The same, spelled with the owner and its handler: bus.AddListener(this, &Racer::OnTurning).
  template <class C, class T>
  void AddListener(std::type_identity_t<C>* owner, void (C::*handler)(const T&)) {
    AddListener(EventDelegate<T>(owner, handler));
  }
  template <class C, class T>
  void AddListenerOnce(std::type_identity_t<C>* owner, void (C::*handler)(const T&)) {
    AddListenerOnce(EventDelegate<T>(owner, handler));
  }
  template <class C, class T>
  void RemoveListener(std::type_identity_t<C>* owner, void (C::*handler)(const T&)) {
    RemoveListener(EventDelegate<T>(owner, handler));
  }
  template <class C, class T>
  bool HasListener(std::type_identity_t<C>* owner, void (C::*handler)(const T&)) const {
    return HasListener(EventDelegate<T>(owner, handler));
  }

  // Forgets every listener of every type; queued records stay queued.
  void RemoveAll();
  // Delivers the record now.
  void TriggerEvent(const GameEvent& record);
  // Queues the record for the next per-frame step when its type has listeners; true if queued.
  bool QueueEvent(std::unique_ptr<GameEvent> record);
  // The same for a record built in place: nothing is allocated for a record that is dropped.
  // (Not for a bare GameEvent reference, which would copy only the base of the record.)
  template <class T>
  requires(std::is_base_of_v<GameEvent, std::decay_t<T>> &&
           !std::is_same_v<std::decay_t<T>, GameEvent>) bool QueueEvent(T&& record) {
    if (!delegates.FindEntry(typeid(record))) return false;
    m_eventQueue.push_back(std::make_unique<std::decay_t<T>>(std::forward<T>(record)));
    return true;
  }

  size_t queuedCount() const { return m_eventQueue.size(); }
  // How many listeners the type has (0 when it has no entry).
  template <class T>
  size_t ListenerCount() const {
    const DelegateList* list = delegates.Find(typeid(T));
    return list ? list->size() : 0;
  }

  // The per-frame step.
  void Update() override;
  // The quit step: no listener and no queued record remain.
  void OnApplicationQuit() override;
  void OnDestroy() override;

  // The plain name of a record type, without namespaces ("EndOfGoEvent").
  static std::string TypeName(const std::type_info& type);

 private:
  using DelegateList = RecordTypeTable::DelegateList;

  template <class T>
  ErasedEventDelegate* AddDelegate(const EventDelegate<T>& listener) {
    return AddBinding(typeid(T), listener.binding());
  }
  ErasedEventDelegate* AddBinding(const std::type_info& type, const ListenerBinding& binding);
  void RemoveBinding(const std::type_info& type, const ListenerKey& key);
  // Takes a listener out of the maps; it is freed once no delivery is running.
  void Retire(const ListenerKey& key);
  void CleanUpAfterDelivery(DelegateList& list);
  const std::string& CachedTypeName(const std::type_info& type);

  // Exact record type -> listeners in registration order; a type whose list is empty has no
  // entry.
  RecordTypeTable delegates;
  std::unordered_map<ListenerKey, std::unique_ptr<ErasedEventDelegate>, ListenerKeyHash>
      delegateLookup;
  std::unordered_map<ErasedEventDelegate*, ListenerKey> onceLookups;
  EventQueue m_eventQueue;

  // One snapshot buffer per delivery depth, reused so that a delivery allocates nothing.
  std::deque<DelegateList> snapshots_;
  int deliveryDepth_ = 0;
  std::vector<std::unique_ptr<ErasedEventDelegate>> retired_;
  std::unordered_map<std::type_index, std::string> typeNames_;
};

}  // namespace sprint
