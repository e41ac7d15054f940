/// One pooled projectile or weapon effect: flying shots, homing missiles, orbiting blades, auras, lightning,
/// bombs, shields and bullets that spawn bullets. What one does is chosen by its template's fields, by the
/// record of the weapon that fired it and by its owner's stats. Stepped by the batch loop, timed by the
/// battle clock, so it stands still while the battle world is suspended.
///
/// A spawner takes an instance from the pool, calls `Reset`, sets the properties, enables the component, sets
/// the scale, then calls `Init`; `Target` and `LightLineHitAnchor` come after `Init`.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <span>
#include <unordered_map>
#include <vector>

#include "combat/BulletTypes.h"
#include "combat/IShield.h"
#include "core/batch/BatchBehaviour.h"
#include "engine/assets/Prefab.h"
#include "engine/audio/AudioClip.h"
#include "engine/math/Curve.h"
#include "engine/physics/Collider.h"
#include "engine/scene/LayerTable.h"
#include "engine/scene/Tween.h"

namespace drevomil {

class Agent;
class Animator;
class BulletAgent;
class BoxCollider;
class IDamageable;
class LineRenderer;
class ParticleSystem;
class Schema;
class ShieldChargeOrigin;
class TrailRenderer;
struct WeaponInfo;

class Bullet : public BatchBehaviour, public IShield {
 public:
  static void Describe(Schema& schema);
  static constexpr float kEffectLife = 3;

  // Path and motion.
  BulletPathType bulletPathType = BulletPathType::Forward;
  Curve speedCurve;
  Curve bounceSpeedCurve;
  /// Per second, for homing, the distance turn and the lerp toward `TargetRotation`.
  float turnSpeed = 10;
  float turnDistance = 0;
  float turnYAngle = 0;
  float brakeDistance = 0;
  bool isTrackOwner = false;
  bool alwaysMove = false;
  bool isRotationIdentity = false;
  Curve lerpSpeedCurve;
  bool attachToAroundRoot = false;
  bool isHitBounce = false;
  bool isHitEdge = false;
  bool isDestroyAtStopMoving = false;

  // Damage and hits.
  BulletDamageMode bulletDamageMode = BulletDamageMode::Auto;
  float radius = 1;
  Ref<BoxCollider> damageCollider;
  /// All layers stands for the objects and the actors.
  LayerMask cullingLayer = kAllLayers;
  bool ignoreShield = true;
  /// Seconds before one target can be hit again.
  float damageInterval = 0.5f;
  float RadiusDamageInterval = 0;
  bool useOverlapsInterval = false;
  Curve attacSpeedCurve;
  bool ForceRadiusDamage = false;
  bool isNoDamage = false;
  bool isHitFreeze = false;
  bool isHitAtFeet = false;
  Prefab hitEffect;
  Prefab hitGroundEffect;
  Asset<AudioClip> hitSound;
  bool inheritRotation = false;
  /// Share of the owner's maximum health that a hit gives back.
  float hitToHpPercent = 0;
  float hitToHpInterval = 3;
  std::vector<Ref<LineRenderer>> HitLines;
  std::vector<Vector3> HitLinesPos;
  Vector3 HitLinesEndOffset{0};
  bool hitLineAttackOneTarget = false;
  Ref<SceneObject> LightLineHitAnchor;
  std::vector<BulletEventTrigger> eventTriggers;

  // Spawning.
  Prefab spawnProp;
  float spawnPropDelay = 0;
  bool isBulletSpawner = false;
  bool isBulletSpawnRandomEnemyFeet = false;
  bool isBulletSpawnAtOrigin = false;
  bool isBulletSpawnAtFeet = false;
  bool isBulletSpawnIgnoreScale = false;
  bool isBulletSpawnAtUI = false;
  bool isBulletSpawnSyncRadius = false;
  bool isDestroyAtSpawned = false;
  bool spawnBulletOnHitObstacle = false;
  bool spawnBulletOnHitEnemy = false;
  bool spawnBulletOnDestroy = false;
  bool containsTimerSpawnBullet = false;

  // Life time.
  float destroyDistance = 50;
  float destroyTime = 0;
  float maxLife = 5;
  bool isForever = false;
  float destroyDelayTime = 0;

  // Looks.
  bool fadeInOut = false;
  float fadeInDuration = 0;
  Ref<Animator> animator;
  bool playAnimatorExit = false;
  Ref<ParticleSystem> trail;
  bool trailCustomSimulationSpace = false;
  Ref<LineRenderer> lineRenderer;
  std::vector<Ref<LineRenderer>> OnlyScaleLineRenderers;

  // Area scaling.
  Curve AreaFactorCurve;
  bool useDurationToAreaFactor = false;
  Vector3 areaFactorWeight{1};
  Vector3 areaCenterWeight{0};
  bool areaFactorApplyToScale = true;
  bool areaFactorApplyToCollider = false;

  // Shields.
  bool isShield = false;
  bool isChargedShieldManager = false;
  Prefab shieldChargeOriginPrefab;
  /// Degrees either side of the owner's forward.
  float chargedShieldAngle = 180;
  Ref<SceneObject> chargedShieldEffect;
  bool isChargeShieldBounceBullet = false;
  Prefab BounceBulletPrefab;
  std::vector<ShieldChargeOriginOffset> ShieldChargeOriginOffsets;

