/*
 * Tests shape casts, overlaps, closest points and bounds, mostly by setting a quick answer against
 * a slower one. Casts are compared with small steps that ask Overlaps, and overlaps with sampled
 * distances from ClosestPoint, so a fault in either of those shows in more than one test. The
 * random tests use fixed seeds, which makes a reported case number lead back to the same shapes in
 * the same build. Boxes and bounds are checked against values worked out by hand.
 */
#include "engine/physics/Shape.h"

#include <gtest/gtest.h>

#include "engine/math/Random.h"

namespace drevomil {
namespace {

Shape RandomShape(RandomGenerator& random) {
  const Vector3 center{random.Range(-1.f, 1.f), random.Range(-1.f, 1.f), random.Range(-1.f, 1.f)};
  const Quaternion rotation =
      Euler(random.Range(0.f, 360.f), random.Range(0.f, 360.f), random.Range(0.f, 360.f));
  switch (random.Range(0, 3)) {
    case 0:
      return Shape::Sphere(center, random.Range(0.1f, 1.5f));
    case 1:
      // The second argument is half of the segment, from the centre to one end. It may be drawn
      // near zero, which leaves a capsule that is almost a sphere.
      return Shape::Capsule(center, rotation * Vector3(0, random.Range(0.f, 1.5f), 0),
                            random.Range(0.1f, 1.f));
    default:
      return Shape::Box(
          center, {random.Range(0.1f, 1.5f), random.Range(0.1f, 1.5f), random.Range(0.1f, 1.5f)}, rotation);
  }
}

/// The distance from a point to the solid, from its closest point.
float DistanceTo(const Shape& shape, const Vector3& point) {
  // The overlap test relies on a point inside the solid giving less than the probe's radius; a
  // distance to the surface would make a small probe deep inside look apart.
  return Distance(point, shape.ClosestPoint(point));
}

TEST(Shape, CastMeetsTheSolidWhereAMarchingSphereFirstTouchesIt) {
  RandomGenerator random(7);
  constexpr float kStep = 0.002f;
  for (int i = 0; i < 400; ++i) {
    const Shape shape = RandomShape(random);
    // Odd cases cast a bare ray, even ones a sphere with some thickness.
    const float radius = i % 2 ? 0.f : random.Range(0.05f, 0.6f);
    const Vector3 origin = random.OnUnitSphere() * random.Range(0.5f, 4.f);
    const Vector3 aim = shape.center + random.InsideUnitSphere() * 1.5f;
    const Ray ray{origin, Normalized(aim - origin)};
    const std::optional<Shape::Impact> impact = shape.Cast(ray, radius, 8);

    std::optional<float> marched;
    // The march starts at exactly 0, so a march that ends there means the sphere overlapped before
    // it moved. Otherwise it stops at most about one step late, which the tolerance of two steps,
    // 0.004, covers.
    for (float t = 0; t <= 8 && !marched; t += kStep) {
      if (shape.Overlaps(Shape::Sphere(ray.PointAt(t), radius))) marched = t;
    }
    SCOPED_TRACE(testing::Message() << "case " << i);
    ASSERT_EQ(impact.has_value(), marched.has_value());
    if (!impact) continue;
    EXPECT_EQ(impact->startedInside, *marched == 0);
    if (impact->startedInside) {
      EXPECT_EQ(impact->distance, 0);
      // A cast that starts inside has no surface to take a normal from, so it faces straight back
      // along the ray.
      EXPECT_EQ(impact->normal, -ray.direction);
      continue;
    }
    EXPECT_NEAR(impact->distance, *marched, 2 * kStep);
    // The point lies on the surface, where the moved sphere touches it, and the normal faces the sphere.
    const Vector3 center = ray.PointAt(impact->distance);
    EXPECT_NEAR(DistanceTo(shape, impact->point), 0, 1e-3f);
    EXPECT_NEAR(Distance(center, impact->point), radius, 1e-3f);
    EXPECT_NEAR(Length(impact->normal), 1, 1e-4f);
    EXPECT_LT(dot(impact->normal, ray.direction), 1e-4f);
  }
}

TEST(Shape, OverlapsAgreeWithTheDistanceBetweenTheSolids) {
  RandomGenerator random(11);
  for (int i = 0; i < 2000; ++i) {
    const Shape shape = RandomShape(random);
    // A capsule is a sphere dragged along its segment; the closest distance along it decides.
    const Vector3 middle = random.InsideUnitSphere() * 3.f;
    // Even cases have no segment, which makes the probe a plain sphere.
    const Vector3 half = random.OnUnitSphere() * random.Range(0.f, 1.f) * float(i % 2);
    const float radius = random.Range(0.05f, 1.f);
    float nearest = std::numeric_limits<float>::infinity();
    // The factor runs from -1 at k = 0 through 0 at k = 200 to 1 at k = 400, from one end of the
    // segment to the other.
    for (int k = 0; k <= 400; ++k) {
      nearest = std::min(nearest, DistanceTo(shape, middle + half * (k / 200.f - 1)));
    }
    // Samples lie up to 0.005 apart, so the sampled distance can be slightly too long. Near ties
    // are left out because they could be decided either way.
    if (std::abs(nearest - radius) < 0.01f) continue;
    SCOPED_TRACE(testing::Message() << "case " << i);
    const Shape probe = Shape::Capsule(middle, half, radius);
    EXPECT_EQ(shape.Overlaps(probe), nearest < radius);
    EXPECT_EQ(probe.Overlaps(shape), nearest < radius);
  }
}

TEST(Shape, BoxesMeetByTheirFacesAndEdgesAndTouchingCounts) {
  const Shape unit = Shape::Box(kZero, Vector3(0.5f), kNoRotation);
  // With half sizes of 0.5, centres 1 apart just touch and 1.01 apart do not. Against a box turned
  // 45 degrees the reach is 0.5 + 0.707 = 1.207, so 1.2 meets and 1.25 misses.
  struct Case {
    Vector3 center;
    Vector3 degrees;
    bool overlaps;
  };
  // A box turned 45 degrees about y reaches 0.707 along x.
  const Case cases[] = {
      {{1, 0, 0}, {0, 0, 0}, true},          {{1.01f, 0, 0}, {0, 0, 0}, false},
      {{1.2f, 0, 0}, {0, 45, 0}, true},      {{1.25f, 0, 0}, {0, 45, 0}, false},
      {{1.0f, 1.0f, 0}, {0, 0, 0}, true},    {{1.2f, 1.2f, 0}, {0, 45, 45}, false},
      {{0.9f, 0.9f, 0.9f}, {0, 0, 0}, true}, {{0, 0, 0}, {10, 20, 30}, true},
  };
  for (const Case& c : cases) {
    const Shape other = Shape::Box(c.center, Vector3(0.5f), Euler(c.degrees));
    EXPECT_EQ(unit.Overlaps(other), c.overlaps) << c.center.x << " " << c.degrees.y;
    EXPECT_EQ(other.Overlaps(unit), c.overlaps);
  }
}

TEST(Shape, BoundsHoldTheTurnedSolid) {
  // A quarter turn about y swaps the x and z half sizes, from 1 and 0.5 to 0.5 and 1.
  const Shape box = Shape::Box({1, 2, 3}, {1, 0.5f, 0.5f}, Yaw(90));
  EXPECT_NEAR(box.GetBounds().extents.x, 0.5f, 1e-5f);
  EXPECT_NEAR(box.GetBounds().extents.z, 1, 1e-5f);
  // Upward the capsule reaches its half segment plus its radius, 1 + 0.5; sideways only the
  // radius.
  const Shape capsule = Shape::Capsule(kZero, {0, 1, 0}, 0.5f);
  EXPECT_EQ(capsule.GetBounds().extents, Vector3(0.5f, 1.5f, 0.5f));
}

}  // namespace
}  // namespace drevomil
