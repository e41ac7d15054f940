/*
 * Computes corner, edge, face and outline points of axis-aligned boxes, and transforms, joins and
 * compares such boxes. The point functions work out positions in the box's own space, send them
 * through the object's transform where one is given, and write them to fixed slots. Those slots
 * are a contract with the constants in the header: the loop order in Corners and the row order of
 * kEdges must change together with them.
 */
#include "core/geometry/BoundsExtensions.h"

#include <array>
#include <limits>
#include <stdexcept>

namespace drevomil::BoundsExtensions {
namespace {

constexpr float kLargest = std::numeric_limits<float>::max();
/// How far toward the local origin an obstacle's outline is drawn in.
constexpr float kOutlineCornerScale = 0.6f;
// Larger than the corner scale, so that the sides bulge out. For a box round the origin with
// half-width 5, corners lie at 3 and side points at 4; equal scales would leave a square.
constexpr float kOutlineSideScale = 0.8f;

/// The two corner slots of each edge, in the order of the midpoint slots.
constexpr std::array<std::array<int, 2>, 12> kEdges = {{
    {LTF, RTF},
    {LBF, RBF},
    {RTB, LTB},
    {RBB, LBB},
    {LTF, LBF},
    {RTB, RBB},
    {LTB, LBB},
    {RTF, RBF},
    {RBF, RBB},
    {RTF, RTB},
    {LBF, LBB},
    {LTF, LTB},
}};

// With 0 for min and 1 for max, a corner lands in slot 4x + 2y + z: max x, max y and min z give 6,
// which is RTF. Reordering the loops would break every named corner slot.
std::array<Vector3, kCornerCount> Corners(const Bounds& bounds) {
  const Vector3 min = bounds.Min();
  const Vector3 max = bounds.Max();
  std::array<Vector3, kCornerCount> corners;
  int slot = 0;
  for (const float x : {min.x, max.x}) {
    for (const float y : {min.y, max.y}) {
      for (const float z : {min.z, max.z}) corners[slot++] = {x, y, z};
    }
  }
  return corners;
}

// A list that already has the right length is left alone, so a caller that reuses one pays for no
// refill.
void Fit(std::vector<Vector3>& points, std::size_t count) {
  if (points.size() != count) points.assign(count, Vector3(0));
}

Vector3 Midpoint(const Vector3& a, const Vector3& b) { return (a + b) * 0.5f; }

}  // namespace

// Halving the largest float is exact, so doubling these extents gives back the very size that
// IsValid compares with.
Bounds GetInvalidBoundsInstance() { return {Vector3(0), GetInvalidBoundsSize() * 0.5f}; }

Vector3 GetInvalidBoundsSize() { return Vector3(kLargest); }

bool IsValid(const Bounds& bounds) { return bounds.Size() != GetInvalidBoundsSize(); }

void GetCornerPositions(const Bounds& bounds, const SceneObject& transform, std::vector<Vector3>& points) {
  Fit(points, kCornerCount);
  const auto corners = Corners(bounds);
  for (int i = 0; i < kCornerCount; ++i) points[i] = transform.TransformPoint(corners[i]);
}

void GetCornerPositions(const Bounds& bounds, std::vector<Vector3>& points) {
  const auto corners = Corners(bounds);
  points.assign(corners.begin(), corners.end());
}

void GetFacePositions(const Bounds& bounds, const SceneObject& transform, std::vector<Vector3>& points) {
  Fit(points, kFaceCount);
  const Vector3& c = bounds.center;
  const Vector3& e = bounds.extents;
  points[TOP] = transform.TransformPoint(c + Vector3(0, e.y, 0));
  points[BOT] = transform.TransformPoint(c - Vector3(0, e.y, 0));
  points[LFT] = transform.TransformPoint(c - Vector3(e.x, 0, 0));
  points[RHT] = transform.TransformPoint(c + Vector3(e.x, 0, 0));
  // FWD is the +z face, while the F in a corner's name means -z.
  points[FWD] = transform.TransformPoint(c + Vector3(0, 0, e.z));
  points[BCK] = transform.TransformPoint(c - Vector3(0, 0, e.z));
}

void GetCornerAndMidPointPositions(const Bounds& bounds, const SceneObject& transform,
                                   std::vector<Vector3>& points) {
  Fit(points, kCornerAndMidPointCount);
  const auto corners = Corners(bounds);
  for (int i = 0; i < kCornerCount; ++i) points[i] = transform.TransformPoint(corners[i]);
  for (std::size_t edge = 0; edge < kEdges.size(); ++edge) {
    // An affine transform keeps midpoints, so the world corners written just above are averaged
    // instead of transforming twelve more points. Edge 0 fills slot 8, LTF_RTF.
    points[kCornerCount + edge] = Midpoint(points[kEdges[edge][0]], points[kEdges[edge][1]]);
  }
}

void GetCornerAndMidPointPositions2D(const Bounds& bounds, const SceneObject& transform,
                                     std::vector<Vector3>& points, Axis flattenAxis) {
  Fit(points, kOutlineCount);
  const Vector3 min = bounds.Min();
  const Vector3 max = bounds.Max();
  std::array<Vector3, 4> corners;
  // Each case lists its corners in the order LT, LB, RT, RB. Left to right is x when Z is
  // flattened and z otherwise; bottom to top is y, except that flattening Y puts x there.
  switch (flattenAxis) {
    case Axis::Z:
      corners = {{{min.x, max.y, 0}, {min.x, min.y, 0}, {max.x, max.y, 0}, {max.x, min.y, 0}}};
      break;
    case Axis::Y:
      corners = {{{max.x, 0, min.z}, {min.x, 0, min.z}, {max.x, 0, max.z}, {min.x, 0, max.z}}};
      break;
    case Axis::X:
      corners = {{{0, max.y, min.z}, {0, min.y, min.z}, {0, max.y, max.z}, {0, min.y, max.z}}};
      break;
  }
  for (int i = 0; i < 4; ++i) points[i] = transform.TransformPoint(corners[i]);
  points[LT_RT] = Midpoint(points[LT], points[RT]);
  points[RT_RB] = Midpoint(points[RT], points[RB]);
  points[RB_LB] = Midpoint(points[RB], points[LB]);
  points[LB_LT] = Midpoint(points[LB], points[LT]);
}

void GetCornerAndMidPointPositionsXZ(const Bounds& bounds, const SceneObject& transform,
                                     std::span<Vector3> points) {
  // A span cannot be resized as the vectors are, so its length is checked before anything is
  // written.
  if (points.size() < kOutlineCount) throw std::invalid_argument("an outline needs eight points");
  const float left = bounds.center.x - bounds.extents.x;
  const float right = bounds.center.x + bounds.extents.x;
  const float front = bounds.center.z - bounds.extents.z;
  const float back = bounds.center.z + bounds.extents.z;
  const float c = kOutlineCornerScale;
  const float s = kOutlineSideScale;
  // These go round the outline, corner and side by turns, so the slot names LT to LB_LT do not
  // apply here.
  const std::array<Vector3, kOutlineCount> local = {{
      {left * c, 0, front * c},
      {left * s, 0, 0},
      {left * c, 0, back * c},
      {0, 0, back * s},
      {right * c, 0, back * c},
      {right * s, 0, 0},
      {right * c, 0, front * c},
      {0, 0, front * s},
  }};
  for (int i = 0; i < kOutlineCount; ++i) points[i] = transform.TransformPoint(local[i]);
}

Bounds Transform(const Bounds& bounds, const Matrix4x4& matrix) {
  const Vector4 center = matrix * Vector4(bounds.center, 1);
  const Vector3& e = bounds.extents;
  // Each column is the image of one axis. Its absolute values, scaled by that extent, add up to
  // the half-size of the enclosing box, even under rotation or mirroring. A quarter turn about z
  // takes extents (2, 1, 3) to (1, 2, 3), and an eighth turn about y takes (1, 1, 1) to about
  // (1.41, 1, 1.41).
  const Vector3 reach = glm::abs(Vector3(matrix[0]) * e.x) + glm::abs(Vector3(matrix[1]) * e.y) +
                        glm::abs(Vector3(matrix[2]) * e.z);
  return {Vector3(center) / center.w, reach};
}

Bounds ExpandToContain(Bounds bounds, const Bounds& other) {
  bounds.Encapsulate(other);
  return bounds;
}

bool ContainsBounds(const Bounds& bounds, const Bounds& other) {
  // Both boxes lie along the axes, so two opposite corners settle it for the other six.
  return bounds.Contains(other.Min()) && bounds.Contains(other.Max());
}

bool CloserToPoint(const Bounds& bounds, const Vector3& point, const Bounds& other) {
  const float toBounds = Distance(point, bounds.ClosestPoint(point));
  const float toOther = Distance(point, other.ClosestPoint(point));
  if (toBounds != toOther) return toBounds < toOther;
  // A full tie gives true whichever box comes first, so this is no strict ordering to sort by.
  return Distance(point, bounds.center) <= Distance(point, other.center);
}

}  // namespace drevomil::BoundsExtensions
