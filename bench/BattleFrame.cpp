/// One whole battle frame, up to but without the GL calls: enemies pressing on the hero, six weapons at
/// their last level, the hits that they deal and 200 pick-ups on the ground.
#include <benchmark/benchmark.h>

#include "battle/PropBase.h"
#include "data/GameDataManager.h"
#include "engine/render/Graphics.h"
#include "support/combat/CombatTest.h"

namespace drevomil {
namespace {

/// The weapons' own fixture, driven by hand: a battle on the first map without its waves.
class BattleScene : public CombatTest {
 public:
  void TestBody() override {}
  void Open(int enemies) {
    SetUp();
    for (int i = 0; i < enemies; ++i) {
      const float ring = 8 + static_cast<float>(i % 40) * 0.6f;
      Ref<Agent> enemy = SpawnEnemy(100, Yaw(137.5f * static_cast<float>(i)) * Vector3(0, 0, ring));
      // They must all live through the measurement, however often they are hit.
      enemy->Health = 1e9f;
    }
    for (int id : {100, 101, 102, 104, 109, 111}) {
      hero->EquipWeapon(id);
      Ref<BulletAgent> weapon = hero->weapons.back();
      while (weapon->Info->IsWeaponUpgradeable() && weapon->Info->level < weapon->Info->GetMaxLevel()) {
        hero->UpgradeWeapon(weapon);
      }
    }
    const PropInfo& exp = *GameDataManager->GetPropInfo(800);
    for (int i = 0; i < 200; ++i) {
      world->DropPropToWorld(
          hero->FeetPosition() + Yaw(7.f * static_cast<float>(i)) * Vector3(0, 0, 30 + i % 10), exp, false,
          nullptr);
    }
    // The hero must outlive the measurement.
    hero->InvincibleDuration = 1e9f;
    Advance(2);
  }
  void Frame() {
    Step();
    Graphics::BuildFrame();
  }
  void Close() { TearDown(); }
  int Enemies() const { return EnemyCount(); }
  int Bullets() const { return LiveBullets(); }
};

void BattleFrame(benchmark::State& state) {
  BattleScene scene;
  scene.Open(static_cast<int>(state.range(0)));
  for (auto _ : state) scene.Frame();
  state.counters["enemies"] = scene.Enemies();
  state.counters["bullets"] = scene.Bullets();
  scene.Close();
}
BENCHMARK(BattleFrame)->Arg(500)->Arg(2000)->Iterations(300)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace drevomil
