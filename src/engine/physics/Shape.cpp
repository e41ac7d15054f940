/*
 * Finds closest points, overlaps and sphere casts for two kinds of solid: a turned box, and a
 * segment with a radius, which covers spheres and capsules. A cast grows the solid by the moving
 * sphere's radius and follows the sphere's centre as a ray; for a box this happens in the box's
 * own frame, where its faces lie along the axes. The rounded ray tests need a start outside and a
 * direction of length 1. `Cast` therefore settles a start inside first, and brings a far start
 * closer, before it calls `CastNear`.
 */
#include "engine/physics/Shape.h"

#include <array>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat3x3.hpp>

namespace drevomil {
namespace {

// Compared with squared lengths as well as with plain components; as a squared length it stands
// for a thousandth of a unit.
constexpr float kParallel = 1e-6f;

struct Segment {
  Vector3 a;
  Vector3 b;
};

// For a round shape `extents` is half of the core segment, as a vector; when it is zero, both ends
// fall together and the shape is a sphere.
Segment SegmentOf(const Shape& shape) { return {shape.center - shape.extents, shape.center + shape.extents}; }

Vector3 ClosestOnSegment(const Segment& segment, const Vector3& point) {
  const Vector3 along = segment.b - segment.a;
  const float lengthSquared = dot(along, along);
  // A segment this short counts as a point, which avoids dividing by almost nothing.
  if (lengthSquared < kParallel) return segment.a;
  return segment.a + along * Clamp01(dot(point - segment.a, along) / lengthSquared);
}

/// The squared distance between the nearest points of two segments.
float SegmentDistanceSquared(const Segment& first, const Segment& second) {
  const Vector3 d1 = first.b - first.a;
  const Vector3 d2 = second.b - second.a;
  const Vector3 r = first.a - second.a;
  const float a = dot(d1, d1);
  const float e = dot(d2, d2);
  const float f = dot(d2, r);
  float s = 0;
  float t = 0;
  if (a < kParallel && e < kParallel) return dot(r, r);
  if (a < kParallel) {
    t = Clamp01(f / e);
  } else {
    const float c = dot(d1, r);
    if (e < kParallel) {
      s = Clamp01(-c / a);
    } else {
      const float b = dot(d1, d2);
      const float denominator = a * e - b * b;
      // Parallel segments have no single best `s`, so it starts at 0 and the steps below correct
      // it if need be.
      s = denominator > kParallel ? Clamp01((b * f - c * e) / denominator) : 0;
      t = (b * s + f) / e;
      // Once `t` is held at an end of the second segment, the old `s` no longer fits and is worked
      // out again for that end.
      if (t < 0) {
        t = 0;
        s = Clamp01(-c / a);
      } else if (t > 1) {
        t = 1;
        s = Clamp01((b - c) / a);
      }
    }
  }
  const Vector3 between = (first.a + d1 * s) - (second.a + d2 * t);
  return dot(between, between);
}

/// The first time, not below 0, at which a ray from outside enters a sphere.
std::optional<float> RaySphere(const Vector3& origin, const Vector3& direction, const Vector3& center,
                               float radius) {
  const Vector3 offset = origin - center;
  const float b = dot(offset, direction);
  const float c = dot(offset, offset) - radius * radius;
  const float discriminant = b * b - c;
  if (discriminant < 0) return std::nullopt;
  // The smaller root is the way in. From 5 away, straight at a sphere of radius 1, `b` is -5 and
  // `c` is 24, so `t` is 5 - 1 = 4.
  const float t = -b - std::sqrt(discriminant);
  // The sphere lies behind the ray, or the ray starts within it.
  if (t < 0) return std::nullopt;
  return t;
}

/// The same for a capsule: its tube and its two end spheres, from outside of all three.
std::optional<float> RayCapsule(const Vector3& origin, const Vector3& direction, const Segment& segment,
                                float radius) {
  std::optional<float> best = RaySphere(origin, direction, segment.a, radius);
  const auto keep = [&](std::optional<float> t) {
    if (t && (!best || *t < *best)) best = t;
  };
  keep(RaySphere(origin, direction, segment.b, radius));
  const Vector3 axis = segment.b - segment.a;
  const float axisSquared = dot(axis, axis);
  // Without a length there is no tube, and the end spheres have already given the answer.
  if (axisSquared < kParallel) return best;
  const Vector3 offset = origin - segment.a;
  const float axisDirection = dot(axis, direction);
  const float axisOffset = dot(axis, offset);
  const float a = axisSquared - axisDirection * axisDirection;
  // A ray along the axis can enter only through an end sphere, and the division by `a` below would
  // fail.
  if (a < kParallel) return best;
  const float b = axisSquared * dot(direction, offset) - axisOffset * axisDirection;
  const float c = axisSquared * dot(offset, offset) - axisOffset * axisOffset - radius * radius * axisSquared;
  const float discriminant = b * b - a * c;
  if (discriminant < 0) return best;
  const float t = (-b - std::sqrt(discriminant)) / a;
  // This is the place along the axis times the axis's length, so the tube runs from 0 to
  // `axisSquared`. A hit past either end is on the endless cylinder only and is left to the
  // spheres.
  const float along = axisOffset + t * axisDirection;
  if (t >= 0 && along > 0 && along < axisSquared) keep(t);
  return best;
}

struct SlabHit {
  float t;
  int axis;
};

/// Where a ray from outside enters a box about the origin; `axis` is the face that it crosses.
std::optional<SlabHit> RayBox(const Vector3& origin, const Vector3& direction, const Vector3& halfSize) {
  float enter = 0;
  float leave = std::numeric_limits<float>::infinity();
  // Stays -1 when the ray starts within all three slabs, so callers have to check it before using
  // it as an index.
  int axis = -1;
  for (int i = 0; i < 3; ++i) {
    if (std::abs(direction[i]) < kParallel) {
      if (std::abs(origin[i]) > halfSize[i]) return std::nullopt;
      continue;
    }
    float near = (-halfSize[i] - origin[i]) / direction[i];
    float far = (halfSize[i] - origin[i]) / direction[i];
    if (near > far) std::swap(near, far);
    if (near > enter) {
      enter = near;
      axis = i;
    }
    leave = std::min(leave, far);
    // The ray has left one slab before it entered another, so it misses the box.
    if (enter > leave) return std::nullopt;
  }
  return SlabHit{enter, axis};
}

/// A ray from outside against a box about the origin grown by `radius` in every direction.
std::optional<float> RayRoundedBox(const Vector3& origin, const Vector3& direction, const Vector3& halfSize,
                                   float radius) {
  const std::optional<SlabHit> outer = RayBox(origin, direction, halfSize + radius);
  if (!outer || radius <= 0) return outer ? std::optional(outer->t) : std::nullopt;
  // Where the grown box's flat part is met, that is the answer; its corners need the edges' tubes.
  const Vector3 entry = origin + direction * outer->t;
  // Counts the axes on which the entry point lies outside the core box. With a half size of 1 and
  // a radius of 0.5, (1.5, 0.2, 0) has one and is on a flat part; (1.5, 1.4, 0) has two and is at
  // an edge, where the square box sticks out past the rounded one.
  int beyond = 0;
  for (int i = 0; i < 3; ++i) beyond += std::abs(entry[i]) > halfSize[i];
  if (beyond <= 1) return outer->t;

  std::optional<float> best;
  const auto keep = [&](std::optional<float> t) {
    if (t && (!best || *t < *best)) best = t;
  };
  // The rounded box is the union of three boxes, each grown along one axis, and a capsule around
  // each of the twelve edges, whose end spheres round off the corners. A ray that enters near an
  // edge may still meet any of them first, so the earliest hit is kept.
  for (int i = 0; i < 3; ++i) {
    Vector3 slab = halfSize;
    slab[i] += radius;
    if (const auto hit = RayBox(origin, direction, slab)) keep(hit->t);
  }
  for (int axis = 0; axis < 3; ++axis) {
    const int u = (axis + 1) % 3;
    const int v = (axis + 2) % 3;
    for (const float su : {-1.f, 1.f}) {
      for (const float sv : {-1.f, 1.f}) {
        Vector3 a{0};
        a[u] = su * halfSize[u];
        a[v] = sv * halfSize[v];
        Vector3 b = a;
        a[axis] = -halfSize[axis];
        b[axis] = halfSize[axis];
        keep(RayCapsule(origin, direction, {a, b}, radius));
      }
    }
  }
  return best;
}

glm::mat3 Axes(const Quaternion& rotation) { return glm::mat3_cast(rotation); }

/// Whether two boxes meet, by their separating axes.
bool BoxesOverlap(const Shape& first, const Shape& second) {
  // The columns of these matrices are the boxes' own axes in world space.
  const glm::mat3 a = Axes(first.rotation);
  const glm::mat3 b = Axes(second.rotation);
  const Vector3 offset = second.center - first.center;
  std::array<Vector3, 15> axes;
  int count = 0;
  for (int i = 0; i < 3; ++i) axes[count++] = a[i];
  for (int i = 0; i < 3; ++i) axes[count++] = b[i];
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 3; ++j) {
      const Vector3 axis = cross(a[i], b[j]);
      // Nearly parallel edges give a cross product close to zero, which separates nothing; the
      // face axes cover that case.
      if (dot(axis, axis) > kParallel) axes[count++] = axis;
    }
  }
  // Half the length of a box's shadow on the axis. The axes are not of length 1, but the gap, both
  // reaches and the slack all scale alike, so the comparison holds.
  const auto reach = [](const glm::mat3& frame, const Vector3& halfSize, const Vector3& axis) {
    return std::abs(dot(frame[0], axis)) * halfSize.x + std::abs(dot(frame[1], axis)) * halfSize.y +
           std::abs(dot(frame[2], axis)) * halfSize.z;
  };
  for (int i = 0; i < count; ++i) {
    const Vector3& axis = axes[i];
    const float gap = std::abs(dot(offset, axis));
    // A little slack, so that boxes that touch are not told apart by rounding.
    const float slack = 1e-5f * Length(axis);
    // One axis with a gap is enough to prove the boxes apart.
    if (gap > reach(a, first.extents, axis) + reach(b, second.extents, axis) + slack) return false;
  }
  return true;
}

