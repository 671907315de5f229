#pragma once
// The listener lists of the event bus by exact record type: a small open-addressed hash table
// (linear probing over a power-of-two number of slots). A type keeps its slot once seen, so a
// list never moves while a delivery walks it; a type "has an entry" while its list is not empty.
//
// Types hash by the address of their type name, which is unique per type in this statically
// linked program; equality still compares the types themselves.
#include <cstdint>
#include <deque>
#include <typeinfo>
#include <vector>

namespace sprint {

class ErasedEventDelegate;

class RecordTypeTable {
 public:
  using DelegateList = std::vector<ErasedEventDelegate*>;

  // The list of the type, or null when the type has never had a listener.
  DelegateList* Find(const std::type_info& type) const {
    if (slots_.empty()) return nullptr;
    for (size_t i = Hash(type) & mask();; i = (i + 1) & mask()) {
      const Slot& slot = slots_[i];
      if (!slot.type) return nullptr;
      if (*slot.type == type) return slot.list;
    }
  }
  // The non-empty list of the type, or null: the bus's "entry" of the type.
  DelegateList* FindEntry(const std::type_info& type) const {
    DelegateList* list = Find(type);
    return list && !list->empty() ? list : nullptr;
  }

  DelegateList& FindOrAdd(const std::type_info& type) {
    if (DelegateList* list = Find(type)) return *list;
    if ((lists_.size() + 1) * 2 > slots_.size()) Grow();
    lists_.emplace_back();
    Insert(type, &lists_.back());
    return lists_.back();
  }

  // Empties every list (the slots stay).
  void ClearAll() {
    for (DelegateList& list : lists_) list.clear();
  }

 private:
  struct Slot {
    const std::type_info* type = nullptr;
    DelegateList* list = nullptr;
  };

  static size_t Hash(const std::type_info& type) {
    auto address = reinterpret_cast<uintptr_t>(type.name());
    return static_cast<size_t>((address * 0x9E3779B97F4A7C15ull) >> 32);
  }
  size_t mask() const { return slots_.size() - 1; }

  void Insert(const std::type_info& type, DelegateList* list) {
    size_t i = Hash(type) & mask();
    while (slots_[i].type) i = (i + 1) & mask();
    slots_[i] = {&type, list};
  }

  void Grow() {
    std::vector<Slot> old = std::move(slots_);
    slots_.assign(old.empty() ? 32 : old.size() * 2, Slot{});
    for (const Slot& slot : old)
      if (slot.type) Insert(*slot.type, slot.list);
  }

  std::vector<Slot> slots_;
  std::deque<DelegateList> lists_;  // stable addresses
};

}  // namespace sprint
