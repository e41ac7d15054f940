#include "BattleScene.h"

#include <algorithm>

#include "battle/Agent.h"
#include "battle/EnemySpawner.h"
#include "battle/GameWorld.h"
#include "combat/Bullet.h"
#include "combat/BulletAgent.h"
#include "core/batch/BatchPool.h"
#include "data/GameDataManager.h"
#include "data/records/WeaponInfo.h"
#include "engine/Time.h"
#include "engine/render/Graphics.h"

namespace drevomil {
namespace {

constexpr Vector2Int kPhone{540, 960};
/// The kinds of the first map's last wave.
constexpr int kEnemyKinds[] = {102, 105, 107};
constexpr int kWeapons[] = {100, 101, 102, 104, 109, 111};
/// Experience of three sizes and copper coins, as kills leave them.
constexpr int kPropKinds[] = {800, 800, 801, 802, 803};
constexpr int kProps = 200;
constexpr int kFramesPerHundred = 100;
/// Long enough for every weapon to have fired, the crowd to have closed in and the battle camera, which rises
/// slowly into its framing, to have come to rest, as they have late in a battle.
constexpr float kSettleSeconds = 10;

}  // namespace

void BattleScene::OnLaunch() {
  BattleMenuTest::OnLaunch();
  // In software every pixel costs, so the picture has the phone's size rather than the canvas's.
  if (draw_) {
    engine->SetScreenSize(kPhone);
    Graphics::StartOffscreen(DrawMode::OnRequest);
  }
}

void BattleScene::Open(int enemies, bool draw) {
  draw_ = draw;
  SetUp();
  EnterBattle();
  const Ref<GameWorld> world = World();
  if (!world->IsBattleStarted) world->StartBattle();
  world->enemySpawner->StopAllRoutines();
  for (const auto& [id, enemy] : std::map(world->currentEnemies)) enemy->ForceDestroy();
  Step();
  AddCrowd(enemies);
  ArmHero();
  ScatterProps();
  // Drawn as the game draws them, so that every picture in view is rasterised before the measurement.
  for (int i = 0; i < RoundToInt(kSettleSeconds / kFrameSeconds); ++i) Frame();
}

void BattleScene::AddCrowd(int enemies) {
  const Ref<GameWorld> world = World();
  const Vector3 centre = world->CurrentPlayer->FeetPosition();
  for (int i = 0; i < enemies; ++i) {
    const float ring = 8 + static_cast<float>(i % 40) * 0.6f;
    const Ref<Agent> enemy = world->enemySpawner->AddEnemyToWorld(
        kEnemyKinds[i % std::size(kEnemyKinds)],
        centre + Yaw(137.5f * static_cast<float>(i)) * Vector3(0, 0, ring), Quaternion(1, 0, 0, 0));
    enemy->Health = 1e9f;
  }
}

void BattleScene::ArmHero() {
  const Ref<Agent> hero = World()->CurrentPlayer;
  for (const auto& weapon : std::vector(hero->weapons)) {
    if (weapon && weapon->Info) hero->UnequipWeapon(weapon->Info->ID);
  }
  for (int id : kWeapons) {
    hero->EquipWeapon(id);
    const Ref<BulletAgent> weapon = hero->weapons.back();
    while (weapon->Info->IsWeaponUpgradeable() && weapon->Info->level < weapon->Info->GetMaxLevel()) {
      hero->UpgradeWeapon(weapon);
    }
  }
  hero->InvincibleDuration = 1e9f;
}

void BattleScene::ScatterProps() {
  const Ref<GameWorld> world = World();
  const Vector3 centre = world->CurrentPlayer->FeetPosition();
  for (int i = 0; i < kProps; ++i) {
    const PropInfo& info = *GameDataManager->GetPropInfo(kPropKinds[i % std::size(kPropKinds)]);
    const float distance = 6 + static_cast<float>(i % 25);
    world->DropPropToWorld(centre + Yaw(7.f * static_cast<float>(i)) * Vector3(0, 0, distance), info, false,
                           nullptr);
  }
}

void BattleScene::Frame() {
  Step();
  if (draw_) {
    Graphics::Draw();
    Graphics::Finish();
  } else {
    Graphics::BuildFrame();
  }
}

void BattleScene::Close() {
  if (draw_) Graphics::Stop();
  TearDown();
}

bool BattleScene::Running() const { return Time::Scale() > 0 && !World()->IsSuspended; }

int BattleScene::Enemies() const { return static_cast<int>(World()->currentEnemies.size()); }

int BattleScene::Bullets() const {
  int count = 0;
  for (Ref<Bullet> bullet : BatchPool<Bullet>::All()) count += bullet ? 1 : 0;
  return count;
}

double FrameTimes::Median() const {
  std::vector<double> sorted = times_;
  if (sorted.empty()) return 0;
  std::ranges::nth_element(sorted, sorted.begin() + sorted.size() / 2);
  return sorted[sorted.size() / 2];
}

double FrameTimes::SlowestInAHundred() const {
  double worst = 0;
  for (std::size_t start = 0; start + kFramesPerHundred <= times_.size(); start += kFramesPerHundred) {
    worst = std::max(worst,
                     *std::max_element(times_.begin() + start, times_.begin() + start + kFramesPerHundred));
  }
  return worst;
}

}  // namespace drevomil
