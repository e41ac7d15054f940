#include "engine/physics/NavMesh.h"

#include <array>
#include <queue>
#include <vector>

#include "engine/PerRun.h"
#include "engine/assets/Resources.h"
#include "engine/physics/Physics.h"

namespace drevomil::NavMesh {
namespace {

/// How high cover is looked for above the ground, in world units.
constexpr float kCoverHeight = 2;
/// Finer than this the search for a walkable point does not look.
constexpr float kFinestStep = 0.2f;
/// Rings that the search for a walkable point looks on, at most.
constexpr float kMostRings = 64;
/// How precisely the edge of what is walkable is found.
constexpr float kEdgePrecision = 0.001f;
/// The steps of a straight walk.
constexpr float kWalkStep = 0.1f;
/// How far from the given ends a way may begin.
constexpr float kEndReach = 2;
/// The cells of the search for a way, and how far it strays beyond the two ends.
constexpr float kPathCell = 0.5f;
constexpr float kPathMargin = 16;
constexpr int kMostPathCells = 160;

struct Settings {
  Settings() {
    const JsonNode file = Resources::Require("Settings/Navigation", ".json").ReadJson();
    ground = ReadLayers(file.At("ground"));
    cover = ReadLayers(file.At("cover"));
    const JsonNode marginNode = file.At("margin");
    margin = marginNode.Float();
    if (!(margin >= 0)) marginNode.Fail("the margin cannot be negative");
  }

  static LayerMask ReadLayers(const JsonNode& names) {
    LayerMask mask = 0;
    for (const JsonNode& name : names.Items()) {
      const int layer = LayerTable::NameToLayer(name.String());
      if (layer < 0) name.Fail("there is no layer " + name.String());
      mask |= MaskOf(layer);
    }
    return mask;
  }

  LayerMask ground = 0;
  LayerMask cover = 0;
  float margin = 0;
};
constexpr PerRun<Settings> settings;

/// The ground under or over a point, within the reach up and down.
std::optional<Vector3> GroundAt(const Vector3& point, float reach) {
  const Vector3 top = point + kUp * reach;
  const RaycastHit hit = Physics::Raycast(top, -kUp, 2 * reach, settings->ground, Triggers::Ignore);
  if (!hit) return std::nullopt;
  return hit.point;
}

bool IsCovered(const Vector3& ground) {
  std::array<Ref<Collider>, 1> found;
  const Shape column =
      Shape::Capsule(ground + kUp * (kCoverHeight / 2), kUp * (kCoverHeight / 2), settings->margin);
  return Physics::Overlap(column, found, settings->cover, Triggers::Ignore) > 0;
}

/// The walkable point above or below, if there is one.
std::optional<Vector3> WalkableAt(const Vector3& point, float reach) {
  const std::optional<Vector3> ground = GroundAt(point, reach);
  if (!ground || IsCovered(*ground)) return std::nullopt;
  return ground;
}

/// Along the flat line from a point that is not walkable to one that is, the first walkable point.
Vector3 EdgeBetween(const Vector3& blocked, const Vector3& walkable, float reach) {
  Vector3 inside = blocked;
  Vector3 outside = walkable;
  Vector3 found = walkable;
  while (Distance(Flat(inside), Flat(outside)) > kEdgePrecision) {
    const Vector3 middle = (inside + outside) * 0.5f;
    if (const std::optional<Vector3> point = WalkableAt(middle, reach)) {
      outside = middle;
      found = *point;
    } else {
      inside = middle;
    }
  }
  return found;
}

bool IsBlockedBetween(const Vector3& from, const Vector3& to) {
  const float length = Distance(Flat(from), Flat(to));
  const int steps = std::max(CeilToInt(length / kWalkStep), 1);
  // The ground may rise and fall along the way, but not by more than a walker climbs in a step.
  Vector3 last = from;
  for (int i = 1; i <= steps; ++i) {
    const Vector3 point = Lerp(from, to, static_cast<float>(i) / steps);
    const std::optional<Vector3> walkable = WalkableAt({point.x, last.y, point.z}, std::max(kWalkStep, 0.5f));
    if (!walkable) return true;
    last = *walkable;
  }
  return false;
}

/// A search for a way over a grid of cells around the two ends.
class PathSearch {
 public:
  PathSearch(const Vector3& from, const Vector3& to) : from_(from), to_(to) {
    const Vector3 low = glm::min(from, to) - kPathMargin;
    const Vector3 high = glm::max(from, to) + kPathMargin;
    origin_ = low;
    columns_ = std::min(CeilToInt((high.x - low.x) / kPathCell) + 1, kMostPathCells);
    rows_ = std::min(CeilToInt((high.z - low.z) / kPathCell) + 1, kMostPathCells);
    // Centred on the two ends when the grid cannot hold all of the margin.
    const Vector3 middle = (from + to) * 0.5f;
    origin_.x = std::max(origin_.x, middle.x - columns_ * kPathCell / 2);
    origin_.z = std::max(origin_.z, middle.z - rows_ * kPathCell / 2);
    ground_.assign(columns_ * rows_, std::nullopt);
    known_.assign(columns_ * rows_, false);
  }

