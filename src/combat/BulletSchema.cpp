// What a bullet template may author, and what it may not combine.
#include "combat/Bullet.h"
#include "engine/animation/Animator.h"
#include "engine/assets/ContentError.h"
#include "engine/assets/Schema.h"
#include "engine/physics/Collider.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"

namespace drevomil {

// The values of one buff, authored inside the buffData field of a BulletEventTrigger.
void BulletBuffData::Describe(Schema& schema) {
  schema.Field("BuffType", &BulletBuffData::BuffType)
      .Field("BuffValue", &BulletBuffData::BuffValue)
      .Field("BuffPower", &BulletBuffData::BuffPower);
}

// Lists what an author sets for a trigger; TriggeredCount is left out because DoEventTriggers
// raises it during play. A SpawnAmount of 0 or less makes SpawnBulletAround fall back on the
// weapon and owner amounts, and a triggerAmount of 0 or less is what Validate treats as unlimited.
// delayTime is measured against the bullet's own elapsed time, not from the event.
void BulletEventTrigger::Describe(Schema& schema) {
  schema.Field("eventType", &BulletEventTrigger::eventType)
      .Field("delayTime", &BulletEventTrigger::delayTime)
      .Field("SpawnBullet", &BulletEventTrigger::SpawnBullet)
      .Field("SpawnAmount", &BulletEventTrigger::SpawnAmount)
      .Field("triggerAmount", &BulletEventTrigger::triggerAmount)
      .Field("triggerPlace", &BulletEventTrigger::triggerPlace)
      .Field("buffData", &BulletEventTrigger::buffData);
}

// One layout of the ring of lights. The bullet holds a list of these, picked by the number of
// lights: three lights use the entry at index 2, whose Offsets should hold three positions. Lights
// beyond the end of Offsets are not moved.
void ShieldChargeOriginOffset::Describe(Schema& schema) {
  schema.Field("Offsets", &ShieldChargeOriginOffset::Offsets);
}

// Lists the authored side of a bullet. Working state such as pierceCount, cacheHitAgents,
// lastAttackTime, used and shieldCharges is not bound here, and neither is attackInterval, which
// DoRadiusDamage overwrites while the bullet lives. A new member that authors should set needs a
// line here, while one that merely tracks play does not.
void Bullet::Describe(Schema& schema) {
  using B = Bullet;
  // Some fields change what others mean. damageCollider replaces the radius in area queries, but
  // the sweep of a moving bullet still uses the radius. RadiusDamageInterval above 0 switches area
  // damage to pulses, and attacSpeedCurve scales their interval once it has at least two keys.
  // hitToHpPercent is a fraction, so 0.05 heals a twentieth of maximum health.
  schema.Field("bulletPathType", &B::bulletPathType)
      .Field("speedCurve", &B::speedCurve)
      .Field("bounceSpeedCurve", &B::bounceSpeedCurve)
      .Field("turnSpeed", &B::turnSpeed)
      .Field("turnDistance", &B::turnDistance)
      .Field("turnYAngle", &B::turnYAngle)
      .Field("brakeDistance", &B::brakeDistance)
      .Field("isTrackOwner", &B::isTrackOwner)
      .Field("alwaysMove", &B::alwaysMove)
      .Field("isRotationIdentity", &B::isRotationIdentity)
      .Field("lerpSpeedCurve", &B::lerpSpeedCurve)
      .Field("attachToAroundRoot", &B::attachToAroundRoot)
      .Field("isHitBounce", &B::isHitBounce)
      .Field("isHitEdge", &B::isHitEdge)
      .Field("isDestroyAtStopMoving", &B::isDestroyAtStopMoving)
      .Field("bulletDamageMode", &B::bulletDamageMode)
      .Field("radius", &B::radius)
      .Field("damageCollider", &B::damageCollider)
      .Field("cullingLayer", &B::cullingLayer)
      .Field("ignoreShield", &B::ignoreShield)
      .Field("damageInterval", &B::damageInterval)
      .Field("RadiusDamageInterval", &B::RadiusDamageInterval)
      .Field("useOverlapsInterval", &B::useOverlapsInterval)
      .Field("attacSpeedCurve", &B::attacSpeedCurve)
      .Field("ForceRadiusDamage", &B::ForceRadiusDamage)
      .Field("isNoDamage", &B::isNoDamage)
      .Field("isHitFreeze", &B::isHitFreeze)
      .Field("isHitAtFeet", &B::isHitAtFeet)
      .Field("hitEffect", &B::hitEffect)
      .Field("hitGroundEffect", &B::hitGroundEffect)
      .Field("hitSound", &B::hitSound)
      .Field("inheritRotation", &B::inheritRotation)
      .Field("hitToHpPercent", &B::hitToHpPercent)
      .Field("hitToHpInterval", &B::hitToHpInterval)
      .Field("HitLines", &B::HitLines)
      .Field("HitLinesPos", &B::HitLinesPos)
      .Field("HitLinesEndOffset", &B::HitLinesEndOffset)
      .Field("hitLineAttackOneTarget", &B::hitLineAttackOneTarget)
      .Field("LightLineHitAnchor", &B::LightLineHitAnchor)
      .Field("eventTriggers", &B::eventTriggers)
      .Field("spawnProp", &B::spawnProp)
      .Field("spawnPropDelay", &B::spawnPropDelay)
      .Field("isBulletSpawner", &B::isBulletSpawner)
      .Field("isBulletSpawnRandomEnemyFeet", &B::isBulletSpawnRandomEnemyFeet)
      .Field("isBulletSpawnAtOrigin", &B::isBulletSpawnAtOrigin)
      .Field("isBulletSpawnAtFeet", &B::isBulletSpawnAtFeet)
      .Field("isBulletSpawnIgnoreScale", &B::isBulletSpawnIgnoreScale)
      .Field("isBulletSpawnAtUI", &B::isBulletSpawnAtUI)
      .Field("isBulletSpawnSyncRadius", &B::isBulletSpawnSyncRadius)
      .Field("isDestroyAtSpawned", &B::isDestroyAtSpawned)
      .Field("spawnBulletOnHitObstacle", &B::spawnBulletOnHitObstacle)
      .Field("spawnBulletOnHitEnemy", &B::spawnBulletOnHitEnemy)
      .Field("spawnBulletOnDestroy", &B::spawnBulletOnDestroy)
      .Field("containsTimerSpawnBullet", &B::containsTimerSpawnBullet)
      .Field("destroyDistance", &B::destroyDistance)
      .Field("destroyTime", &B::destroyTime)
      .Field("maxLife", &B::maxLife)
      .Field("isForever", &B::isForever)
      .Field("destroyDelayTime", &B::destroyDelayTime)
      .Field("fadeInOut", &B::fadeInOut)
      .Field("fadeInDuration", &B::fadeInDuration)
      .Field("animator", &B::animator)
      .Field("playAnimatorExit", &B::playAnimatorExit)
      .Field("trail", &B::trail)
      .Field("trailCustomSimulationSpace", &B::trailCustomSimulationSpace)
      .Field("lineRenderer", &B::lineRenderer)
      .Field("OnlyScaleLineRenderers", &B::OnlyScaleLineRenderers)
      .Field("AreaFactorCurve", &B::AreaFactorCurve)
      .Field("useDurationToAreaFactor", &B::useDurationToAreaFactor)
      .Field("areaFactorWeight", &B::areaFactorWeight)
      .Field("areaCenterWeight", &B::areaCenterWeight)
      .Field("areaFactorApplyToScale", &B::areaFactorApplyToScale)
      .Field("areaFactorApplyToCollider", &B::areaFactorApplyToCollider)
      .Field("isShield", &B::isShield)
      .Field("isChargedShieldManager", &B::isChargedShieldManager)
      .Field("shieldChargeOriginPrefab", &B::shieldChargeOriginPrefab)
      .Field("chargedShieldAngle", &B::chargedShieldAngle)
      .Field("chargedShieldEffect", &B::chargedShieldEffect)
      .Field("isChargeShieldBounceBullet", &B::isChargeShieldBounceBullet)
      .Field("BounceBulletPrefab", &B::BounceBulletPrefab)
      .Field("ShieldChargeOriginOffsets", &B::ShieldChargeOriginOffsets);
}

// Reads the authored values without changing them and throws a ContentError at the first
// combination that breaks a rule, so later ones go unreported until that one is settled.
void Bullet::Validate() const {
  // An unlimited bomb on every hit, with nothing to keep a target from being hit again at once, would strike
  // from inside its own strikes without end.
  for (const BulletEventTrigger& trigger : eventTriggers) {
    // The place is tested as a flag, so a trigger that lists Damage together with other places
    // counts as well.
    const bool bombsOnHit = trigger.eventType == BulletEventType::BombDamage &&
                            HasCommonFlag(trigger.triggerPlace, BulletEventPlace::Damage);
    // One of the last three conditions failing is enough to let the trigger pass. A triggerAmount
    // of 3 bounds the chain by count, and a damageInterval above 0 bounds it by time. With
    // useOverlapsInterval the pulse interval comes from OverlapsDamageInterval, so damageInterval
    // is not asked for.
    if (bombsOnHit && trigger.triggerAmount <= 0 && damageInterval <= 0 && !useOverlapsInterval) {
      throw ContentError("an unlimited bomb trigger on damage needs a damageInterval above 0");
    }
  }
  // SpawnChargeOrigin returns at once without this prefab, which would leave the manager with no
  // lights to spend or relight. The layouts are not checked here: when none fits the number of
  // lights, PlaceChargeOrigins leaves them where they are.
  if (isChargedShieldManager && !shieldChargeOriginPrefab) {
    throw ContentError("a charged shield needs a shieldChargeOriginPrefab");
  }
}

}  // namespace drevomil
