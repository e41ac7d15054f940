/// Finds the agents nearest to an agent, on a map without edges.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/math/Math.h"

namespace drevomil {

struct Disc {
  Vector2 centre;
  float radius = 0;
};

/// Enough for the ring that touches an agent in a packed crowd.
inline constexpr int kMostNeighbours = 7;

/// The nearest discs found so far, nearest first, by the gap between the rims.
class Neighbours {
 public:
  Neighbours() { keys_.fill(kNone); }

  void Offer(int slot, float gap);
  int Count() const { return std::min(offered_, kMostNeighbours); }
  int Slot(int rank) const { return static_cast<int>(keys_[rank] & 0xffffffff); }
  float Gap(int rank) const { return static_cast<float>(keys_[rank] >> 32) / kStepsPerUnit; }

 private:
  static constexpr std::int64_t kNone = INT64_MAX;
  static constexpr float kStepsPerUnit = 1024;

  /// The gap above the slot, so that sorting them is a matter of branchless comparisons.
  std::array<std::int64_t, kMostNeighbours> keys_;
  int offered_ = 0;
};

/// The grid repeats, so that distant discs may share a cell but no position is out of bounds. It keeps the
/// discs in slots ordered by cell, row by row; those far above the average size come last, outside any
/// cell, so that one giant does not widen everyone's search.
class NeighbourGrid {
 public:
  void Build(std::span<const Disc> discs);

  const Disc& At(int slot) const { return discs_[slot]; }
  /// Where the slot's disc stood in the list given to `Build`.
  int IndexAt(int slot) const { return indexes_[slot]; }
  /// Among the other discs whose rims are less than `reach` from this one's.
  Neighbours Nearest(int slot, float reach) const;

 private:
  static constexpr int kSide = 64;
  static constexpr int kGiantsCell = kSide * kSide;

  int Line(float coordinate) const;

  std::vector<Disc> discs_;
  std::vector<int> indexes_;
  std::vector<int> cells_;
  /// The first slot of each cell, of the giants, and the end.
  std::array<int, kGiantsCell + 2> starts_{};
  float cellsPerUnit_ = 1;
  float largestCommonRadius_ = 0;
};

}  // namespace drevomil
