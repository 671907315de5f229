#pragma once
// Listeners of the event bus.
//
// EventDelegate<T> is a typed listener: a handler of one object that takes a record of type T.
// Its identity is the pair (owner object, handler), so a component can build the listener anew
// where it unregisters and still name the registration it made elsewhere. The bus makes one
// ErasedEventDelegate per registration: it calls the typed handler with the record converted to T.
#include <array>
#include <cstddef>
#include <cstring>
#include <memory>
#include <type_traits>
#include <typeindex>
#include <typeinfo>

#include "platform/events/GameEvent.h"
#include "platform/scene/Object.h"

namespace sprint {

// The identity of a typed listener: record type, owner address and the handler's bytes.
struct ListenerKey {
  static constexpr size_t kHandlerBytes = 2 * sizeof(void*);
  const std::type_info* type = nullptr;
  const void* owner = nullptr;
  std::array<unsigned char, kHandlerBytes> handler{};

  bool operator==(const ListenerKey& other) const {
    return *type == *other.type && owner == other.owner && handler == other.handler;
  }
};

struct ListenerKeyHash {
  size_t operator()(const ListenerKey& key) const {
    size_t h = std::hash<const void*>{}(key.owner);
    for (unsigned char b : key.handler) h = h * 131 + b;
    return h;
  }
};

// A typed listener with its type erased: what the bus stores and calls.
struct ListenerBinding {
  using Invoker = void (*)(void* owner, const unsigned char* handler, const GameEvent& record);
  ListenerKey key;
  void* owner = nullptr;
  Invoker invoke = nullptr;
  // Set when the owner is an engine object: a listener whose owner is gone is never called.
  std::shared_ptr<bool> ownerAlive;
};

template <class T>
class EventDelegate {
  static_assert(std::is_base_of_v<GameEvent, T>, "listeners take game event records");

 public:
  template <class C>
  EventDelegate(std::type_identity_t<C>* owner, void (C::*handler)(const T&)) {
    using Handler = void (C::*)(const T&);
    static_assert(sizeof(Handler) <= ListenerKey::kHandlerBytes);
    binding_.key.type = &typeid(T);
    binding_.key.owner = owner;
    std::memcpy(binding_.key.handler.data(), &handler, sizeof(Handler));
    binding_.owner = owner;
    binding_.invoke = &Invoke<C>;
    if constexpr (std::is_base_of_v<Object, C>) {
      if (owner) binding_.ownerAlive = owner->lifeToken();
    }
  }

  const ListenerBinding& binding() const { return binding_; }
  bool operator==(const EventDelegate& other) const { return binding_.key == other.binding_.key; }

 private:
  template <class C>
  static void Invoke(void* owner, const unsigned char* handlerBytes, const GameEvent& record) {
    void (C::*handler)(const T&);
    std::memcpy(&handler, handlerBytes, sizeof(handler));
    // Filed under the exact type T, so the conversion cannot fail.
    (static_cast<C*>(owner)->*handler)(static_cast<const T&>(record));
  }

  ListenerBinding binding_;
};

// The bus's own listener, one per registration, never shared.
class ErasedEventDelegate {
 public:
  explicit ErasedEventDelegate(const ListenerBinding& binding) : binding_(binding) {}

  const ListenerBinding& binding() const { return binding_; }
  bool ownerAlive() const { return !binding_.ownerAlive || *binding_.ownerAlive; }
  void Invoke(const GameEvent& record) {
    delivered_ = true;
    binding_.invoke(binding_.owner, binding_.key.handler.data(), record);
  }
  // Whether a record has reached it (once-listeners leave after their first).
  bool delivered() const { return delivered_; }
  // Mirrors the bus's once-mark, so the clean-up after a delivery needs no lookup.
  bool isOnce() const { return isOnce_; }
  void SetOnce(bool once) { isOnce_ = once; }

 private:
  ListenerBinding binding_;
  bool delivered_ = false;
  bool isOnce_ = false;
};

}  // namespace sprint
