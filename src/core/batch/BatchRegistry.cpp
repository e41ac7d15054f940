/*
 * Keeps members in a slot list, with a map from object id to slot index. Removal only empties the
 * slot; the list is compacted at a registration or at a walk's start, once holes are many and no
 * walk is open.
 */
#include "core/batch/BatchRegistry.h"

namespace drevomil {
namespace {

/// Holes are left until one slot in this many is one, which spreads the cost of closing them.
constexpr std::size_t kSlotsPerHole = 4;

}  // namespace

void BatchRegistry::Register(BatchBehaviour& member) {
  CloseHolesIfMany();
  const int key = member.Object().InstanceId();
  // A known key keeps its index, so the newcomer takes over the old member's slot and turn.
  const auto [entry, isNew] = slotOfKey_.try_emplace(key, slots_.size());
  if (isNew) slots_.emplace_back();
  slots_[entry->second] = {&member, key};
}

void BatchRegistry::Remove(int key) {
  const auto entry = slotOfKey_.find(key);
  if (entry == slotOfKey_.end()) return;
  slots_[entry->second] = {};
  slotOfKey_.erase(entry);
}

void BatchRegistry::Clear() {
  // Walks a copy of the keys, because `ForceDespawn` may remove members; `Get` then skips those
  // already gone.
  for (const int key : Keys()) {
    if (BatchBehaviour* member = Get(key)) member->ForceDespawn();
  }
  // The length is kept, so a walk in progress still has valid indexes.
  slots_.assign(slots_.size(), {});
  slotOfKey_.clear();
}

BatchBehaviour* BatchRegistry::Get(int key) const {
  const auto entry = slotOfKey_.find(key);
  return entry == slotOfKey_.end() ? nullptr : slots_[entry->second].member.Get();
}

std::vector<int> BatchRegistry::Keys() const {
  std::vector<int> keys;
  keys.reserve(slotOfKey_.size());
  for (const Slot& slot : slots_) {
    if (slot.member) keys.push_back(slot.key);
  }
  return keys;
}

void BatchRegistry::BeginWalk() {
  CloseHolesIfMany();
  ++walks_;
}

void BatchRegistry::CloseHolesIfMany() {
  const std::size_t holes = slots_.size() - slotOfKey_.size();
  // Of 8 slots, 2 holes stay and 3 are closed.
  if (walks_ > 0 || holes * kSlotsPerHole <= slots_.size()) return;
  std::erase_if(slots_, [this](const Slot& slot) {
    // A member that was destroyed without unregistering still has its key.
    if (!slot.member) slotOfKey_.erase(slot.key);
    return !slot.member;
  });
  for (std::size_t i = 0; i < slots_.size(); ++i) slotOfKey_[slots_[i].key] = i;
}

}  // namespace drevomil
