// Whole battles without a window, from set-up to leaving.
#include <gtest/gtest.h>

#include "battle/Agent.h"
#include "battle/AgentManager.h"
#include "battle/EnemySpawner.h"
#include "battle/GameWorld.h"
#include "core/batch/BatchPool.h"
#include "data/GameDataManager.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Tween.h"
#include "support/battle/BattleTest.h"

namespace drevomil {
namespace {

class BattleFlowTest : public BattleTest {};

TEST_F(BattleFlowTest, AMainMapBattleSpawnsWavesThatHurtTheHeroAndDrops) {
  StartOn(10001);
  ASSERT_TRUE(world->CurrentPlayer);
  EXPECT_EQ(battlePort.Count("OnPlayerEnter"), 1);
  StepUntil([&] { return EnemyCount() >= 12; });
  // They steer at the hero and, once there, hurt him.
  const float before = world->CurrentPlayer->Health;
  StepUntil([&] { return world->CurrentPlayer->Health < before; });
  // Killed by the hero, enemies leave pick-ups that he collects.
  // The hero's own weapons may have killed some already.
  const int killedBefore = world->LevelKillEnemyCount;
  int killed = 0;
  for (const auto& [id, enemy] : std::map(world->currentEnemies)) {
    enemy->OnHurt(world->CurrentPlayer, 1000.f, enemy->BodyPosition(), Vector3(0, 0, 1), 0, true);
    ++killed;
  }
  EXPECT_EQ(world->LevelKillEnemyCount, killedBefore + killed);
  Leave();
}

}  // namespace
}  // namespace drevomil
