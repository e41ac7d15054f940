/// The geometry of optimal reciprocal collision avoidance (van den Berg, Guy, Lin and Manocha, "Reciprocal
/// n-body collision avoidance", 2011): each neighbour and wall allows an agent half a plane of velocities,
/// and the agent takes the allowed one nearest to its wish.
#pragma once

#include <span>

#include "engine/math/Math.h"

namespace drevomil {

/// The vector turned a quarter anticlockwise.
inline Vector2 Perpendicular(Vector2 v) { return {-v.y, v.x}; }

/// The velocities with `dot(normal, velocity) >= least`. Without constructors, so that arrays of it are free.
struct HalfPlane {
  static HalfPlane Of(Vector2 unitNormal, float least) { return {unitNormal.x, unitNormal.y, least}; }

  Vector2 Normal() const { return {normalX, normalY}; }
  /// How far outside the velocity lies; negative inside.
  float Shortfall(Vector2 velocity) const { return least - dot(Normal(), velocity); }

  float normalX, normalY, least;
};

inline constexpr int kMostHalfPlanes = 24;

/// The allowed velocity nearest to `preferred`. When none is allowed, the one whose worst shortfall is
/// least; the first `firmCount` planes hold even then, and must allow standing still.
Vector2 ChooseVelocity(std::span<const HalfPlane> planes, int firmCount, Vector2 preferred, float maxSpeed);

}  // namespace drevomil
