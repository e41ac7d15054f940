/*
 * Files colliders by the ground cells that their bounds cover, and puts off the work until
 * Refresh(). Add() and MarkDirty() only queue a slot; Refresh() then copies shape, bounds, layer
 * and trigger flag from the collider and places the slot in cells or in the large list. Entries
 * read before a refresh may be out of date. Slots are reused, so a number means something only
 * between its Add() and Remove().
 */
#include "engine/physics/ColliderGrid.h"

#include "engine/Time.h"

namespace drevomil {
namespace {

/// Far enough for any map, near enough that a count of cells cannot overflow.
constexpr int kFarthestCell = 1 << 20;

int CellOf(float coordinate) {
  // Floors rather than truncates, so that -1 falls in cell -1 and not in cell 0 beside it.
  return Clamp(FloorToInt(coordinate / ColliderGrid::kCellSize), -kFarthestCell, kFarthestCell);
}

bool IsFinite(const Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

}  // namespace

ColliderGrid::CellRange ColliderGrid::RangeOf(const Bounds& bounds) const {
  const Vector3 low = bounds.Min();
  const Vector3 high = bounds.Max();
  return {CellOf(low.x), CellOf(low.z), CellOf(high.x), CellOf(high.z)};
}

int ColliderGrid::Add(Collider& collider) {
  int slot;
  if (freeSlots_.empty()) {
    slot = static_cast<int>(entries_.size());
    entries_.emplace_back();
  } else {
    slot = freeSlots_.back();
    freeSlots_.pop_back();
  }
  Entry& entry = entries_[slot];
  // A reused slot starts from a blank entry; its cleared dirty flag is what lets MarkDirty() queue
  // it.
  entry = Entry{.collider = &collider};
  MarkDirty(slot);
  ++generation_;
  return slot;
}

void ColliderGrid::Remove(int slot) {
  // Must come before the collider is cleared and the slot freed, or its cells would go on naming a
  // slot that someone else may get.
  Unplace(slot);
  Entry& entry = entries_[slot];
  entry.collider = nullptr;
  ++generation_;
  // A slot that waits for a refresh is freed there, so that it is not handed out twice.
  if (!entry.dirty) freeSlots_.push_back(slot);
}

void ColliderGrid::MarkDirty(int slot) {
  Entry& entry = entries_[slot];
  // The flag keeps a slot in the queue at most once, however often its collider moves between
  // refreshes.
  if (std::exchange(entry.dirty, true)) return;
  dirty_.push_back(slot);
}

void ColliderGrid::Refresh() {
  // Tightening walks every entry, so it happens at most once a frame and only after something was
  // placed or removed. Entries still in the queue count with their old bounds here, and Place()
  // adds the new ones below.
  if (shrinkable_ && Time::FrameCount() != tightenedFrame_) RecomputeCellBounds();
  for (std::size_t i = 0; i < dirty_.size(); ++i) {
    const int slot = dirty_[i];
    Entry& entry = entries_[slot];
    entry.dirty = false;
    if (!entry.collider) {
      freeSlots_.push_back(slot);
      continue;
    }
    const Collider& collider = *entry.collider;
    entry.shape = collider.WorldShape();
    entry.bounds = entry.shape.GetBounds();
    entry.layer = MaskOf(collider.Object().Layer());
    entry.isTrigger = collider.IsTrigger();
    Place(slot);
  }
  dirty_.clear();
}

void ColliderGrid::Place(int slot) {
  Entry& entry = entries_[slot];
  const CellRange range = RangeOf(entry.bounds);
  const bool finite = IsFinite(entry.bounds.center) && IsFinite(entry.bounds.extents);
  // Bounds that are not finite have no meaningful cells. Otherwise the count decides: x from 1 to
  // 9 and z from 3 to 5 cover 3 by 2 cells, well under the limit.
  const bool large = !finite || range.Count() > kMostCells;
  if (!large) {
    // Done before the early return below, because a collider can move within its cells and still
    // reach past the old bounds.
    if (std::exchange(hasCellBounds_, true)) {
      cellBounds_.Encapsulate(entry.bounds);
    } else {
      cellBounds_ = entry.bounds;
    }
    shrinkable_ = true;
  }
  // A new entry is neither large nor in cells, so it cannot be mistaken for one that is already in
  // place.
  const bool placed = entry.large || entry.cells.Count() > 0;
  if (placed && large == entry.large && (large || range == entry.cells)) return;
  Unplace(slot);
  entry.large = large;
  if (large) {
    large_.push_back(slot);
    return;
  }
  entry.cells = range;
  // Counts the colliders that lie in cells, not the cells.
  ++cellCount_;
  for (int x = range.minX; x <= range.maxX; ++x) {
    for (int z = range.minZ; z <= range.maxZ; ++z) cells_[Key(x, z)].push_back(slot);
  }
}

void ColliderGrid::Unplace(int slot) {
  Entry& entry = entries_[slot];
  if (entry.large) {
    std::erase(large_, slot);
    entry.large = false;
    return;
  }
  // Nothing to undo for an entry that was never placed, such as one removed before its first
  // refresh.
  if (entry.cells.Count() <= 0) return;
  const CellRange range = std::exchange(entry.cells, {});
  --cellCount_;
  shrinkable_ = true;
  for (int x = range.minX; x <= range.maxX; ++x) {
    for (int z = range.minZ; z <= range.maxZ; ++z) {
      const auto cell = cells_.find(Key(x, z));
      std::vector<int>& slots = cell->second;
      // Order within a cell is kept, so that answers do not depend on what left it.
      slots.erase(std::find(slots.begin(), slots.end(), slot));
      // Empty cells are dropped, as Visit() weighs the size of the map against the range.
      if (slots.empty()) cells_.erase(cell);
    }
  }
}

void ColliderGrid::RecomputeCellBounds() {
  shrinkable_ = false;
  tightenedFrame_ = Time::FrameCount();
  hasCellBounds_ = false;
  for (const Entry& entry : entries_) {
    if (!entry.collider || entry.large || entry.cells.Count() <= 0) continue;
    if (std::exchange(hasCellBounds_, true)) {
      cellBounds_.Encapsulate(entry.bounds);
    } else {
      cellBounds_ = entry.bounds;
    }
  }
}

}  // namespace drevomil
