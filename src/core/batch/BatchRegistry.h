/// The storage behind a `BatchPool`: members side by side, in order of registration.
#pragma once

#include <unordered_map>
#include <vector>

#include "core/batch/BatchBehaviour.h"

namespace drevomil {

/// A member that leaves makes a hole. Holes are closed only while nobody walks the slots.
class BatchRegistry {
 public:
  struct Slot {
    Ref<BatchBehaviour> member;
    int key = -1;
  };

  void Register(BatchBehaviour& member);
  void Remove(int key);
  void Clear();

  BatchBehaviour* Get(int key) const;
  int Count() const { return static_cast<int>(slotOfKey_.size()); }
  std::vector<int> Keys() const;

  /// Between these two, every slot keeps its index.
  void BeginWalk();
  void EndWalk() { --walks_; }
  const std::vector<Slot>& Slots() const { return slots_; }

 private:
  void CloseHolesIfMany();

  std::vector<Slot> slots_;
  std::unordered_map<int, std::size_t> slotOfKey_;
  int walks_ = 0;
};

}  // namespace drevomil
