/// Where one can walk: the ground, less the cover on it and a margin around that. It is read from the
/// colliders as they stand, so it follows a map that moves. "Settings/Navigation" names the layers.
#pragma once

#include <optional>
#include <span>

#include "engine/math/Math.h"

namespace drevomil::NavMesh {

/// The nearest walkable point, if there is one within the distance.
std::optional<Vector3> SamplePosition(const Vector3& position, float maxDistance);

/// Whether cover or the end of the ground stops a straight walk from the walkable point nearest to `from`.
bool IsBlocked(const Vector3& from, const Vector3& to);

/// Writes the corners of a short way between the walkable points nearest to the two, both ends included,
/// and returns how many it wrote: none when there is no way, and the first ones when not all fit.
int CalculatePath(const Vector3& from, const Vector3& to, std::span<Vector3> corners);

}  // namespace drevomil::NavMesh
