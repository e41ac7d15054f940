/// Where the enabled colliders of active objects are: a flat grid over the ground plane, on which the
/// queries look up what lies near them. A collider that moved is put right before the next question.
#pragma once

#include <unordered_map>
#include <vector>

#include "engine/PerRun.h"
#include "engine/physics/Collider.h"
#include "engine/scene/LayerTable.h"

namespace drevomil {

class ColliderGrid {
 public:
  /// World units along x and z.
  static constexpr float kCellSize = 4;
  /// A collider that covers more cells than this is kept aside, and looked at by every query.
  static constexpr int kMostCells = 64;

  struct CellRange {
    int minX = 0, minZ = 0, maxX = -1, maxZ = -1;
    bool operator==(const CellRange&) const = default;
    long long Count() const { return static_cast<long long>(maxX - minX + 1) * (maxZ - minZ + 1); }
  };

  /// What a query needs of one collider, as of the last refresh.
  struct Entry {
    /// Null for a free slot.
    Collider* collider = nullptr;
    Shape shape;
    Bounds bounds{};
    LayerMask layer = 0;
    bool isTrigger = false;
    bool dirty = false;
    bool large = false;
    CellRange cells;
    /// The last query that looked at it.
    mutable unsigned stamp = 0;
  };

  int Add(Collider& collider);
  void Remove(int slot);
  /// From inside `OnMoved`: reads nothing.
  void MarkDirty(int slot);
  /// Brings every moved collider up to date. Main thread only.
  void Refresh();

  const Entry& At(int slot) const { return entries_[slot]; }
  int SlotCount() const { return static_cast<int>(entries_.size()); }
  /// Holds all that lies in cells, and perhaps more; the large ones are not in it.
  const Bounds& CellBounds() const { return cellBounds_; }
  bool HasCellEntries() const { return cellCount_ > 0; }

  CellRange RangeOf(const Bounds& bounds) const;
  /// Calls `visit(slot)` for each collider in the cells of the range, once a cell. The large ones are not
  /// in any cell.
  template <class Visitor>
  void Visit(const CellRange& range, const Visitor& visit) const {
    if (range.Count() > static_cast<long long>(cells_.size())) {
      // Cheaper to look at every cell that holds something.
      for (const auto& [key, slots] : cells_) {
        if (Contains(range, key)) {
          for (const int slot : slots) visit(slot);
        }
      }
      return;
    }
    for (int x = range.minX; x <= range.maxX; ++x) {
      for (int z = range.minZ; z <= range.maxZ; ++z) {
        const auto found = cells_.find(Key(x, z));
        if (found == cells_.end()) continue;
        for (const int slot : found->second) visit(slot);
      }
    }
  }
  const std::vector<int>& Large() const { return large_; }
  /// Rises whenever a collider comes or goes.
  unsigned Generation() const { return generation_; }
  /// A new stamp for a query that must see each collider once.
  unsigned NextStamp() const { return ++stamp_; }

 private:
  static long long Key(int x, int z) {
    return static_cast<long long>(x) * (1ll << 32) + static_cast<unsigned>(z);
  }
  static bool Contains(const CellRange& range, long long key) {
    const int x = static_cast<int>((key - static_cast<unsigned>(key)) / (1ll << 32));
    const int z = static_cast<int>(static_cast<unsigned>(key));
    return x >= range.minX && x <= range.maxX && z >= range.minZ && z <= range.maxZ;
  }
  void Place(int slot);
  void Unplace(int slot);
  void RecomputeCellBounds();

  std::vector<Entry> entries_;
  std::vector<int> freeSlots_;
  std::vector<int> dirty_;
  std::unordered_map<long long, std::vector<int>> cells_;
  std::vector<int> large_;
  Bounds cellBounds_{};
  int cellCount_ = 0;
  int tightenedFrame_ = -1;
  bool hasCellBounds_ = false;
  bool shrinkable_ = false;
  unsigned generation_ = 0;
  mutable unsigned stamp_ = 0;
};

inline constexpr PerRun<ColliderGrid> colliderGrid;

}  // namespace drevomil
