// The first map's pace with the shipped tables and a fresh profile: a hero who takes every first offer, once
// walking as a careful player does and once standing still. The figures go to the test's output.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <optional>

#include "battle/Agent.h"
#include "battle/GameWorld.h"
#include "battle/PropBase.h"
#include "core/Layers.h"
#include "core/batch/BatchPool.h"
#include "data/GameDataManager.h"
#include "engine/physics/Physics.h"
#include "profile/UserData.h"
#include "support/battle/BattleTest.h"

namespace drevomil {
namespace {

/// How a scripted hero fared in one battle.
struct Outcome {
  float firstLevelUp = -1;  ///< battle seconds; -1 when he never rose a level
  float lasted = 0;         ///< battle seconds until his death, or the whole run
  int level = 1;
  int mostEnemies = 0;
  int kills = 0;
  int weapons = 0;
  int rowsPassed = 0;
};

class BalanceTest : public BattleTest {
 protected:
  virtual int Seed() const { return 1; }

  void Configure(EngineOptions& options) override {
    BattleTest::Configure(options);
    options.seed = static_cast<std::uint64_t>(Seed());
  }

  /// The best of sixteen headings two steps ahead: far from the crowd, nearer the closest experience, and
  /// otherwise on along the circle. A player who gathers what he can without walking into enemies.
  Vector3 Heading(float angle) const {
    constexpr int kHeadings = 16;
    constexpr float kLookAhead = 2;
    constexpr float kReach = 8;
    const Vector3 feet = world->CurrentPlayer->FeetPosition();
    const Vector3 along(std::cos(angle), 0, std::sin(angle));
    std::optional<Vector3> gem;
    for (Ref<PropBase> prop : BatchPool<PropBase>::All()) {
      if (!prop->IsAliving() || prop->Info.Action != PropAction::EXP) continue;
      const Vector3 at = prop->FeetPosition();
      if (Flat(at - feet) < kReach && (!gem || Flat(at - feet) < Flat(*gem - feet))) gem = at;
    }
    Vector3 best = along;
    float bestScore = -1e9f;
    for (int i = 0; i < kHeadings; ++i) {
      const float turn = 2 * glm::pi<float>() * static_cast<float>(i) / kHeadings;
      const Vector3 heading(std::cos(turn), 0, std::sin(turn));
      const Vector3 ahead = feet + heading * kLookAhead;
      float score = 0.2f * glm::dot(heading, along);
      if (Physics::SphereCast(feet + Vector3(0, 0.6f, 0), 0.5f, heading, kLookAhead,
                              Layers->ObstacleLayerMasks, Triggers::Ignore)) {
        score -= 10;
      }
      if (gem) score += (Flat(*gem - feet) - Flat(*gem - ahead)) / kLookAhead;
      for (const auto& [id, enemy] : world->currentEnemies) {
        if (!enemy || !enemy->IsAliving()) continue;
        const float distance = std::max(Flat(enemy->FeetPosition() - ahead), 0.3f);
        if (distance < kReach) score -= 1 / (distance * distance);
      }
      if (score > bestScore) {
        bestScore = score;
        best = heading;
      }
    }
    return best;
  }

  static float Flat(Vector3 v) {
    v.y = 0;
    return glm::length(v);
  }

  /// Plays map 10001 for at most `limit` seconds.
  Outcome Play(bool walking, float limit) {
    Outcome run;
    current_ = &run;
    battlePort.winPanels = 0;
    StartOn(10001);
    std::size_t chestsTaken = 0;
    constexpr float kTurnPerSecond = 0.7f;  // with nothing else to do, a circle of about seven units
    while (world->BattleDuration < limit && battlePort.winPanels == 0) {
      world->TouchJoystickDir = walking ? Heading(world->BattleDuration * kTurnPerSecond) : Vector3(0);
      Advance(0.25f);
      while (chestsTaken < battlePort.chests.size()) {
        world->DoGameReward(
            world->GetChestRewards(*GameDataManager->GetPropInfo(battlePort.chests[chestsTaken])));
        ++chestsTaken;
      }
      run.mostEnemies = std::max(run.mostEnemies, EnemyCount());
    }
    run.lasted = world->BattleDuration;
    run.kills = world->LevelKillEnemyCount;
    run.rowsPassed = world->LevelSpawnCount;
    run.weapons = world->CurrentPlayer ? static_cast<int>(world->CurrentPlayer->slotWeapons.size()) : 0;
    run.level = world->CurrentPlayer ? world->CurrentPlayer->StatsInfo.level : 0;
    Leave();
    current_ = nullptr;
    return run;
  }

 private:
  void OnLaunch() override {
    BattleTest::OnLaunch();
    TakeFirstOffers([this] {
      if (current_ && current_->firstLevelUp < 0) current_->firstLevelUp = world->BattleDuration;
    });
  }

  Outcome* current_ = nullptr;
};

class BalanceSeedTest : public BalanceTest, public testing::WithParamInterface<int> {
 protected:
  int Seed() const override { return GetParam(); }
};

TEST_P(BalanceSeedTest, TheFirstLevelComesSoonAWalkerLastsMinutesAndStandingStillDiesSooner) {
  constexpr float kLimit = 600;
  constexpr float kFirstLevelBy = 30;
  constexpr float kWalkerLastsAtLeast = 120;
  const Outcome walking = Play(true, kLimit);
  const Outcome standing = Play(false, kLimit);
  std::printf(
      "seed %d walking: level-up %.1f s, lasted %.1f s, level %d, most enemies %d, kills %d, weapons %d\n",
      GetParam(), walking.firstLevelUp, walking.lasted, walking.level, walking.mostEnemies, walking.kills,
      walking.weapons);
  std::printf("seed %d standing: level-up %.1f s, lasted %.1f s, level %d, most enemies %d\n", GetParam(),
              standing.firstLevelUp, standing.lasted, standing.level, standing.mostEnemies);
  EXPECT_GT(walking.firstLevelUp, 0);
  EXPECT_LE(walking.firstLevelUp, kFirstLevelBy);
  EXPECT_GE(walking.lasted, kWalkerLastsAtLeast);
  EXPECT_LT(standing.lasted, walking.lasted);
}

INSTANTIATE_TEST_SUITE_P(Seeds, BalanceSeedTest, testing::Range(1, 6));

TEST_F(BalanceTest, AHeroWithEveryTalentTrainedReachesTheLastRow) {
  for (const WeaponInfo& talent : *GameDataManager->TalentInfos) {
    for (int i = 0; i < talent.EntryCount(); ++i) UserData->UpgradeTalent(talent.ID);
  }
  // The rows before the last one last a quarter of an hour.
  constexpr float kLastRowAt = 15 * 60;
  const Outcome trained = Play(true, kLastRowAt + 10);
  const int rows = static_cast<int>(GameDataManager->SpawnInfos.size());
  std::printf("trained: lasted %.1f s, level %d, most enemies %d, kills %d, rows passed %d of %d\n",
              trained.lasted, trained.level, trained.mostEnemies, trained.kills, trained.rowsPassed, rows);
  EXPECT_GE(trained.rowsPassed, rows - 1);
}

}  // namespace
}  // namespace drevomil
