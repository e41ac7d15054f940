// Every shipped weapon, at its first and its last level, among enemies: it does its job and, taken off,
// leaves nothing behind.
#include <gtest/gtest.h>

#include <set>

#include "combat/BulletTargetArea.h"
#include "data/GameDataManager.h"
#include "support/combat/CombatTest.h"

namespace drevomil {
namespace {

struct Mounting {
  int id;
  bool lastLevel;
};

/// Those that guard the hero rather than hurt; the rest must hurt, and these two must also freeze.
const std::set<int> kShields{108, 113, 154};
const std::set<int> kFreezers{103, 154};

std::vector<Mounting> ShippedWeapons() {
  std::vector<Mounting> all;
  for (int id : {100, 101, 102, 103, 104, 105, 106, 107, 108, 109, 110, 111,
                 112, 113, 115, 151, 152, 153, 154, 155, 156, 157, 158}) {
    all.push_back({id, false});
    all.push_back({id, true});
  }
  return all;
}

class ArsenalTest : public CombatTest, public testing::WithParamInterface<Mounting> {};

TEST_P(ArsenalTest, DoesItsJobAndLeavesNothingBehind) {
  const int id = GetParam().id;
  // A ring of enemies at a few distances, and one straight ahead of the hero.
  std::vector<Ref<Agent>> enemies;
  for (int i = 0; i < 12; ++i) {
    const float distance = 2.5f + static_cast<float>(i % 3) * 2.5f;
    enemies.push_back(StillEnemy(Yaw(30.f * static_cast<float>(i)) * Vector3(0, 0, distance)));
  }
  Ref<Agent> ahead = StillEnemy(hero->Forward() * 4.f);
  for (const auto& enemy : enemies) enemy->ToFreeze(0);
  std::vector<float> health;
  for (const auto& enemy : enemies) health.push_back(enemy->Health);

  ASSERT_TRUE(hero->EquipWeapon(id)) << id;
  Ref<BulletAgent> weapon = hero->weapons.back();
  if (GetParam().lastLevel) {
    while (weapon->Info->IsWeaponUpgradeable() && weapon->Info->level < weapon->Info->GetMaxLevel()) {
      hero->UpgradeWeapon(weapon);
    }
  }
  for (const auto& enemy : enemies) {
    enemy->freezeDuration = 0;
    enemy->ToFreeze(1e6f);
  }
  Advance(5);

  if (kShields.contains(id)) {
    ASSERT_FALSE(hero->shields.empty()) << id;
    int best = -1;
    for (const auto& shield : std::vector(hero->shields)) {
      if (shield) best = std::max(best, shield->OnShieldHanlder(ahead));
    }
    EXPECT_GE(best, 0) << id << " does not guard against a blow from the front";
  }
  if (!kShields.contains(id) || id == 154) {
    int hurt = 0;
    for (std::size_t i = 0; i < enemies.size(); ++i) {
      hurt += !enemies[i] || !enemies[i]->IsAliving() || enemies[i]->Health < health[i];
    }
    EXPECT_GT(hurt, 0) << id << " hurt nobody";
  }
  if (kFreezers.contains(id)) {
    // Let them loose: the weapon must stop some of them again.
    for (const auto& enemy : enemies) {
      if (enemy) enemy->freezeDuration = 0;
    }
    Advance(2);
    bool froze = false;
    for (const auto& enemy : enemies) froze = froze || (enemy && enemy->freezeDuration > 0);
    EXPECT_TRUE(froze) << id << " froze nobody";
  }

  Ref<SceneObject> root = weapon->AroundRoot();
  hero->UnequipWeapon(id);
  Advance(6);
  EXPECT_FALSE(weapon);
  EXPECT_FALSE(root);
  EXPECT_EQ(LiveBullets(), 0) << id;
  EXPECT_TRUE(hero->shields.empty()) << id;
  EXPECT_EQ(BulletTargetArea::arenaCount(), 0);
}

/// On a phone held upright, whose view is narrow across.
class PortraitArsenalTest : public CombatTest {
 protected:
  void Configure(EngineOptions& options) override {
    CombatTest::Configure(options);
    options.screenSize = {540, 960};
  }
};

TEST_F(PortraitArsenalTest, TheDragonSealLandsWhereThePlayerSeesIt) {
  // Its farthest foes stand well outside the view.
  for (int i = 0; i < 6; ++i) StillEnemy(Yaw(60.f * static_cast<float>(i)) * Vector3(0, 0, 7.5f));
  ASSERT_TRUE(hero->EquipWeapon(107));
  const auto landing = [&]() -> Ref<Bullet> {
    for (Ref<Bullet> bullet : BatchPool<Bullet>::All()) {
      if (bullet && bullet->Object().Name() == "SealImpact") return bullet;
    }
    return nullptr;
  };
  StepUntil([&] { return static_cast<bool>(landing()); }, 5);
  Vector3 seen;
  EXPECT_TRUE(world->IsInView(landing()->Object().Position(), seen)) << seen.x << ", " << seen.y;
}

INSTANTIATE_TEST_SUITE_P(Shipped, ArsenalTest, testing::ValuesIn(ShippedWeapons()), [](const auto& info) {
  return std::to_string(info.param.id) + (info.param.lastLevel ? "Last" : "First");
});

}  // namespace
}  // namespace drevomil
