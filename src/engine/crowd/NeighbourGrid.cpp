/*
 * Sorts discs into a repeating square grid by counting, then finds a disc's nearest neighbours by
 * scanning the cells around it. `Build` must run before `Nearest`, which reads the slots, cell
 * starts and cell size left by it. A query feeds runs of slots to a sieve that drops discs out of
 * reach, and ranks the rest by the gap between rims in a short sorted list. Giants are scanned in
 * every query, so the searched square allows only for the largest common radius.
 */
#include "engine/crowd/NeighbourGrid.h"

#include <numeric>

namespace drevomil {
namespace {

// In mean radii.
constexpr float kCellSize = 3;
constexpr float kGiantRadius = 2;

// Keeps the cell size above zero when the radii are all zero.
constexpr float kSmallestMeanRadius = 0.05f;
/// Cells from the origin beyond which all discs share one line.
constexpr float kFarthestLine = 1 << 20;
/// How many discs are sifted before those in reach are ranked.
constexpr int kSieveSize = 64;

float MeanRadius(std::span<const Disc> discs) {
  float sum = 0;
  for (const Disc& disc : discs) sum += disc.radius;
  // With no discs the quotient is NaN, and `std::max` then returns its first argument, so the
  // floor must stay first.
  return std::max(kSmallestMeanRadius, sum / static_cast<float>(discs.size()));
}

/// Gathers the discs in reach without branching on each, which could not be predicted.
class Search {
 public:
  Search(std::span<const Disc> discs, int self, float reach)
      : discs_(discs), self_(self), own_(discs[self]), reach_(own_.radius + reach) {}

  void Sift(int begin, int end) {
    while (begin < end) {
      if (count_ == kSieveSize) Rank();
      int count = count_;
      // The stop leaves room for every disc tested to pass: with 60 in the sieve, at most 4 more
      // are tested before it is checked again.
      for (const int stop = std::min(end, begin + kSieveSize - count); begin < stop; ++begin) {
        const float limit = reach_ + discs_[begin].radius;
        // Written whether or not the disc passes; a failed one is overwritten by the next, as the
        // count stays put.
        sieve_[count] = begin;
        count += (SqrLength(discs_[begin].centre - own_.centre) < limit * limit) & (begin != self_);
      }
      count_ = count;
    }
  }

  const Neighbours& Rank() {
    for (int slot : std::span(sieve_).first(count_)) {
      nearest_.Offer(slot, Distance(discs_[slot].centre, own_.centre) - discs_[slot].radius - own_.radius);
    }
    count_ = 0;
    return nearest_;
  }

 private:
  std::span<const Disc> discs_;
  int self_;
  Disc own_;
  float reach_;
  std::array<int, kSieveSize> sieve_;
  int count_ = 0;
  Neighbours nearest_;
};

}  // namespace

void Neighbours::Offer(int slot, float gap) {
  // An overlap gives a negative gap, which sorts ahead of the others. Equal gaps go to the lower
  // slot.
  std::int64_t key = static_cast<std::int64_t>(gap * kStepsPerUnit) << 32 | slot;
#pragma GCC unroll kMostNeighbours
  for (std::int64_t& held : keys_) {
    const std::int64_t nearer = key < held ? key : held;
    // Leaves the farther of the two in `key`, to be tried against the next rank. What remains
    // after the last rank is dropped.
    key ^= held ^ nearer;
    held = nearer;
  }
  ++offered_;
}

int NeighbourGrid::Line(float coordinate) const {
  // In this order, the comparisons also turn a NaN into a number.
  const float line = std::min(kFarthestLine, std::max(-kFarthestLine, coordinate * cellsPerUnit_));
  return static_cast<int>(static_cast<double>(line) + kFarthestLine);
}

void NeighbourGrid::Build(std::span<const Disc> discs) {
  const int count = static_cast<int>(discs.size());
  const float meanRadius = MeanRadius(discs);
  cellsPerUnit_ = 1 / (kCellSize * meanRadius);
  largestCommonRadius_ = 0;
  discs_.resize(count);
  indexes_.resize(count);
  cells_.resize(count);

  starts_.fill(0);
  for (int i = 0; i < count; ++i) {
    const Disc& disc = discs[i];
    const bool giant = disc.radius > kGiantRadius * meanRadius;
    if (!giant) largestCommonRadius_ = std::max(largestCommonRadius_, disc.radius);
    cells_[i] = giant ? kGiantsCell : Line(disc.centre.y) % kSide * kSide + Line(disc.centre.x) % kSide;
    ++starts_[cells_[i]];
  }
  // Counts of 2, 0, 1 become the ends 2, 2, 3, and filling turns them into the starts 0, 2, 2.
  std::partial_sum(starts_.begin(), starts_.end(), starts_.begin());
  // Filling each cell from its end leaves the sums at the cells' starts.
  for (int i = count - 1; i >= 0; --i) {
    const int slot = --starts_[cells_[i]];
    discs_[slot] = discs[i];
    indexes_[slot] = i;
  }
}

Neighbours NeighbourGrid::Nearest(int slot, float reach) const {
  const Disc& own = discs_[slot];
  const float range = own.radius + reach + largestCommonRadius_;
  const int left = Line(own.centre.x - range);
  const int bottom = Line(own.centre.y - range);
  // Beyond `kSide` rows the grid repeats, and a cell scanned twice would offer its discs twice.
  const int rows = std::min(Line(own.centre.y + range) - bottom + 1, kSide);
  const int firstColumn = left % kSide;
  const int endColumn = firstColumn + std::min(Line(own.centre.x + range) - left + 1, kSide);

  Search search(discs_, slot, reach);
  for (int row = 0; row < rows; ++row) {
    const int* starts = &starts_[(bottom + row) % kSide * kSide];
    // A row's cells are adjacent in the slots, so one run covers all its columns up to the edge. A
    // search of 4 columns from 62 takes 62 and 63 here, then 0 and 1 below.
    search.Sift(starts[firstColumn], starts[std::min(endColumn, kSide)]);
    if (endColumn > kSide) search.Sift(starts[0], starts[endColumn - kSide]);
  }
  search.Sift(starts_[kGiantsCell], starts_[kGiantsCell + 1]);
  return search.Rank();
}

}  // namespace drevomil
