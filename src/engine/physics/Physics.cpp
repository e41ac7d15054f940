/*
 * Answers ray, sphere and overlap questions from the shared collider grid. A cast first gets a ray
 * of length 1, then the grid is refreshed, and candidate slots are narrowed by layer and trigger,
 * by bounds, and last by the exact shape. The nearest-hit search shortens its reach with each
 * better hit and writes nothing to the grid, while the queries that fill a list stamp the entries,
 * so that one met in several cells counts once. The refresh has to come before the walk, and
 * before the batch's jobs start.
 */
#include "engine/physics/Physics.h"

#include "engine/jobs/Jobs.h"
#include "engine/physics/ColliderGrid.h"

namespace drevomil {
namespace {

using Entry = ColliderGrid::Entry;

bool Accepts(const Entry& entry, LayerMask layers, Triggers triggers) {
  return entry.collider && (entry.layer & layers) && !(entry.isTrigger && triggers == Triggers::Ignore);
}

// Boxes that just touch count as meeting: centres 3 apart with extents 1 and 2 on an axis leave a
// gap of 0.
bool BoundsMeet(const Bounds& a, const Bounds& b) {
  const Vector3 gap = glm::abs(a.center - b.center) - a.extents - b.extents;
  return gap.x <= 0 && gap.y <= 0 && gap.z <= 0;
}

struct Span {
  float enter;
  float leave;
};

/// The stretch of [0, maxDistance] along the ray that lies within the box.
std::optional<Span> SpanWithin(const Ray& ray, const Vector3& inverse, const Bounds& bounds,
                               float maxDistance) {
  Span span{0, maxDistance};
  const Vector3 low = bounds.Min();
  const Vector3 high = bounds.Max();
  for (int i = 0; i < 3; ++i) {
    // Along such an axis the inverse is infinite, and an origin right on a face would give 0 times
    // infinity, so the origin alone decides.
    if (ray.direction[i] == 0) {
      if (ray.origin[i] < low[i] || ray.origin[i] > high[i]) return std::nullopt;
      continue;
    }
    float near = (low[i] - ray.origin[i]) * inverse[i];
    float far = (high[i] - ray.origin[i]) * inverse[i];
    if (near > far) std::swap(near, far);
    span.enter = std::max(span.enter, near);
    span.leave = std::min(span.leave, far);
    if (span.enter > span.leave) return std::nullopt;
  }
  return span;
}

// Growing bounds by a sphere's radius lets its centre be followed as a bare ray. The corners stay
// square, so a near miss may pass here and is left to the exact cast.
Bounds Grown(const Bounds& bounds, float margin) { return {bounds.center, bounds.extents + margin}; }

/// Hands `visit` the colliders near a sweep, the large ones first, then the cells along the way in
/// pieces of about one cell. `doneBefore(distance)` ends the walk once nothing beyond matters.
template <class Visit, class DoneBefore>
void WalkSweep(const Ray& ray, float radius, float maxDistance, const Visit& visit,
               const DoneBefore& doneBefore) {
  const ColliderGrid& grid = *colliderGrid;
  for (const int slot : grid.Large()) visit(slot);
  if (!grid.HasCellEntries()) return;
  // Clipping to the bounds of the cells also turns an unlimited distance into a finite length that
  // can be cut into pieces.
  const std::optional<Span> span =
      SpanWithin(ray, 1.f / ray.direction, Grown(grid.CellBounds(), radius), maxDistance);
  if (!span) return;
  // No more pieces than this, however far the colliders lie apart.
  constexpr int kMostPieces = 1024;
  const float length = span->leave - span->enter;
  const float across = Length(Vector2(ray.direction.x, ray.direction.z));
  // Only the x and z part of the way counts: a level ray over 3.5 cell sizes gets 4 pieces, and a
  // vertical one gets 1.
  const int pieces = Clamp(CeilToInt(length * across / ColliderGrid::kCellSize), 1, kMostPieces);
  for (int i = 0; i < pieces; ++i) {
    const float from = span->enter + length * i / pieces;
    // The last piece ends exactly at the span's end, so rounding cannot cut the way short.
    const float to = i + 1 == pieces ? span->leave : span->enter + length * (i + 1) / pieces;
    const Vector3 a = ray.PointAt(from);
    const Vector3 b = ray.PointAt(to);
    const Bounds piece = Grown(Bounds::Between(glm::min(a, b), glm::max(a, b)), radius);
    // Neighbouring pieces can share cells, so `visit` has to cope with getting the same slot
    // again.
    grid.Visit(grid.RangeOf(piece), visit);
    if (doneBefore(to)) return;
  }
}

RaycastHit ToHit(const Entry& entry, const Shape::Impact& impact) {
  return {entry.collider, impact.point, impact.normal, impact.distance};
}

// Gives no ray for a direction without length or for a negative distance; written this way round,
// the comparison also refuses NaN.
std::optional<Ray> RayAlong(const Vector3& origin, const Vector3& direction, float maxDistance) {
  const Vector3 unit = Normalized(direction);
  if (unit == kZero || !(maxDistance >= 0)) return std::nullopt;
  return Ray{origin, unit};
}

/// Reads the grid only, so that jobs may share it.
RaycastHit FirstHit(const Ray& ray, float radius, float maxDistance, LayerMask layers, Triggers triggers) {
  const ColliderGrid& grid = *colliderGrid;
  RaycastHit best;
  float reach = maxDistance;
  const Vector3 inverse = 1.f / ray.direction;
  const auto test = [&](int slot) {
    const Entry& entry = grid.At(slot);
    if (!Accepts(entry, layers, triggers)) return;
    if (!SpanWithin(ray, inverse, Grown(entry.bounds, radius), reach)) return;
    const std::optional<Shape::Impact> impact = entry.shape.Cast(ray, radius, reach);
    if (!impact || impact->startedInside) return;
    // A tie keeps the hit found first. This also drops a collider visited twice, which is why no
    // stamp is needed here; writing one would clash between jobs.
    if (best && impact->distance >= best.distance) return;
    best = ToHit(entry, *impact);
    // Later candidates that begin beyond this hit now fail the cheap bounds test.
    reach = impact->distance;
  };
  WalkSweep(ray, radius, maxDistance, test,
            [&](float distance) { return best && best.distance <= distance; });
  return best;
}

}  // namespace

namespace Physics {

RaycastHit Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, LayerMask layers,
                   Triggers triggers) {
  // A sphere of radius 0 is a bare ray.
  return SphereCast(origin, 0, direction, maxDistance, layers, triggers);
}

RaycastHit Linecast(const Vector3& from, const Vector3& to, LayerMask layers, Triggers triggers) {
  // When both ends are the same point the direction has no length, and the result is no hit.
  return Raycast(from, to - from, Distance(from, to), layers, triggers);
}

RaycastHit SphereCast(const Vector3& origin, float radius, const Vector3& direction, float maxDistance,
                      LayerMask layers, Triggers triggers) {
  const std::optional<Ray> ray = RayAlong(origin, direction, maxDistance);
  if (!ray) return {};
  colliderGrid->Refresh();
  return FirstHit(*ray, std::max(radius, 0.f), maxDistance, layers, triggers);
}

int SphereCastAll(const Vector3& origin, float radius, const Vector3& direction, float maxDistance,
                  std::span<RaycastHit> hits, LayerMask layers, Triggers triggers) {
  const std::optional<Ray> ray = RayAlong(origin, direction, maxDistance);
  if (!ray || hits.empty()) return 0;
  ColliderGrid& grid = *colliderGrid;
  grid.Refresh();
  radius = std::max(radius, 0.f);
  const unsigned stamp = grid.NextStamp();
  const Vector3 inverse = 1.f / ray->direction;
  int count = 0;
  const auto test = [&](int slot) {
    const Entry& entry = grid.At(slot);
    // The stamp is set before the filters, so a refused collider is not tested again in the next
    // cell either. A full buffer ends the test before anything is stamped.
    if (count == static_cast<int>(hits.size()) || std::exchange(entry.stamp, stamp) == stamp) return;
    if (!Accepts(entry, layers, triggers) ||
        !SpanWithin(*ray, inverse, Grown(entry.bounds, radius), maxDistance))
      return;
    // Unlike the nearest-hit search, this keeps impacts that started inside.
    if (const auto impact = entry.shape.Cast(*ray, radius, maxDistance))
      hits[count++] = ToHit(entry, *impact);
  };
  WalkSweep(*ray, radius, maxDistance, test, [&](float) { return count == static_cast<int>(hits.size()); });
  return count;
}

int Overlap(const Shape& shape, std::span<Ref<Collider>> found, LayerMask layers, Triggers triggers) {
  if (found.empty()) return 0;
  ColliderGrid& grid = *colliderGrid;
  grid.Refresh();
  const Bounds bounds = shape.GetBounds();
  const unsigned stamp = grid.NextStamp();
  int count = 0;
  const auto test = [&](int slot) {
    const Entry& entry = grid.At(slot);
    if (count == static_cast<int>(found.size()) || std::exchange(entry.stamp, stamp) == stamp) return;
    if (!Accepts(entry, layers, triggers) || !BoundsMeet(bounds, entry.bounds)) return;
    if (shape.Overlaps(entry.shape)) found[count++] = entry.collider;
  };
  // The large colliders are visited on their own, as in the sweep, and the stamp covers both
  // passes.
  for (const int slot : grid.Large()) test(slot);
  grid.Visit(grid.RangeOf(bounds), test);
  return count;
}

void RaycastBatch(std::span<const RaycastCommand> commands, std::span<RaycastHit> hits) {
  // When the spans differ in length, the surplus commands are not run and the surplus hits keep
  // their old values.
  const int count = static_cast<int>(std::min(commands.size(), hits.size()));
  if (count == 0) return;
  colliderGrid->Refresh();
  constexpr int kRaysAJob = 32;
  // Each index writes only its own hit, so the jobs need no lock. The lambda holds views, not
  // copies, so the callers' arrays must stay put until the job completes.
  JobHandle job = Jobs->ScheduleFor(count, kRaysAJob, [commands, hits](int i) {
    const RaycastCommand& command = commands[i];
    const std::optional<Ray> ray = RayAlong(command.origin, command.direction, command.distance);
    hits[i] = ray ? FirstHit(*ray, 0, command.distance, command.layers, command.triggers) : RaycastHit{};
  });
  job.Complete();
}

}  // namespace Physics
}  // namespace drevomil