/// The part of a ray within a box's frame.
struct LocalRay {
  Vector3 origin;
  Vector3 direction;
};

// Turning and shifting keep lengths, so a distance found along the local ray holds for the world
// ray too.
LocalRay ToBoxFrame(const Shape& box, const Ray& ray) {
  const Quaternion inverse = Inverse(box.rotation);
  return {inverse * (ray.origin - box.center), inverse * ray.direction};
}

}  // namespace

// Half the size of the upright box around the turned one. After a quarter turn about y, extents of
// (1, 2, 3) reach (3, 2, 1).
Vector3 Shape::BoxReach() const {
  const glm::mat3 axes = Axes(rotation);
  return glm::abs(axes[0]) * extents.x + glm::abs(axes[1]) * extents.y + glm::abs(axes[2]) * extents.z;
}

Vector3 Shape::ClosestPoint(const Vector3& point) const {
  if (isBox) {
    const Vector3 local = Inverse(rotation) * (point - center);
    const Vector3 clamped = glm::clamp(local, -extents, extents);
    // Turning there and back would move a point inside by a rounding error.
    return clamped == local ? point : center + rotation * clamped;
  }
  const Vector3 core = ClosestOnSegment(SegmentOf(*this), point);
  const Vector3 out = point - core;
  const float distance = Length(out);
  // Testing the radius first also keeps a point on the core itself from being divided by a
  // distance of 0.
  return distance <= radius ? point : core + out * (radius / distance);
}

