/// The edges of a crowd's obstacles, and the velocities that they leave an agent.
#pragma once

#include <span>
#include <vector>

#include "engine/crowd/Avoidance.h"

namespace drevomil {

/// An upright rectangle on the ground, empty at first.
struct GroundBox {
  void Include(Vector2 centre, float radius) {
    low = glm::min(low, centre - radius);
    high = glm::max(high, centre + radius);
  }
  bool Overlaps(const GroundBox& other) const {
    return (low.x <= other.high.x) & (other.low.x <= high.x) & (low.y <= other.high.y) &
           (other.low.y <= high.y);
  }

  Vector2 low{INFINITY};
  Vector2 high{-INFINITY};
};

/// An agent, as the walls see it.
struct WallProbe {
  /// How far from its centre a wall matters.
  float Range() const { return radius + maxSpeed * horizonSeconds; }

  Vector2 centre;
  float radius = 0;
  float maxSpeed = 0;
  float horizonSeconds = 0;
};

/// One solid polygon.
class Walls {
 public:
  explicit Walls(std::span<const Vector2> outline);

  const GroundBox& Box() const { return box_; }
  /// Adds to the `count` planes held one for each wall in range that faces the probe, and gives the new
  /// count. Once `planes` is full, the tightest are kept. All of them allow standing still.
  int Constrain(const WallProbe& probe, std::span<HalfPlane> planes, int count) const;

 private:
  /// The solid side is on its left.
  struct Edge {
    Vector2 start;
    Vector2 direction;
    float length = 0;
  };

  std::vector<Edge> edges_;
  GroundBox box_;
};

}  // namespace drevomil
