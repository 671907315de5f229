#pragma once
// Base of everything that lives in a scene, and Ref<T>: a weak handle that tests false once the
// object has been destroyed (destroys are deferred to the end of the frame).
#include <cstdint>
#include <memory>
#include <string>

namespace sprint {

class Object {
 public:
  explicit Object(std::string name = {});
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  uint64_t id() const { return id_; }
  // False from the moment the engine carries out the destroy.
  bool alive() const { return *alive_; }
  const std::shared_ptr<bool>& lifeToken() const { return alive_; }

 protected:
  friend class Engine;
  void MarkDead() { *alive_ = false; }

 private:
  std::string name_;
  uint64_t id_;
  std::shared_ptr<bool> alive_;
};

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* object) : object_(object), alive_(object ? object->lifeToken() : nullptr) {}
  template <class U>
  Ref(const Ref<U>& other) : object_(other.raw()), alive_(other.token()) {}

  bool valid() const { return object_ && alive_ && *alive_; }
  explicit operator bool() const { return valid(); }
  T* get() const { return valid() ? object_ : nullptr; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  bool operator==(const Ref& o) const { return get() == o.get(); }
  bool operator==(const T* o) const { return get() == o; }

  T* raw() const { return object_; }
  const std::shared_ptr<bool>& token() const { return alive_; }

 private:
  T* object_ = nullptr;
  std::shared_ptr<bool> alive_;
};

}  // namespace sprint
