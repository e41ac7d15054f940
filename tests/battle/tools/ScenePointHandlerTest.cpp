/*
 * Runs the scene point handler over small hand-built scenes and checks what it does to the child
 * objects. Both tests reset first, which gathers the direct children into Datas and hides them,
 * and then show them or align them to the ground.
 */
#include "battle/tools/ScenePointHandler.h"

#include <gtest/gtest.h>

#include "battle/tools/BattleToolsComponents.h"
#include "engine/physics/Collider.h"
#include "support/engine/EngineTest.h"

namespace drevomil {
namespace {

class ScenePoints : public EngineTest {
 protected:
  void Configure(EngineOptions& options) override { RegisterBattleToolsComponents(options.components); }
};

TEST_F(ScenePoints, ChildrenBecomeOneZoneOfHiddenTriggerPointsAndShowAgain) {
  const Ref<SceneObject> points = Build(R"({"components": {"ScenePointHandler": {}}, "children": [
      {"name": "A", "components": {"SphereCollider": {}}},
      {"name": "B", "active": false, "children": [{"name": "Deep", "active": false}]},
      {"name": "C"}]})");
  const Ref<ScenePointHandler> handler = points->GetComponent<ScenePointHandler>();
  handler->ResetPointData();
  ExpectError("Datas count: 1");
  ASSERT_EQ(handler->Datas.Infos.size(), 1u);
  const std::vector<Ref<SceneObject>>& found = handler->Datas.Infos[0].EnemyPoints;
  // Only direct children become points: "Deep", inside B, is not among them.
  ASSERT_EQ(found.size(), 3u);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(found[i], points->Child(i));
    EXPECT_FALSE(found[i]->IsActiveSelf());
  }
  EXPECT_TRUE(points->Find("A")->GetComponent<Collider>()->IsTrigger());

  handler->ShowPoints();
  // B and Deep were inactive from the start, so showing has to reach below the points themselves
  // for "B/Deep" to be active in the hierarchy.
  for (const char* path : {"A", "B", "B/Deep", "C"})
    EXPECT_TRUE(points->Find(path)->IsActiveInHierarchy()) << path;
}

TEST_F(ScenePoints, AligningSetsEachPointOnTheGroundBelowOrAboveIt) {
  const Ref<SceneObject> points = Build(R"({"components": {"ScenePointHandler": {}}, "children": [
      {"name": "High", "position": [0, 40, 0]}, {"name": "Buried", "position": [3, -50, 0]},
      {"name": "Beside", "position": [50, 40, 0]}]})");
  Build(R"({"layer": "Ground", "position": [0, 2, 0],
            "components": {"BoxCollider": {"size": [20, 1, 20]}}})");
  const Ref<ScenePointHandler> handler = points->GetComponent<ScenePointHandler>();
  handler->ResetPointData();
  // The reset reports its count as an error, which is taken away here so that it does not count
  // against this test.
  TakeErrors();
  handler->AlignToGround();
  // The ground box is 1 high and centred at y = 2, so its top is at 2.5. It ends at x = 10, far
  // short of "Beside" at x = 50.
  EXPECT_NEAR(points->Find("High")->Position().y, 2.5f, 1e-4f);
  EXPECT_NEAR(points->Find("Buried")->Position().y, 2.5f, 1e-4f);
  EXPECT_EQ(points->Find("Beside")->Position(), Vector3(50, 40, 0)) << "no ground in reach: left as it was";
}

}  // namespace
}  // namespace drevomil
