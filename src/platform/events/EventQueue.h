#pragma once
// First-in-first-out queue of records waiting for delivery: a ring over one buffer that only
// grows (by doubling, so its size is a power of two), so queueing and taking records allocates
// nothing once the buffer has its size.
#include <cstddef>
#include <memory>
#include <vector>

#include "platform/events/GameEvent.h"

namespace sprint {

class EventQueue {
 public:
  bool empty() const { return count_ == 0; }
  size_t size() const { return count_; }

  void push_back(std::unique_ptr<GameEvent> record) {
    if (count_ == slots_.size()) Grow();
    slots_[(head_ + count_) & (slots_.size() - 1)] = std::move(record);
    ++count_;
  }

  std::unique_ptr<GameEvent> pop_front() {
    std::unique_ptr<GameEvent> record = std::move(slots_[head_]);
    head_ = (head_ + 1) & (slots_.size() - 1);
    --count_;
    return record;
  }

  void clear() {
    for (auto& slot : slots_) slot.reset();
    head_ = 0;
    count_ = 0;
  }

 private:
  void Grow() {
    std::vector<std::unique_ptr<GameEvent>> bigger(slots_.empty() ? 16 : slots_.size() * 2);
    for (size_t i = 0; i < count_; ++i) bigger[i] = std::move(slots_[(head_ + i) % slots_.size()]);
    slots_ = std::move(bigger);
    head_ = 0;
  }

  std::vector<std::unique_ptr<GameEvent>> slots_;
  size_t head_ = 0;
  size_t count_ = 0;
};

}  // namespace sprint