  /// The cells of a way from the first end to the last, or none.
  std::vector<Vector3> Find() {
    const int start = CellOf(from_);
    const int goal = CellOf(to_);
    if (start < 0 || goal < 0) return {};
    std::vector<float> cost(ground_.size(), std::numeric_limits<float>::infinity());
    std::vector<int> cameFrom(ground_.size(), -1);
    using Item = std::pair<float, int>;
    std::priority_queue<Item, std::vector<Item>, std::greater<>> open;
    cost[start] = 0;
    open.push({Estimate(start, goal), start});
    while (!open.empty()) {
      const auto [estimate, cell] = open.top();
      open.pop();
      if (cell == goal) return Trace(cameFrom, goal);
      if (estimate - Estimate(cell, goal) > cost[cell] + 1e-4f) continue;
      for (int dx = -1; dx <= 1; ++dx) {
        for (int dz = -1; dz <= 1; ++dz) {
          const int next = Neighbour(cell, dx, dz);
          if (next < 0 || !Ground(next)) continue;
          const float step = Distance(*Ground(cell), *Ground(next));
          if (cost[cell] + step >= cost[next] || IsBlockedBetween(*Ground(cell), *Ground(next))) continue;
          cost[next] = cost[cell] + step;
          cameFrom[next] = cell;
          open.push({cost[next] + Estimate(next, goal), next});
        }
      }
    }
    return {};
  }

 private:
  int CellOf(const Vector3& point) const {
    const int column = RoundToInt((point.x - origin_.x) / kPathCell);
    const int row = RoundToInt((point.z - origin_.z) / kPathCell);
    return column >= 0 && column < columns_ && row >= 0 && row < rows_ ? row * columns_ + column : -1;
  }
  int Neighbour(int cell, int dx, int dz) const {
    const int column = cell % columns_ + dx;
    const int row = cell / columns_ + dz;
    if ((dx == 0 && dz == 0) || column < 0 || column >= columns_ || row < 0 || row >= rows_) return -1;
    return row * columns_ + column;
  }
  const std::optional<Vector3>& Ground(int cell) {
    if (!known_[cell]) {
      known_[cell] = true;
      const Vector3 at{origin_.x + (cell % columns_) * kPathCell, (from_.y + to_.y) / 2,
                       origin_.z + (cell / columns_) * kPathCell};
      ground_[cell] = WalkableAt(at, kPathMargin);
    }
    return ground_[cell];
  }
  float Estimate(int cell, int goal) const {
    const float dx = static_cast<float>(cell % columns_ - goal % columns_);
    const float dz = static_cast<float>(cell / columns_ - goal / columns_);
    return std::sqrt(dx * dx + dz * dz) * kPathCell;
  }
  std::vector<Vector3> Trace(const std::vector<int>& cameFrom, int goal) {
    std::vector<Vector3> cells;
    for (int cell = goal; cell >= 0; cell = cameFrom[cell]) cells.push_back(*Ground(cell));
    std::reverse(cells.begin(), cells.end());
    return cells;
  }

