/// The solid of a collider or a query, and the geometry between solids.
#pragma once

#include <optional>

#include "engine/math/Shapes.h"

namespace drevomil {

/// A box, or all that lies within `radius` of a segment: a capsule, or a sphere when it has no length.
struct Shape {
  static Shape Sphere(const Vector3& center, float radius) { return {center, radius}; }
  static Shape Capsule(const Vector3& center, const Vector3& halfSegment, float radius) {
    return {center, radius, halfSegment};
  }
  static Shape Box(const Vector3& center, const Vector3& halfSize, const Quaternion& rotation) {
    return {center, 0, halfSize, true, rotation};
  }

  Bounds GetBounds() const { return {center, isBox ? BoxReach() : glm::abs(extents) + radius}; }
  /// The point itself when it is inside.
  Vector3 ClosestPoint(const Vector3& point) const;
  /// Touching counts.
  bool Overlaps(const Shape& other) const;

  struct Impact {
    float distance;
    Vector3 point;
    Vector3 normal;
    /// Then the distance is 0, the point is the origin and the normal is against the direction.
    bool startedInside;
  };
  /// Where a sphere that moves along the ray first meets the solid. A radius of 0 casts the bare ray.
  std::optional<Impact> Cast(const Ray& ray, float sphereRadius, float maxDistance) const;

  Vector3 center{0};
  float radius = 0;
  /// Half the size of a box, in its own frame; else from the centre to one end of the segment.
  Vector3 extents{0};
  bool isBox = false;
  /// Only a box has one.
  Quaternion rotation{1, 0, 0, 0};

 private:
  Vector3 BoxReach() const;
  /// `Cast` from a start outside the solid, however far.
  std::optional<Impact> CastNear(const Ray& ray, float sphereRadius) const;
};

}  // namespace drevomil
