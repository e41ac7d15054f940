/*
 * Checks helpers that turn a box, given as centre and half extents, into outline points, corners,
 * edge midpoints and face centres, and that transform and compare boxes. The point functions fill
 * a container passed in by the caller, and those that take an object also carry the points from
 * its local space into the world. Order matters as much as position, since callers pick points by
 * slot.
 */
#include "core/geometry/BoundsExtensions.h"
// Compiled here too, though its parts need colliders and renderers to be tried.
#include "core/geometry/BoundsPoints.h"

#include <gmock/gmock.h>

#include <glm/gtc/matrix_transform.hpp>

#include "support/core/CoreTest.h"

namespace drevomil {
namespace {

using namespace BoundsExtensions;
using testing::ElementsAre;

class BoundsExtensionsTest : public CoreTest {
 protected:
  Ref<SceneObject> Place(const Vector3& position, float yaw = 0, float scale = 1) {
    const Ref<SceneObject> object = SceneObject::Create("Frame");
    object->SetPositionAndRotation(position, Euler(0, yaw, 0));
    object->SetLocalScale(Vector3(scale));
    return object;
  }

  static std::vector<Vector3> Rounded(std::vector<Vector3> points) {
    // Turning leaves small float errors, so points are rounded to thousandths before they are
    // compared exactly.
    for (Vector3& point : points) point = glm::round(point * 1000.f) / 1000.f;
    return points;
  }
};

TEST_F(BoundsExtensionsTest, AnObstacleOutlineScalesTheBoxCoordinatesThemselves) {
  const Ref<SceneObject> origin = Place(Vector3(0));
  std::array<Vector3, 8> outline;
  // Corners are scaled by 0.6 and side points by 0.8: with half extents 10 and 20, the corner
  // (-10, -20) becomes (-6, -12) and the side at -10 becomes -8. The walk starts at the lowest x
  // and z, and height is 0 throughout.
  GetCornerAndMidPointPositionsXZ({Vector3(0), {10, 5, 20}}, *origin, outline);
  EXPECT_THAT(outline,
              ElementsAre(Vector3(-6, 0, -12), Vector3(-8, 0, 0), Vector3(-6, 0, 12), Vector3(0, 0, 16),
                          Vector3(6, 0, 12), Vector3(8, 0, 0), Vector3(6, 0, -12), Vector3(0, 0, -16)));

  GetCornerAndMidPointPositionsXZ({{2, 0, 0}, {10, 5, 20}}, *origin, outline);
  // The box now spans -8 to 12 in x. The factor 0.8 applies to those coordinates and not to the
  // distance from the centre, giving -6.4 and 9.6.
  EXPECT_FLOAT_EQ(outline[1].x, -6.4f);
  EXPECT_FLOAT_EQ(outline[5].x, 9.6f);
  EXPECT_EQ(outline[3], Vector3(0, 0, 16)) << "side points keep 0 across, not the centre";

  // Placed, turned a quarter to the right and doubled: local +x becomes world -z.
  const Ref<SceneObject> placed = Place({100, 3, 0}, 90, 2);
  GetCornerAndMidPointPositionsXZ({Vector3(0), {10, 5, 20}}, *placed, outline);
  const std::vector<Vector3> world = Rounded({outline.begin(), outline.end()});
  // Slot 5 is (8, 0, 0) locally. Doubling makes it 16, the turn points it along -z, and the
  // position is added last.
  EXPECT_EQ(world[5], Vector3(100, 3, -16));
  EXPECT_EQ(world[3], Vector3(132, 3, 0));

  // The outline needs eight slots, and a fixed array of seven cannot grow, so the call throws.
  std::array<Vector3, 7> tooFew;
  EXPECT_THROW(GetCornerAndMidPointPositionsXZ({Vector3(0), Vector3(1)}, *origin, tooFew),
               std::invalid_argument);
}

TEST_F(BoundsExtensionsTest, CornersMidpointsAndFacesComeInTheirNamedSlots) {
  const Bounds box{{1, 2, 3}, {1, 2, 3}};  // From (0, 0, 0) to (2, 4, 6).
  const Ref<SceneObject> origin = Place(Vector3(0));
  std::vector<Vector3> points(3);
  // The vector starts with three elements and ends with eight. In the corner order z changes
  // fastest and x slowest.
  GetCornerPositions(box, points);
  EXPECT_THAT(points, ElementsAre(Vector3(0, 0, 0), Vector3(0, 0, 6), Vector3(0, 4, 0), Vector3(0, 4, 6),
                                  Vector3(2, 0, 0), Vector3(2, 0, 6), Vector3(2, 4, 0), Vector3(2, 4, 6)));

  GetCornerAndMidPointPositions(box, *origin, points);
  // Eight corners and twelve edge midpoints make 20, and the named constants index into the whole
  // list.
  ASSERT_EQ(points.size(), 20u);
  EXPECT_EQ(points[LTF_RTF], Vector3(1, 4, 0));
  EXPECT_EQ(points[RTB_LTB], Vector3(1, 4, 6));
  EXPECT_EQ(points[RBF_RBB], Vector3(2, 0, 3));
  EXPECT_EQ(points[LTF_LTB], Vector3(0, 4, 3));
  EXPECT_EQ(points[LTB_LBB], Vector3(0, 2, 6));

  // The object stands at x = 10, so the box centre (1, 2, 3) lands at (11, 2, 3). The faces come
  // as upper and lower y, lower and upper x, then upper and lower z.
  GetFacePositions(box, *Place({10, 0, 0}), points);
  EXPECT_THAT(points, ElementsAre(Vector3(11, 4, 3), Vector3(11, 0, 3), Vector3(10, 2, 3), Vector3(12, 2, 3),
                                  Vector3(11, 2, 6), Vector3(11, 2, 0)));

  // Four corners come first, then the four midpoints between them. The coordinate along the given
  // axis is 0, which is also this box's lowest value there.
  GetCornerAndMidPointPositions2D(box, *origin, points, Axis::Z);
  EXPECT_THAT(points, ElementsAre(Vector3(0, 4, 0), Vector3(0, 0, 0), Vector3(2, 4, 0), Vector3(2, 0, 0),
                                  Vector3(1, 4, 0), Vector3(2, 2, 0), Vector3(1, 0, 0), Vector3(0, 2, 0)));
  GetCornerAndMidPointPositions2D(box, *origin, points, Axis::Y);
  EXPECT_THAT(std::vector(points.begin(), points.begin() + 4),
              ElementsAre(Vector3(2, 0, 0), Vector3(0, 0, 0), Vector3(2, 0, 6), Vector3(0, 0, 6)));
  GetCornerAndMidPointPositions2D(box, *origin, points, Axis::X);
  EXPECT_THAT(std::vector(points.begin(), points.begin() + 4),
              ElementsAre(Vector3(0, 4, 0), Vector3(0, 0, 0), Vector3(0, 4, 6), Vector3(0, 0, 6)));
}

TEST_F(BoundsExtensionsTest, ATransformedBoxHoldsTheTurnedOne) {
  const Bounds box{{1, 0, 0}, {1, 2, 3}};
  // glm multiplies on the right, so a point is turned first and moved afterwards. The centre (1,
  // 0, 0) turns to (0, 0, -1) and moves to (10, 0, -1), while the x and z sizes 2 and 6 change
  // places.
  const Matrix4x4 matrix = glm::rotate(glm::translate(Matrix4x4(1), Vector3(10, 0, 0)), kPi / 2, kUp);
  const Bounds turned = Transform(box, matrix);
  EXPECT_THAT(Rounded({turned.center, turned.Size()}), ElementsAre(Vector3(10, 0, -1), Vector3(6, 4, 2)));
  const Matrix4x4 halving = glm::scale(Matrix4x4(1), Vector3(0.5f));
  EXPECT_FLOAT_EQ(Volume(Transform(box, halving)), Volume(box) / 8);
}

TEST_F(BoundsExtensionsTest, PredicatesOnBoxes) {
  const Bounds unit{Vector3(0), Vector3(1)};
  EXPECT_FALSE(IsValid(GetInvalidBoundsInstance()));
  EXPECT_TRUE(IsValid(unit));
  EXPECT_TRUE(ContainsBounds(unit, unit));
  // Shifted by 0.5, the second box reaches x = 1.5 and sticks out beyond 1. Equal boxes, as above,
  // do contain each other.
  EXPECT_FALSE(ContainsBounds(unit, {{0.5f, 0, 0}, Vector3(1)}));
  EXPECT_FLOAT_EQ(Volume(unit), 8);

  const Bounds grown = ExpandToContain(unit, {{5, 0, 0}, Vector3(1)});
  EXPECT_EQ(grown.Min(), Vector3(-1));
  EXPECT_EQ(grown.Max(), Vector3(6, 1, 1));

  const Bounds right{{4, 0, 0}, Vector3(1)};
  // The boxes end at x = 1 and begin at x = 3, so the point 2 is equally far from both, and a tie
  // counts as closer. At 2.9 the distances are 1.9 and 0.1.
  EXPECT_TRUE(CloserToPoint(unit, {2, 0, 0}, right));
  EXPECT_FALSE(CloserToPoint(unit, {2.9f, 0, 0}, right));
  // Inside both: the nearer centre decides, and a tie holds.
  const Bounds wide{{3, 0, 0}, Vector3(5)};
  // The wide box spans -2 to 8 and holds the point as well, so the centres decide: 0.5 away
  // against 2.5.
  EXPECT_TRUE(CloserToPoint(unit, {0.5f, 0, 0}, wide));
  EXPECT_FALSE(CloserToPoint(wide, {0.5f, 0, 0}, unit));
  EXPECT_TRUE(CloserToPoint(unit, Vector3(0), unit));
}

}  // namespace
}  // namespace drevomil
