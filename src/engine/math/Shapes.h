/// Plain geometric values.
#pragma once

#include "engine/math/Math.h"

namespace drevomil {

struct Ray {
  Vector3 origin;
  Vector3 direction;  ///< Of length 1.

  // The distance is in world units only while the direction has length 1, which nothing here
  // enforces.
  Vector3 PointAt(float distance) const { return origin + direction * distance; }
};

/// An upright rectangle.
struct Rect {
  Vector2 min;
  Vector2 max;

  Vector2 Size() const { return max - min; }
  Vector2 Center() const { return (min + max) * 0.5f; }
  // The low edges are inside and the high ones outside, so rectangles that share an edge never
  // both claim a point on it. One without area contains nothing.
  bool Contains(Vector2 p) const { return p.x >= min.x && p.x < max.x && p.y >= min.y && p.y < max.y; }
  bool operator==(const Rect&) const = default;
};

/// A box along the world's axes.
struct Bounds {
  Vector3 center;
  Vector3 extents;  ///< Half the size.

  static Bounds Between(const Vector3& min, const Vector3& max) {
    return {(min + max) * 0.5f, (max - min) * 0.5f};
  }
  Vector3 Min() const { return center - extents; }
  Vector3 Max() const { return center + extents; }
  Vector3 Size() const { return extents * 2.f; }
  Vector3 ClosestPoint(const Vector3& p) const { return glm::clamp(p, Min(), Max()); }
  // Clamping leaves a point unchanged only when it is inside, so the faces count as inside.
  bool Contains(const Vector3& p) const { return ClosestPoint(p) == p; }
  // Works on corners, then goes back to center and extents. A zeroed box is a point at the origin,
  // not an empty box, so start from a real one.
  void Encapsulate(const Bounds& other) {
    *this = Between(glm::min(Min(), other.Min()), glm::max(Max(), other.Max()));
  }
};

}  // namespace drevomil
