/// Points and measures of boxes along the axes: corners, edge midpoints and face centres, in a box's own
/// space or through a transform. BoundsPoints.h adds those of an object's parts and of the screen.
#pragma once

#include <glm/mat4x4.hpp>
#include <span>
#include <vector>

#include "engine/math/Math.h"
#include "engine/math/Shapes.h"
#include "engine/scene/LayerTable.h"
#include "engine/scene/SceneObject.h"

namespace drevomil {

/// Column-major: `matrix[k]` is the image of the k-th axis.
using Matrix4x4 = glm::mat4;

/// The axis that a flat outline leaves out.
enum class Axis { X, Y, Z };

namespace BoundsExtensions {

// Slots of the point lists. L and R are -x and +x, B and T -y and +y; the last letter of a corner is F for
// -z or B for +z. A slot named A_B holds the midpoint of slots A and B.
inline constexpr int LBF = 0, LBB = 1, LTF = 2, LTB = 3, RBF = 4, RBB = 5, RTF = 6, RTB = 7;
inline constexpr int LTF_RTF = 8, LBF_RBF = 9, RTB_LTB = 10, RBB_LBB = 11, LTF_LBF = 12, RTB_RBB = 13,
                     LTB_LBB = 14, RTF_RBF = 15, RBF_RBB = 16, RTF_RTB = 17, LBF_LBB = 18, LTF_LTB = 19;
inline constexpr int LT = 0, LB = 1, RT = 2, RB = 3, LT_RT = 4, RT_RB = 5, RB_LB = 6, LB_LT = 7;
inline constexpr int TOP = 0, BOT = 1, LFT = 2, RHT = 3, FWD = 4, BCK = 5;

inline constexpr int kCornerCount = 8;
inline constexpr int kCornerAndMidPointCount = 20;
inline constexpr int kFaceCount = 6;
inline constexpr int kOutlineCount = 8;

/// A box that stands for none: of the largest finite size, round the origin.
Bounds GetInvalidBoundsInstance();
Vector3 GetInvalidBoundsSize();
bool IsValid(const Bounds& bounds);

// These fill `points`, resized to the count that they write when it has another length. With a
// transform, the box is in that object's space and the points in the world's.
void GetCornerPositions(const Bounds& bounds, const SceneObject& transform, std::vector<Vector3>& points);
void GetCornerPositions(const Bounds& bounds, std::vector<Vector3>& points);
/// A renderer's box is in the world already.
inline void GetCornerPositionsFromRendererBounds(const Bounds& bounds, std::vector<Vector3>& points) {
  GetCornerPositions(bounds, points);
}
void GetFacePositions(const Bounds& bounds, const SceneObject& transform, std::vector<Vector3>& points);
/// The corners, then the midpoints of the twelve edges.
void GetCornerAndMidPointPositions(const Bounds& bounds, const SceneObject& transform,
                                   std::vector<Vector3>& points);
/// The corners of the box's rectangle across the two other axes, with the flattened one at 0, then the
/// midpoints of its sides.
void GetCornerAndMidPointPositions2D(const Bounds& bounds, const SceneObject& transform,
                                     std::vector<Vector3>& points, Axis flattenAxis);

/// An octagon on the transform's local ground (y = 0) that an obstacle of this box stands on, clockwise from
/// the (-x, -z) corner seen from above. Corners are the box's own coordinates times 0.6, and side points
/// times 0.8 with 0 across, so the outline shrinks toward the local origin rather than the box's centre.
/// Writes the first eight points, and allocates nothing; throws `std::invalid_argument` for fewer.
void GetCornerAndMidPointPositionsXZ(const Bounds& bounds, const SceneObject& transform,
                                     std::span<Vector3> points);

/// The box round the transformed one. The centre goes through the matrix as a point.
Bounds Transform(const Bounds& bounds, const Matrix4x4& matrix);

inline float Volume(const Bounds& bounds) {
  const Vector3 size = bounds.Size();
  return size.x * size.y * size.z;
}
Bounds ExpandToContain(Bounds bounds, const Bounds& other);
bool ContainsBounds(const Bounds& bounds, const Bounds& other);
/// Whether the point is at least as near `bounds` as `other`. Equally near both, the nearer centre decides.
bool CloserToPoint(const Bounds& bounds, const Vector3& point, const Bounds& other);

}  // namespace BoundsExtensions
}  // namespace drevomil