  Vector3 from_;
  Vector3 to_;
  Vector3 origin_;
  int columns_;
  int rows_;
  std::vector<std::optional<Vector3>> ground_;
  std::vector<bool> known_;
};

}  // namespace

std::optional<Vector3> SamplePosition(const Vector3& position, float maxDistance) {
  if (!(maxDistance >= 0)) return std::nullopt;
  const float reach = std::max(maxDistance, kEdgePrecision);
  if (const std::optional<Vector3> below = WalkableAt(position, reach)) {
    if (Distance(*below, position) <= maxDistance) return below;
  }
  // Without any ground in reach there is nothing to look for.
  std::array<Ref<Collider>, 1> ground;
  if (Physics::OverlapBox(position, Vector3(reach), kNoRotation, ground, settings->ground,
                          Triggers::Ignore) == 0) {
    return std::nullopt;
  }
  const float step = std::max(kFinestStep, maxDistance / kMostRings);
  const auto along = [&](float angle) { return Vector3(std::cos(angle), 0, std::sin(angle)); };
  std::optional<Vector3> best;
  float bestDistance = maxDistance;
  float bestAngle = 0;
  float bestRadius = 0;
  float spread = 0;
  const auto consider = [&](const Vector3& inner, const Vector3& outer, float angle, float radius) {
    const std::optional<Vector3> walkable = WalkableAt(outer, reach);
    if (!walkable) return;
    const Vector3 edge = EdgeBetween(inner, *walkable, reach);
    const float distance = Distance(edge, position);
    if (distance > bestDistance) return;
    best = edge;
    bestDistance = distance;
    bestAngle = angle;
    bestRadius = radius;
  };
  for (float radius = step; radius <= maxDistance && radius < bestDistance + step; radius += step) {
    const int count = std::max(CeilToInt(2 * kPi * radius / step), 8);
    for (int i = 0; i < count; ++i) {
      const float angle = 2 * kPi * i / count;
      const float before = bestDistance;
      consider(position + along(angle) * (radius - step), position + along(angle) * radius, angle, radius);
      if (bestDistance < before) spread = kPi / count;
    }
  }
  // The rings look in a few directions only: turn toward the nearest edge between them.
  constexpr int kRefinements = 12;
  for (int i = 0; i < kRefinements && best; ++i, spread *= 0.5f) {
    const float angle = bestAngle;
    const float radius = bestRadius;
    for (const float turn : {-spread, spread}) {
      // A little further out, in case the ring ran along the very edge.
      for (const float outer : {radius + step, radius}) {
        consider(position, position + along(angle + turn) * outer, angle + turn, radius);
      }
    }
  }
  return best;
}

bool IsBlocked(const Vector3& from, const Vector3& to) {
  const std::optional<Vector3> start = SamplePosition(from, kEndReach);
  return !start || IsBlockedBetween(*start, to);
}

int CalculatePath(const Vector3& from, const Vector3& to, std::span<Vector3> corners) {
  const std::optional<Vector3> start = SamplePosition(from, kEndReach);
  const std::optional<Vector3> end = SamplePosition(to, kEndReach);
  if (!start || !end || corners.empty()) return 0;
  std::vector<Vector3> way{*start, *end};
  if (IsBlockedBetween(*start, *end)) {
    std::vector<Vector3> cells = PathSearch(*start, *end).Find();
    if (cells.empty()) return 0;
    // Keep only the corners: from each, the farthest cell that a straight walk reaches.
    way = {*start};
    cells.back() = *end;
    std::size_t at = 0;
    while (at + 1 < cells.size()) {
      std::size_t next = cells.size() - 1;
      while (next > at + 1 && IsBlockedBetween(way.back(), cells[next])) --next;
      way.push_back(cells[next]);
      at = next;
    }
  }
  const int count = static_cast<int>(std::min(way.size(), corners.size()));
  std::copy_n(way.begin(), count, corners.begin());
  return count;
}

}  // namespace drevomil::NavMesh
