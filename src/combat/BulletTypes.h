/// The small value types that bullet templates are authored with.
#pragma once

#include <vector>

#include "engine/assets/Prefab.h"
#include "engine/math/Math.h"

namespace drevomil {

class Schema;
template <class R>
class TableFields;

enum class BulletPathType { Forward, Track, Boomerang, Around, Attach, Static, Helical };
enum class BulletDamageMode { Auto, Random, LightLine };

enum class BulletEventType {
  None,
  AdsorptionProps,
  BombDamage,
  ChangePathTypeToTrack,
  SpawnBulletAround,
  SpawnBulletNormal,
  Buff
};

/// Where a trigger listens; flags.
enum class BulletEventPlace { None = 0, Update = 1, Destroy = 2, Damage = 4 };
constexpr BulletEventPlace operator|(BulletEventPlace a, BulletEventPlace b) {
  return static_cast<BulletEventPlace>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr bool HasCommonFlag(BulletEventPlace a, BulletEventPlace b) {
  return (static_cast<int>(a) & static_cast<int>(b)) != 0;
}

enum class BulletBuffType { None, Speed, Freeze };

/// Carried by a template for its buff triggers; nothing acts on it yet.
struct BulletBuffData {
  static void Describe(Schema& schema);

  BulletBuffType BuffType = BulletBuffType::None;
  int BuffValue = 0;
  float BuffPower = 0;
};

/// A timed or event action of a bullet.
struct BulletEventTrigger {
  static void Describe(Schema& schema);

  /// Fired up to the amount in one life of the bullet; the amount 0 or less has no limit.
  bool isTriggered() const { return triggerAmount > 0 && TriggeredCount >= triggerAmount; }

  BulletEventType eventType = BulletEventType::None;
  /// Seconds of the bullet's life before the trigger may fire.
  float delayTime = 0;
  /// For the spawn types; none means the bullet's own `spawnProp`.
  Prefab SpawnBullet;
  /// Bullets of a ring; 0 or less takes the weapon's and its owner's amount.
  int SpawnAmount = 0;
  int triggerAmount = 1;
  BulletEventPlace triggerPlace = BulletEventPlace::Update;
  BulletBuffData buffData;
  int TriggeredCount = 0;
};

/// Where the charge origins of a charged shield stand, for one count of them.
struct ShieldChargeOriginOffset {
  static void Describe(Schema& schema);

  /// From the shield's position, one per origin.
  std::vector<Vector3> Offsets;
};

}  // namespace drevomil
