/// The fixture for weapon and bullet tests: a battle on the first map with its waves stopped, a hero without
/// weapons, and stand-in targets that record every hurt. Written inline, as the battle tier's test
/// program builds only the shared fixtures of the battle folder.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "battle/Agent.h"
#include "battle/AgentUtils.h"
#include "battle/EnemySpawner.h"
#include "battle/GameWorld.h"
#include "battle/IDamageable.h"
#include "combat/Bullet.h"
#include "combat/BulletAgent.h"
#include "core/GamePoolManager.h"
#include "core/batch/BatchPool.h"
#include "data/records/WeaponInfo.h"
#include "engine/assets/Schema.h"
#include "support/battle/BattleTest.h"

namespace drevomil {

/// One hurt that a `HitProbe` heard.
struct HurtRecord {
  float time;
  Vector3 point;
  Vector3 push;
  float freeze;
  bool drop;
};

/// A damageable post on the character layer that records its hurts.
class HitProbe : public Component, public IDamageable {
 public:
  static void Describe(Schema&) {}

  int UniqueId() const override { return id; }
  TDamageable DamageableType() const override { return TDamageable::Unit; }
  Vector3 BodyPosition() const override { return Object().Position() + Vector3(0, 0.75f, 0); }
  Vector3 FeetPosition() const override { return Object().Position(); }
  Vector3 Forward() const override { return Object().Forward(); }
  bool IsAliving() const override { return alive; }
  void OnHurt(Ref<Agent>, const WeaponInfo&, const Vector3& hitPoint, const Vector3& hitForce,
              float freezeTime, bool isDrop) override {
    const float now = GameWorld::Instance() ? GameWorld::Instance()->GameTime : 0;
    hurts.push_back({now, hitPoint, hitForce, freezeTime, isDrop});
  }

  int id = AgentUtils::NextUniqueId();
  bool alive = true;
  std::vector<HurtRecord> hurts;
};

/// Answers every hit the same, and counts how often it was asked.
class FixedShield : public Component, public IShield {
 public:
  static void Describe(Schema&) {}
  int OnShieldHanlder(Ref<Agent>) override {
    ++asked;
    return answer;
  }
  int answer = -1;
  int asked = 0;
};

class CombatTest : public BattleTest {
 protected:
  void Configure(EngineOptions& options) override {
    BattleTest::Configure(options);
    options.components.Add<HitProbe, FixedShield>();
  }

  void OnLaunch() override {
    BattleTest::OnLaunch();
    StartOn(10001);
    // Waves would crowd the measurements; the tests place what they need.
    world->enemySpawner->StopAllRoutines();
    for (const auto& [id, enemy] : std::map(world->currentEnemies)) enemy->ForceDestroy();
    hero = world->CurrentPlayer;
    for (const auto& weapon : std::vector(hero->weapons)) {
      if (weapon && weapon->Info) hero->UnequipWeapon(weapon->Info->ID);
    }
    hero->shields.clear();
    Step();
    BatchPool<Bullet>::Clear();
  }

  /// A record with no levels whose fields the test sets.
  static std::shared_ptr<WeaponInfo> Record() {
    auto info = std::make_shared<WeaponInfo>();
    info->ID = 9000;
    info->level = 1;
    info->weaponType = WeaponType::Weapon;
    info->interval = 1000;
    info->amount = 1;
    info->area = 1;
    info->speed = 1;
    info->power = 1;
    return info;
  }

  /// A weapon of the given fields on the hero, as equipping mounts one.
  Ref<BulletAgent> Mount(std::string_view weaponFields, std::shared_ptr<WeaponInfo> info) {
    Ref<SceneObject> object =
        Build(std::string(R"({"components": {"BulletAgent": )") + std::string(weaponFields) + "}}",
              &hero->Object());
    object->SetPosition(hero->BodyPosition());
    Ref<BulletAgent> weapon = object->GetComponent<BulletAgent>();
    weapon->Owner = hero;
    weapon->Info = std::move(info);
    weapon->Init();
    hero->weapons.push_back(weapon);
    return weapon;
  }

  /// A bullet of the given fields, fired by hand as a weapon fires one.
  Ref<Bullet> Fire(std::string_view name, std::string_view bulletFields, std::shared_ptr<WeaponInfo> info,
                   const Vector3& position, const Quaternion& rotation = kNoRotation) {
    WriteContent(std::string("Bullets/") + std::string(name) + ".json",
                 std::string(R"({"components": {"Bullet": )") + std::string(bulletFields) + "}}");
    const Prefab prefab = Prefab::Load(std::string("Bullets/") + std::string(name));
    Ref<Bullet> bullet = world->SpawnEffect(prefab, position, rotation, 0)->GetComponent<Bullet>();
    bullet->Reset();
    bullet->Owner = hero;
    bullet->Origin = hero;
    bullet->Info = std::move(info);
    bullet->SetEnabled(true);
    bullet->Init();
    return bullet;
  }

  /// A target post with a sphere collider on the character layer.
  Ref<HitProbe> Probe(const Vector3& position, float radius = 0.5f) {
    Ref<SceneObject> object = Build(fmt::format(
        R"({{"layer": "Character", "components": {{"SphereCollider": {{"radius": {}, "center": [0, 0.75, 0]}}, "HitProbe": {{}}}}}})",
        radius));
    object->SetPosition(position);
    return object->GetComponent<HitProbe>();
  }

  /// An enemy that stands still where it is put. Its freeze holds its steering only once it is in the crowd,
  /// which it joins in the next frame.
  Ref<Agent> StillEnemy(const Vector3& offset) {
    Ref<Agent> enemy = SpawnEnemy(100, offset);
    Step();
    enemy->ToFreeze(1e6f);
    return enemy;
  }

  int LiveBullets() const {
    int count = 0;
    for (Ref<Bullet> bullet : BatchPool<Bullet>::All()) count += bullet ? 1 : 0;
    return count;
  }

  Ref<Agent> hero;
};

}  // namespace drevomil
