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
  ASSERT_EQ(found.size(), 3u);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(found[i], points->Child(i));
    EXPECT_FALSE(found[i]->IsActiveSelf());
  }
  EXPECT_TRUE(points->Find("A")->GetComponent<Collider>()->IsTrigger());

  handler->ShowPoints();
  for (const char* path : {"A", "B", "B/Deep", "C"})
    EXPECT_TRUE(points->Find(path)->IsActiveInHierarchy()) << path;
}

}  // namespace
}  // namespace drevomil
