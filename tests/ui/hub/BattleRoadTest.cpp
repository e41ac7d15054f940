#include <gtest/gtest.h>

#include "battle/GameWorld.h"
#include "engine/scene/Scenes.h"
#include "support/ui/BattleMenuTest.h"

namespace drevomil {
namespace {

class BattleRoadTest : public BattleMenuTest {};

TEST_F(BattleRoadTest, TheStartButtonLeadsIntoABattleOnItsOwnSceneAndBack) {
  EnterBattle();
  EXPECT_EQ(Scenes::ActiveName(), "BattleBamboo");
  ASSERT_TRUE(World()->CurrentPlayer);
  EXPECT_FALSE(Menu()->menuPanel->IsActiveInHierarchy());
  Leave();
  EXPECT_EQ(Scenes::ActiveName(), "Main");
  EXPECT_FALSE(World()->CurrentPlayer);
}

}  // namespace
}  // namespace drevomil
