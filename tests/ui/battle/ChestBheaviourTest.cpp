// The opening flag that the chest's animation states keep.
#include <gtest/gtest.h>

#include <string>

#include "engine/animation/Animator.h"
#include "support/engine/EngineTest.h"
#include "ui/battle/ChestBheaviour.h"
#include "ui/battle/ChestPanel.h"

namespace drevomil {
namespace {

class ChestBheaviourTest : public EngineTest {
 protected:
  void Configure(EngineOptions& options) override { options.components.Add<ChestBheaviour>(); }

  /// An animator whose one-second state "Open" carries the behaviour with that end, after a waiting state.
  Ref<Animator> Chest(float end) {
    const Ref<SceneObject> chest = Build(R"({"components": {
        "Animator": {"states": [{"name": "Wait"}, {"name": "Open", "clip": {"length": 1, "tracks": []}}]},
        "ChestBheaviour": {"states": ["Open"], "End": )" +
                                         std::to_string(end) + "}}}");
    return chest->GetComponent<Animator>();
  }
};

TEST_F(ChestBheaviourTest, TheFlagHoldsFromTheEntryUntilTheStatesOwnEnd) {
  for (const float end : {0.5f, 0.9f}) {
    SCOPED_TRACE(end);
    const Ref<Animator> animator = Chest(end);
    animator->Play("Open");
    EXPECT_TRUE(ChestPanel::IsChestOpening());
    Advance(end - 0.1f);
    EXPECT_TRUE(ChestPanel::IsChestOpening());
    Advance(0.2f);
    EXPECT_FALSE(ChestPanel::IsChestOpening());
  }
}

TEST_F(ChestBheaviourTest, LeavingTheStateEarlyLowersTheFlagEvenAfterAnEarlierVisitEnded) {
  const Ref<Animator> animator = Chest(0.9f);
  animator->Play("Open");
  Advance(1);
  ASSERT_FALSE(ChestPanel::IsChestOpening());
  // Entered again and left within the same frame, before the state had a frame of its own.
  animator->Play("Open");
  animator->Play("Wait");
  EXPECT_FALSE(ChestPanel::IsChestOpening());
}

}  // namespace
}  // namespace drevomil