  // Set by the spawner.
  Ref<Agent> Owner;
  Ref<Agent> Origin;
  /// The firing weapon's record, shared with it, so an upgrade reaches bullets in flight.
  std::shared_ptr<WeaponInfo> Info;
  Ref<SceneObject> AroundRoot;
  Ref<SceneObject> Anchor;
  Ref<drevomil::BulletAgent> BulletAgent;
  Ref<Agent> Target;
  std::function<void(Ref<Bullet>)> OnBulletDestroy;
  /// Seconds of the weapon's cycle.
  float OverlapsDamageInterval = 0;
  Quaternion TargetRotation{1, 0, 0, 0};
  bool IsLerpToTargetRotation = false;
  bool IsSpawnAtUI = false;
  bool IsAttachToAroundRoot() const { return attachToAroundRoot; }

  void Reset();
  void Init();
  void OnUpdate() override;
  void OnLateUpdate() override;
  void ForceDespawn() override;
  /// Ends the bullet once; a second call does nothing.
  void ToDestroy();
  Ref<Bullet> SpawnBullet(Ref<Agent> origin, const Vector3& position, const Quaternion& rotation,
                          Ref<SceneObject> anchor, const Quaternion& targetRotation, const Prefab& prefab,
                          bool noDestroyAction);
  void ApplyAreaFactor(float elapsed);
  void ResetTrails();
  void SetTrailsActive(bool active);
  /// After the weapon's record or its owner's stats changed; only a charged shield acts on it.
  void OnInfoChanged();
  void OnExitBattle();
  int OnShieldHanlder(Ref<Agent> attacker) override;

  // Hits.
  bool IsDamageable(IDamageable* target) const;
  /// True when the hit used the bullet up.
  bool DamageAgent(IDamageable& target, const Vector3& point, const Vector3& normal, bool isHitShield);
  void DoMoveDamage(const Vector3& move, float elapsed);
  void DoRadiusDamage(float elapsed);
  void DoEventTriggers(BulletEventPlace place);

  // Charged shields.
  void InitChargedShieldManager();
  void UpdateChargedShieldManager();
  bool HasDarkShieldChargeOrigin() const;
  void AddShieldCharge(int charge);

  // Read by tests and by the battle display.
  bool IsUsed() const { return used; }
  bool IsEnding() const { return waitToDestroy; }
  int PierceCount() const { return pierceCount; }
  float LastAreaFactor() const { return lastAreaFactor; }
  int ShieldCharges() const { return shieldCharges; }
  bool IsShieldActived() const { return isShieldActived; }
  const std::vector<Ref<ShieldChargeOrigin>>& ShieldChargeOrigins() const { return shieldChargeOrigins; }
  float MoveDistance() const { return moveDistance; }
  /// Radius times the area multiplier.
  float EffectiveRadius() const;
  float AreaMultiplier() const;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void Validate() const override;

 private:
  float Now() const;
  float Elapsed() const { return Now() - startTime; }
  /// The duration of one life, from the record and the owner's stats; 0 without one.
  float LifeDuration() const;
  bool ChancePasses() const;
  Vector3 MoveByPath(Vector3 move, float delta);
  void MoveAlong(const Vector3& move, float delta, float elapsed);
  void AfterSweep();
  void TimedSpawn();
  void HitSpawn();
  bool LifeEnds(float elapsed) const;
  /// A strike that is not a sweep, measured from `reference`; a strike that uses the bullet up leaves it on
  /// the hit point.
  bool StrikeAt(IDamageable& target, const Vector3& reference, bool fromFeet);
  /// A strike whose result does not matter.
  void DamageAt(IDamageable& target, const Vector3& reference);
  /// What the area shape covers.
  int OverlapArea(std::span<Ref<Collider>> found);
  void DoRandomStrike();
  void DoLightLine();
  void StrikeHitLines();
  void StrikeAlong(const Vector3& from, const Vector3& to);
  void UpdateSimpleShield();
  int ChargedShieldAnswer(Agent& attacker);
  void ReleaseChargeOrigins();
  void SpawnChargeOrigin();
  void PlaceChargeOrigins();
  void LeaveShieldList();
  void SpawnChild(const Vector3& position, const Quaternion& rotation, const Prefab& prefab = {});

  float startTime = 0;
  bool used = false;
  bool waitToDestroy = false;
  float moveDistance = 0;
  bool isTruning = false;
  bool isTurned = false;
  Quaternion turnTargetRot{1, 0, 0, 0};
  bool isBraked = false;
  float lastBounceTime = 0;
  bool isPropSpawnned = false;
  BulletPathType originPathType = BulletPathType::Forward;
  float lastAreaFactor = 1;
  float initRadius = 1;
  Vector3 initScale{1};
  Vector3 initColliderSize{1};
  Vector3 initColliderCenter{0};
  std::vector<Ref<TrailRenderer>> trails;
  std::vector<float> scaleLineRendererOriginStartWidths;
  std::vector<float> scaleLineRendererOriginEndWidths;
  Tween tweenSeq;

  int pierceCount = 0;
  /// The battle time of each target's last hit, by its unique id.
  std::unordered_map<int, float> cacheHitAgents;
  float lastAttackTime = 0;
  float attackInterval = 0;
  std::vector<Ref<Agent>> cacheTargets;
  int lastHitCount = 0;
  float lastHitToHPTime = 0;
  BulletEventPlace bulletEventPlace = BulletEventPlace::None;
  /// How deep this bullet is inside its own strikes' triggers.
  int strikeDepth = 0;
  /// Joined its owner's shield list in this life.
  Ref<Agent> shieldHolder;

  int shieldCharges = 0;
  int shieldActiveCount = 0;
  bool isShieldActived = false;
  float shieldInvlTime = 0;
  std::vector<Ref<ShieldChargeOrigin>> shieldChargeOrigins;
  float lastShieldChargeOriginLightTime = 0;

  /// The path type of the template, which every life starts with whatever a trigger changed.
  BulletPathType templatePathType = BulletPathType::Forward;
};

}  // namespace drevomil
