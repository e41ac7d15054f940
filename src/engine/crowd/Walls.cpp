/*
 * Turns an outline of either winding into directed edges, and those near an agent into limits on
 * its velocity. The constructor settles the direction once, so `Constrain` can tell an edge's open
 * side from its direction alone.
 */
#include "engine/crowd/Walls.h"

#include <utility>

namespace drevomil {
namespace {

bool IsClockwise(std::span<const Vector2> outline) {
  float twiceArea = 0;
  for (std::size_t i = 2; i < outline.size(); ++i) {
    // Sums a fan of triangles from the first corner, whose signs cancel correctly for concave
    // outlines too.
    twiceArea += dot(Perpendicular(outline[i - 1] - outline[0]), outline[i] - outline[0]);
  }
  return twiceArea < 0;
}

}  // namespace

Walls::Walls(std::span<const Vector2> outline) {
  const bool clockwise = IsClockwise(outline);
  for (std::size_t i = 0; i < outline.size(); ++i) {
    Vector2 start = outline[i];
    Vector2 end = outline[(i + 1) % outline.size()];
    box_.Include(start, 0);
    if (clockwise) std::swap(start, end);
    const float length = Distance(start, end);
    // Repeated corners give no edge, which also avoids dividing by a zero length.
    if (length > kShortestVector) edges_.push_back({start, (end - start) / length, length});
  }
}

int Walls::Constrain(const WallProbe& probe, std::span<HalfPlane> planes, int count) const {
  const float range = probe.Range();
  for (const Edge& edge : edges_) {
    const Vector2 offset = probe.centre - edge.start;
    const Vector2 outward = -Perpendicular(edge.direction);
    if (dot(offset, outward) < 0) continue;
    const Vector2 away = offset - edge.direction * Clamp(dot(offset, edge.direction), 0.f, edge.length);
    // Negated so that a NaN distance skips the edge as well.
    if (!(SqrLength(away) < range * range)) continue;

    // It may use up its clearance over the horizon, and go no deeper once it has none.
    const float distance = Length(away);
    const float clearance = std::max(distance - probe.radius, 0.f);
    // A clearance of 1 over 2 seconds gives a limit of -0.5. On the edge itself `away` has no
    // direction, so the edge's own normal stands in.
    const HalfPlane plane = HalfPlane::Of(distance > kShortestVector ? away / distance : outward,
                                          -clearance / probe.horizonSeconds);
    if (count < std::ssize(planes)) {
      planes[count++] = plane;
    } else if (HalfPlane& loosest = *std::ranges::min_element(planes, {}, &HalfPlane::least);
               plane.least > loosest.least) {
      loosest = plane;
    }
  }
  return count;
}

}  // namespace drevomil