bool Shape::Overlaps(const Shape& other) const {
  if (isBox && other.isBox) return BoxesOverlap(*this, other);
  if (!isBox && !other.isBox) {
    const float reach = radius + other.radius;
    return SegmentDistanceSquared(SegmentOf(*this), SegmentOf(other)) <= reach * reach;
  }
  const Shape& box = isBox ? *this : other;
  const Shape& round = isBox ? other : *this;
  const Segment segment = SegmentOf(round);
  const Vector3 start = segment.a;
  const Vector3 startClosest = box.ClosestPoint(start);
  // Has to come before the ray test, which expects a start outside. For a sphere it is the whole
  // answer.
  if (SqrLength(start - startClosest) <= round.radius * round.radius) return true;
  const float length = Distance(segment.a, segment.b);
  if (length < kParallel) return false;
  const LocalRay local = ToBoxFrame(box, {start, (segment.b - segment.a) / length});
  // The core segment is followed as a ray against the box grown by the round shape's radius; a hit
  // within the segment's length is an overlap.
  const std::optional<float> t = RayRoundedBox(local.origin, local.direction, box.extents, round.radius);
  return t && *t <= length;
}

std::optional<Shape::Impact> Shape::Cast(const Ray& ray, float sphereRadius, float maxDistance) const {
  // From afar, the ray starts again just short of the solid, which keeps the arithmetic near in scale.
  const float skipped = dot(center - ray.origin, ray.direction) - Length(GetBounds().extents) - sphereRadius;
  if (skipped > maxDistance) return std::nullopt;
  if (skipped > 0) {
    std::optional<Impact> impact = CastNear({ray.PointAt(skipped), ray.direction}, sphereRadius);
    if (!impact || impact->distance + skipped > maxDistance) return std::nullopt;
    // The hit was measured from the moved start, so the skipped way is added back.
    impact->distance += skipped;
    return impact;
  }
  // Touching at the start counts as inside, as `Overlaps` includes equality.
  if (Overlaps(Sphere(ray.origin, sphereRadius))) return Impact{0, ray.origin, -ray.direction, true};
  std::optional<Impact> impact = CastNear(ray, sphereRadius);
  if (impact && impact->distance > maxDistance) return std::nullopt;
  return impact;
}

