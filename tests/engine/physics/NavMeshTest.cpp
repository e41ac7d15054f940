/*
 * Checks walkable ground made from box colliders: finding the nearest point on it, testing
 * straight walks, and finding a way round an obstacle. The fixture builds a flat tile with one
 * block in the middle, and the static NavMesh queries work from that scene. Nothing is rebuilt by
 * hand after a change, so the queries themselves have to notice that the cover was moved or
 * switched off.
 */
#include "engine/physics/NavMesh.h"

#include <array>

#include "engine/physics/Collider.h"
#include "support/engine/EngineTest.h"

namespace drevomil {
namespace {

/// A tile of ground 20 units square with its top at height 0, and a block of cover 2 units wide on it.
class Navigation : public EngineTest {
 protected:
  // The ground is 1 thick and centred at -0.5, so its top is at 0 and it reaches from -10 to 10.
  // The cover is centred at height 1 and stands on it, from -1 to 1 in x and z.
  void OnLaunch() override {
    Build(
        R"({"layer": "Ground", "position": [0, -0.5, 0], "components": {"BoxCollider": {"size": [20, 1, 20]}}})");
    cover = Build(R"({"layer": "Cover", "position": [0, 1, 0], "components": {"BoxCollider": {"size": 2}}})");
  }

  Ref<SceneObject> cover;
};

TEST_F(Navigation, SamplingFindsTheNearestPointOfGroundOutsideTheCover) {
  struct Case {
    Vector3 position;
    float maxDistance;
    std::optional<Vector3> expected;
  };
  // The cover reaches 1 from its centre, and keeps walkers another 0.5 away.
  const Case cases[] = {
      {{5, 0.3f, 5}, 1, Vector3(5, 0, 5)},      {{5, 3, 5}, 1, std::nullopt},
      {{0.2f, 0, 0}, 3, Vector3(1.5f, 0, 0)},   {{0.2f, 0, 0}, 0.5f, std::nullopt},
      {{0, 0, -1.2f}, 2, Vector3(0, 0, -1.5f)}, {{12, 0.5f, 3}, 4, Vector3(10, 0, 3)},
      {{40, 0, 0}, 10, std::nullopt},
  };
  for (const Case& c : cases) {
    const std::optional<Vector3> found = NavMesh::SamplePosition(c.position, c.maxDistance);
    SCOPED_TRACE(testing::Message() << c.position.x << ", " << c.position.y << ", " << c.position.z);
    ASSERT_EQ(found.has_value(), c.expected.has_value());
    if (found) {
      EXPECT_LT(Distance(*found, *c.expected), 0.03f) << found->x << " " << found->y << " " << found->z;
    }
  }
}

TEST_F(Navigation, TheMeshFollowsTheCoverAsItMoves) {
  // The result is optional, and finding nothing would also count as unequal here.
  EXPECT_NE(NavMesh::SamplePosition({0, 0, 0}, 3), Vector3(0, 0, 0));
  cover->SetPosition({5, 1, 5});
  EXPECT_EQ(NavMesh::SamplePosition({0, 0, 0}, 3), Vector3(0, 0, 0));
  cover->SetActive(false);
  EXPECT_EQ(NavMesh::SamplePosition({5, 0, 5}, 3), Vector3(5, 0, 5));
}

TEST_F(Navigation, StraightWalksStopAtCoverAndAtTheEndOfTheGround) {
  EXPECT_TRUE(NavMesh::IsBlocked({-5, 0, 0}, {5, 0, 0}));
  EXPECT_FALSE(NavMesh::IsBlocked({-5, 0, 3}, {5, 0, 3}));
  // This walk clears the cover but leaves the ground at x = 10. The next one starts off the
  // ground, which counts as blocked too.
  EXPECT_TRUE(NavMesh::IsBlocked({-5, 0, 3}, {15, 0, 3}));
  EXPECT_TRUE(NavMesh::IsBlocked({40, 0, 0}, {41, 0, 0}));
}

TEST_F(Navigation, AWayGoesRoundTheCover) {
  std::array<Vector3, 16> corners;
  const int count = NavMesh::CalculatePath({-5, 0, 0.2f}, {5, 0, 0.2f}, corners);
  // The straight line is blocked, so there must be at least one corner between start and end.
  ASSERT_GE(count, 3);
  EXPECT_EQ(corners[0], Vector3(-5, 0, 0.2f));
  EXPECT_EQ(corners[count - 1], Vector3(5, 0, 0.2f));
  // The shortest way runs past two corners of the margin: 3.73 + 3 + 3.73, about 10.5. The bound
  // of 12 leaves little room for a detour.
  float length = 0;
  for (int i = 1; i < count; ++i) {
    EXPECT_FALSE(NavMesh::IsBlocked(corners[i - 1], corners[i])) << i;
    length += Distance(corners[i - 1], corners[i]);
  }
  // Round the margin of the cover, at 1.5 from its centre, and not far about.
  EXPECT_LT(length, 12);

  // With room for two corners the path is cut short, but it still begins at the start.
  EXPECT_EQ(NavMesh::CalculatePath({-5, 0, 0.2f}, {5, 0, 0.2f}, std::span(corners.data(), 2)), 2);
  EXPECT_EQ(corners[0], Vector3(-5, 0, 0.2f));
  EXPECT_EQ(NavMesh::CalculatePath({-5, 0, 3}, {5, 0, 3}, corners), 2);
  // The end lies off the ground, and the answer is no path at all rather than one that leads part
  // of the way.
  EXPECT_EQ(NavMesh::CalculatePath({-5, 0, 3}, {30, 0, 3}, corners), 0);
}

}  // namespace
}  // namespace drevomil
