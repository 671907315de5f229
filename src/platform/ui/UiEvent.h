#pragma once
// A list of listeners that a control calls when something happens (a click, a new value).
// Invoke works on a copy of the list, so a listener may add or remove listeners, or destroy the
// control, while the event runs.
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace sprint {

template <class... Args>
class UiEvent {
 public:
  using Listener = std::function<void(Args...)>;

  // Returns a handle for RemoveListener.
  uint64_t AddListener(Listener listener) {
    listeners_.push_back({++lastId_, std::move(listener)});
    return lastId_;
  }
  void RemoveListener(uint64_t handle) {
    std::erase_if(listeners_, [handle](const Entry& e) { return e.id == handle; });
  }
  void RemoveAllListeners() { listeners_.clear(); }
  size_t listenerCount() const { return listeners_.size(); }

  void Invoke(Args... args) const {
    auto copy = listeners_;
    for (auto& entry : copy) entry.fn(args...);
  }

 private:
  struct Entry {
    uint64_t id;
    Listener fn;
  };
  std::vector<Entry> listeners_;
  uint64_t lastId_ = 0;
};

}  // namespace sprint