std::optional<Shape::Impact> Shape::CastNear(const Ray& ray, float sphereRadius) const {
  if (isBox) {
    const LocalRay local = ToBoxFrame(*this, ray);
    const std::optional<float> t = RayRoundedBox(local.origin, local.direction, extents, sphereRadius);
    if (!t) return std::nullopt;
    // The sphere's centre at contact. The nearest point of the core box is the contact point, and
    // the line from there to the centre gives the normal.
    const Vector3 centerAtHit = local.origin + local.direction * *t;
    const Vector3 surface = glm::clamp(centerAtHit, -extents, extents);
    Vector3 normal = Normalized(centerAtHit - surface);
    if (normal == kZero) {
      // A bare ray on a face: the face's own direction.
      const auto face = RayBox(local.origin, local.direction, extents);
      // The normal faces against the ray: travelling towards +x, it points to -x.
      if (face && face->axis >= 0) normal[face->axis] = local.direction[face->axis] < 0 ? 1.f : -1.f;
    }
    return Impact{*t, center + rotation * surface, rotation * normal, false};
  }
  const Segment segment = SegmentOf(*this);
  // A sphere against a capsule is a bare ray against a capsule whose radius is the sum of the two.
  const std::optional<float> t = RayCapsule(ray.origin, ray.direction, segment, radius + sphereRadius);
  if (!t) return std::nullopt;
  const Vector3 centerAtHit = ray.PointAt(*t);
  const Vector3 normal = Normalized(centerAtHit - ClosestOnSegment(segment, centerAtHit));
  // From the sphere's centre, the surface lies one sphere radius back along the normal.
  return Impact{*t, centerAtHit - normal * sphereRadius, normal, false};
}

}  // namespace drevomil
