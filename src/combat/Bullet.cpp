// A bullet's making, reuse, movement, spawning of children and end of life.
#include "combat/Bullet.h"

#include <limits>

#include "battle/Agent.h"
#include "battle/AgentUtils.h"
#include "battle/GameWorld.h"
#include "combat/BulletAgent.h"
#include "combat/CombatPort.h"
#include "combat/QueryBuffers.h"
#include "combat/ShieldChargeOrigin.h"
#include "core/EventDispatcher.h"
#include "core/GameHelper.h"
#include "core/GamePoolManager.h"
#include "core/Layers.h"
#include "core/batch/BatchPool.h"
#include "data/StaticDatas.h"
#include "data/Texts.h"
#include "data/records/WeaponInfo.h"
#include "engine/animation/Animator.h"
#include "engine/math/Random.h"
#include "engine/physics/Collider.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"

namespace drevomil {

namespace {

constexpr float kMillisecond = 0.001f;
// Compared with the length of one update's step, not with a speed: at 0.02 seconds an update it
// stands for 0.5 units a second.
constexpr float kStopMove = 0.01f;
constexpr float kTrackOwnerReach = 0.25f;
constexpr float kTurnDoneDegrees = 1;
constexpr float kFadeScale = 0.1f;
constexpr float kFadeOutSeconds = 0.2f;

// A curve with a single key counts as absent. `speedCurve` is tested for being empty instead, so
// there one key does apply.
bool HasCurve(const Curve& curve) { return curve.Keys().size() > 1; }

}  // namespace

float Bullet::Now() const {
  Ref<GameWorld> world = GameWorld::Instance();
  return world ? world->GameTime : 0;
}

// The product of the record's area, the current curve factor and the owner's area: 1.5 * 1 * 2
// gives 3. A missing record or owner counts as 1.
float Bullet::AreaMultiplier() const {
  const float ownerArea = Owner ? Owner->StatsInfo.area : 1;
  return (Info ? Info->area : 1) * lastAreaFactor * ownerArea;
}

float Bullet::EffectiveRadius() const { return radius * AreaMultiplier(); }

// Seconds, from a record in milliseconds; 0 means that the record sets no limit. The owner's bonus
// stretches the duration but not the delay: 200 + 3000 * 1.5 gives 4.7 seconds.
float Bullet::LifeDuration() const {
  if (!Info || Info->duration <= 0) return 0;
  const float ownerDuration = Owner ? Owner->StatsInfo.duration : 1;
  return (static_cast<float>(Info->hitBoxDelay) + Info->duration * ownerDuration) * kMillisecond;
}

// A chance of zero or less means that no roll is made and the answer is yes.
bool Bullet::ChancePasses() const { return !Info || Info->chance <= 0 || Random::Value() < Info->chance; }

// Remembers the template's radius, scale, collider and line widths before any life changes them;
// `Reset` and `Init` work from these values, so they must not be taken again later.
void Bullet::Awake() {
  initRadius = radius;
  if (damageCollider) {
    initColliderSize = damageCollider->Size();
    initColliderCenter = damageCollider->Center();
  }
  initScale = Object().LocalScale();
  startTime = Now();
  templatePathType = bulletPathType;
  trails = Object().GetComponentsInChildren<TrailRenderer>(Search::All);
  if (lineRenderer) lineRenderer->points.clear();
  if (cullingLayer == kAllLayers) cullingLayer = Layers->ObjectsLayerMask | Layers->CharacterLayerMask;
  scaleLineRendererOriginStartWidths.clear();
  scaleLineRendererOriginEndWidths.clear();
  // An empty slot still gets a width of 0, so that both width lists keep the same indices as
  // `OnlyScaleLineRenderers`.
  for (const Ref<LineRenderer>& line : OnlyScaleLineRenderers) {
    scaleLineRendererOriginStartWidths.push_back(line ? line->startWidth : 0);
    scaleLineRendererOriginEndWidths.push_back(line ? line->endWidth : 0);
  }
  EventDispatcher::AddEventListener(Texts::EventOnExitBattle, this, &Bullet::OnExitBattle);
  bulletEventPlace = BulletEventPlace::None;
  for (const BulletEventTrigger& trigger : eventTriggers)
    bulletEventPlace = bulletEventPlace | trigger.triggerPlace;
}

void Bullet::OnEnable() {
  Register<Bullet>();
  BatchPool<Bullet>::Register(this);
}

void Bullet::OnDisable() {
  UnRegister();
  BatchPool<Bullet>::Unregister(this);
  // A tween left running would go on scaling an object that has been switched off.
  tweenSeq.Kill();
  tweenSeq = {};
}

void Bullet::OnDestroy() {
  EventDispatcher::RemoveEventListener(Texts::EventOnExitBattle, this, &Bullet::OnExitBattle);
}

// Clears what the last life left in a pooled bullet. It must run before the new life's fields are
// set, since it overwrites radius, scale and `IsLerpToTargetRotation`. The path type isn't
// restored here but where a life ends, in `ToDestroy` and `ForceDespawn`.
void Bullet::Reset() {
  startTime = Now();
  IsLerpToTargetRotation = used = waitToDestroy = isPropSpawnned = false;
  isTurned = isBraked = isTruning = isShieldActived = false;
  pierceCount = 0;
  moveDistance = shieldInvlTime = attackInterval = lastAttackTime = lastBounceTime = 0;
  shieldActiveCount = lastHitCount = 0;
  // A new life may steal at its first hit, whenever in the battle that comes.
  lastHitToHPTime = -std::numeric_limits<float>::infinity();
  radius = initRadius;
  Object().SetLocalScale(initScale);
  if (damageCollider) {
    damageCollider->SetSize(initColliderSize);
    damageCollider->SetCenter(initColliderCenter);
  }
  tweenSeq.Kill();
  tweenSeq = {};
  cacheHitAgents.clear();
  cacheTargets.clear();
  if (lineRenderer) lineRenderer->points.clear();
  for (BulletEventTrigger& trigger : eventTriggers) trigger.TriggeredCount = 0;
  // `SpawnBullet` has already placed the object by now, so clearing here keeps a trail from being
  // drawn from the old place to the new.
  ResetTrails();
}

// Starts a life once owner, record, scale and parent are set: the shield is announced to the
// owner, and the fade-in grows to whatever scale the object has at this moment.
void Bullet::Init() {
  startTime = Now();
  originPathType = bulletPathType;
  if ((isShield || isChargedShieldManager) && Owner && Info) {
    shieldCharges = Info->charges;
    Owner->OnShieldSpawned(Ref<IShield>(this));
    shieldHolder = Owner;
  }
  if (trail && trailCustomSimulationSpace) trail->SetCustomSimulationSpace(AroundRoot);
  if (fadeInOut) {
    const Vector3 remembered = Object().LocalScale();
    Object().SetLocalScale(kOne * kFadeScale);
    Ref<SceneObject> self = &Object();
    tweenSeq = Tween::Sequence(self)
                   .Append(Tween::Scale(self, remembered, fadeInDuration))
                   .OnComplete([self, remembered] {
                     if (self) self->SetLocalScale(remembered);
                   });
  }
  if (isRotationIdentity) Object().SetRotation(kNoRotation);
  // Taken at time zero before the hit lines and line widths, since `AreaMultiplier` would
  // otherwise still use the factor of the former life.
  lastAreaFactor = HasCurve(AreaFactorCurve) ? AreaFactorCurve.Evaluate(0) : 1;
  StrikeHitLines();
  const float area = AreaMultiplier();
  for (std::size_t i = 0; i < OnlyScaleLineRenderers.size(); ++i) {
    if (!OnlyScaleLineRenderers[i]) continue;
    // Scaled from the remembered width, not the current one, so that reuse doesn't multiply the
    // area in again.
    OnlyScaleLineRenderers[i]->startWidth = scaleLineRendererOriginStartWidths[i] * area;
    OnlyScaleLineRenderers[i]->endWidth = scaleLineRendererOriginEndWidths[i] * area;
  }
  if (isChargedShieldManager) InitChargedShieldManager();
}

void Bullet::OnUpdate() {
  if ((used && !alwaysMove) || !Owner || !Info) return;
  if (isShield) return UpdateSimpleShield();
  if (isChargedShieldManager) return UpdateChargedShieldManager();

  SceneObject& self = Object();
  const float delta = GameHelper::deltaTime();
  const float elapsed = Elapsed();
  if (lineRenderer) lineRenderer->points.push_back(self.Position());

  Vector3 dir = self.Forward();
  if (isTrackOwner) {
    const Vector3 toOwner = Flat(Owner->FeetPosition() - self.Position());
    // The approach ignores height. Within 0.25 units the bullet is put right on the owner's feet
    // and makes no step, so it doesn't overshoot back and forth.
    if (Length(toOwner) > kTrackOwnerReach) {
      dir = Normalized(toOwner);
    } else {
      dir = kZero;
      self.SetPosition(Owner->FeetPosition());
    }
  }
  float factor = speedCurve.Keys().empty() ? 1 : speedCurve.Evaluate(elapsed);
  // A `lastBounceTime` of 0 means that it hasn't bounced in this life.
  if (lastBounceTime > 0 && HasCurve(bounceSpeedCurve))
    factor *= bounceSpeedCurve.Evaluate(Now() - lastBounceTime);
  const float baseSpeed = Info->baseSpeed > 0 ? Info->baseSpeed : StaticDatas->WeaponSpeed;
  // The step length for this update: a factor of 1, base speed 10, record speed 1.2 and owner
  // speed 1.5 give 0.36 units in 0.02 seconds.
  const float flight = factor * baseSpeed * Info->speed * Owner->StatsInfo.speed * delta;
  const Vector3 move = MoveByPath(isBraked ? kZero : dir * flight, delta);

  // Worked out afresh from the base interval on each update, so the curve doesn't compound; a
  // curve value of 2 doubles the interval.
  attackInterval = useOverlapsInterval ? OverlapsDamageInterval : damageInterval;
  if (HasCurve(attacSpeedCurve)) attackInterval *= attacSpeedCurve.Evaluate(elapsed);
  ApplyAreaFactor(elapsed);
  // There is no return here: the rest of the update still runs, and later calls of `ToDestroy` in
  // it come back at once.
  if (Length(move) <= kStopMove && isDestroyAtStopMoving) ToDestroy();

  MoveAlong(move, delta, elapsed);
  TimedSpawn();
  DoEventTriggers(BulletEventPlace::Update);
  // Has to follow `MoveAlong`, which sets the `lastHitCount` it reads.
  HitSpawn();
  if (isBulletSpawner && isDestroyAtSpawned && isPropSpawnned) ToDestroy();
  if (LifeEnds(elapsed)) ToDestroy();
}

// Returns this update's step in world space without making it, though it may turn the object.
// Around and Helical work out their own step and ignore the one passed in, so braking doesn't hold
// them.
Vector3 Bullet::MoveByPath(Vector3 move, float delta) {
  SceneObject& self = Object();
  const auto orbitStep = [&] {
    const float rate = Info->baseTurnSpeed > 0 ? Info->baseTurnSpeed : StaticDatas->WeaponRotateSpeed;
    return rate * Info->speed * Owner->StatsInfo.speed * delta;
  };
  switch (bulletPathType) {
    case BulletPathType::Track:
      if (Target && Target->IsAliving()) {
        const Vector3 toTarget = Target->BodyPosition() - self.Position();
        // Only the goal is stored here, and `MoveAlong` does the turning. Without the flag the
        // bullet steers directly, unless a distance-triggered turn is under way, which would pull
        // the rotation elsewhere.
        if (IsLerpToTargetRotation) {
          TargetRotation = LookRotation(toTarget);
        } else if (!(isTruning && !isTurned)) {
          self.SetRotation(Slerp(self.Rotation(), LookRotation(toTarget), delta * turnSpeed));
        }
      }
      return move;
    case BulletPathType::Around: {
      SceneObject& root = AroundRoot ? *AroundRoot : Owner->Object();
      // The bullet's present offset from the root is turned about the root's vertical axis, so the
      // orbit's radius and height are those it already has. A rate of 180 with both speeds at 1
      // turns it by 3.6 in 0.02 seconds.
      const Vector3 local = root.InverseTransformPoint(self.Position());
      const Vector3 next = root.TransformPoint(Yaw(orbitStep()) * local);
      const Vector3 outward = Flat(next - root.Position());
      if (Length(outward) > 0) self.SetRotation(LookRotation(outward));
      return next - self.Position();
    }
    case BulletPathType::Attach:
    case BulletPathType::Static:
      // No step of its own; an attached bullet gets its place in `OnLateUpdate`.
      return kZero;
    case BulletPathType::Helical: {
      const float factor = speedCurve.Keys().empty() ? 1 : speedCurve.Evaluate(Elapsed());
      const float baseSpeed = Info->baseSpeed > 0 ? Info->baseSpeed : StaticDatas->WeaponSpeed;
      const Vector3 dir = Normalized(Yaw(orbitStep()) * self.Forward());
      const Vector3 helical = Flat(dir * factor * baseSpeed * Info->speed * Owner->StatsInfo.speed * delta);
      // The new facing is the start of the next update's turn, which is what bends the path into a
      // curve. A zero step has no direction to face and leaves the rotation alone.
      if (Length(helical) > 0) self.SetRotation(LookRotation(helical));
      return helical;
    }
    case BulletPathType::Forward:
    case BulletPathType::Boomerang:
      return move;
  }
  return move;
}

void Bullet::MoveAlong(const Vector3& move, float delta, float elapsed) {
  SceneObject& self = Object();
  // Counts the hits of this update only, otherwise `HitSpawn` would spawn again for an old hit.
  lastHitCount = 0;
  if (isNoDamage) {
    // A harmless bullet looks for overlaps only when a hit is to spawn a child.
    if (spawnBulletOnHitEnemy && spawnProp) {
      QueryBuffers::Scope buffers;
      lastHitCount = OverlapArea(buffers.Colliders());
    }
    moveDistance += Length(move);
    self.Translate(move);
  } else {
    switch (bulletDamageMode) {
      case BulletDamageMode::Auto:
        // A moving bullet is tested along its step, one at rest has no path and is tested by
        // radius; `ForceRadiusDamage` adds the radius test to the moving case.
        if (Length(move) > 0) {
          if (ForceRadiusDamage) DoRadiusDamage(elapsed);
          DoMoveDamage(move, elapsed);
        } else {
          DoRadiusDamage(elapsed);
        }
        AfterSweep();
        break;
      case BulletDamageMode::Random:
        DoRandomStrike();
        break;
      case BulletDamageMode::LightLine:
        DoLightLine();
        break;
    }
  }
  if (isTruning && !isTurned) {
    // Each update covers a share of the angle that is left, so the goal is approached and not
    // exactly reached. The turn therefore counts as done within one degree of yaw, measured across
    // the wrap: 359.5 and 0.2 differ by 0.7.
    self.SetRotation(Slerp(self.Rotation(), turnTargetRot, delta * turnSpeed));
    const float yaw = EulerAngles(self.Rotation()).y;
    if (std::abs(DeltaAngle(yaw, EulerAngles(turnTargetRot).y)) < kTurnDoneDegrees) {
      isTruning = false;
      isTurned = true;
    }
  }
  if (IsLerpToTargetRotation) {
    const float lerp = HasCurve(lerpSpeedCurve) ? lerpSpeedCurve.Evaluate(elapsed) : 1;
    self.SetRotation(Slerp(self.Rotation(), TargetRotation, delta * turnSpeed * lerp));
  }
}

// Starts the single turn of a life once enough distance is covered; `isTurned` keeps it from
// starting again. The brake stays on until `Reset`.
void Bullet::AfterSweep() {
  if (!isTruning && !isTurned && turnDistance > 0 && moveDistance >= turnDistance) {
    isTruning = true;
    turnTargetRot = Object().Rotation() * Yaw(turnYAngle);
  }
  if (brakeDistance > 0 && moveDistance >= brakeDistance) isBraked = true;
}

void Bullet::TimedSpawn() {
  // A child kept for a hit, a wall or the end is not also spawned on the timer.
  const bool hitSpawns = spawnBulletOnHitEnemy || spawnBulletOnHitObstacle || spawnBulletOnDestroy;
  if (isPropSpawnned || (hitSpawns && !containsTimerSpawnBullet) || !spawnProp || Elapsed() < spawnPropDelay)
    return;
  // Allows one timed spawn a life.
  isPropSpawnned = true;
  SceneObject& self = Object();
  if (isBulletSpawner) {
    Vector3 at = self.Position();
    if (isBulletSpawnRandomEnemyFeet) {
      // If no target is found the child appears at the bullet's own position; the origin is not
      // tried instead.
      const auto* found = AgentUtils::FindTargetsWithinSphere(
          Owner->FeetPosition(), Owner->AttackMaxRadius, Layers->CharacterLayerMask, nullptr, Owner->GroupId);
      if (found && !found->empty()) {
        const Ref<Agent>& pick = (*found)[Random::Range(0, static_cast<int>(found->size()))];
        if (pick) at = pick->FeetPosition();
      }
    } else if (isBulletSpawnAtOrigin && Origin) {
      at = isBulletSpawnAtFeet ? Origin->FeetPosition() : Origin->BodyPosition();
    }
    SpawnBullet(Origin, at, self.Rotation(), Anchor, TargetRotation, nullptr, false);
  } else if (Ref<GameWorld> world = GameWorld::Instance()) {
    world->SpawnEffect(spawnProp, self.Position(), self.Rotation(), 0);
  }
  if (isDestroyAtSpawned) ToDestroy();
}

// One child for each update that hits, not for each enemy: three enemies hit at once give one
// child and one roll of the chance.
void Bullet::HitSpawn() {
  if (!spawnBulletOnHitEnemy || lastHitCount <= 0 || !spawnProp || !ChancePasses()) return;
  SpawnChild(Object().Position(), kNoRotation);
  if (isDestroyAtSpawned) ToDestroy();
}

bool Bullet::LifeEnds(float elapsed) const {
  // The range is measured from where the origin stands now, not from where the bullet was fired.
  if (!IsSpawnAtUI && Origin && destroyDistance > 0 && !used && !waitToDestroy &&
      Distance(Object().Position(), Origin->BodyPosition()) >= destroyDistance) {
    return true;
  }
  const float duration = LifeDuration();
  if (!isForever && duration > 0 && elapsed >= duration) return true;
  // Applies to bullets marked as forever too, unlike the record's duration.
  if (destroyTime > 0 && elapsed >= destroyTime) return true;
  const bool timedSpawnPending = spawnProp && !isPropSpawnned;
  // What gets past this has neither a duration nor penetration. With a `maxLife` of 10 it ends on
  // the first update after a pierce, or at 10 seconds if it has pierced nothing.
  if (isForever || timedSpawnPending || (Info && Info->duration > 0) || (Info && Info->penetrating > 0) ||
      (pierceCount == 0 && elapsed < maxLife)) {
    return false;
  }
  return true;
}

// Follows after the regular updates, so the bullet takes the place its carrier has reached in this
// frame. Following the origin it keeps its own height.
void Bullet::OnLateUpdate() {
  if (bulletPathType != BulletPathType::Attach) return;
  if (Anchor) {
    Object().SetPosition(Anchor->Position());
  } else if (Origin) {
    const Vector3 at = Origin->FeetPosition();
    Object().SetPosition({at.x, Object().Position().y, at.z});
  }
}

void Bullet::ApplyAreaFactor(float elapsed) {
  if (!HasCurve(AreaFactorCurve)) return;
  float t = elapsed;
  const float duration = LifeDuration();
  if (useDurationToAreaFactor && duration > 0) {
    // Reads the curve by the share of life that has passed, not by seconds: 2 seconds of 4 read it
    // at 0.5. The clamp stops at the last key.
    t = Clamp(elapsed / duration, 0.f, AreaFactorCurve.Keys().back().time);
  }
  lastAreaFactor = AreaFactorCurve.Evaluate(t);
  const float s = AreaMultiplier();
  const Vector3& w = areaFactorWeight;
  // The weight chooses for each axis between the current scale and the area: scale (3, 3, 3),
  // weight (1, 0, 1) and area 2 give (2, 3, 2). A weight between 0 and 1 moves the scale closer to
  // the area on each update.
  if (areaFactorApplyToScale) Object().SetLocalScale(Object().LocalScale() * (kOne - w) + w * s);
  if (areaFactorApplyToCollider && damageCollider) {
    const Vector3 size = damageCollider->Size() * (kOne - w) + w * s;
    damageCollider->SetSize(size);
    // The centre moves with the size, so a box can grow from one face: length 4 at weight 0.5 puts
    // the centre at 2 and leaves the near face at 0.
    damageCollider->SetCenter(size * areaCenterWeight);
  }
}

void Bullet::SpawnChild(const Vector3& position, const Quaternion& rotation, const Prefab& prefab) {
  SpawnBullet(Origin, position, rotation, Anchor, TargetRotation, prefab, false);
}

// Makes a child that shares this bullet's owner, record and destroy callback, the last unless
// `noDestroyAction` is set. The order matters: `Reset` first, then the fields, scale and parent,
// and `Init` last, because it reads them. A prefab without a bullet still appears as an effect,
// but null is returned.
Ref<Bullet> Bullet::SpawnBullet(Ref<Agent> origin, const Vector3& position, const Quaternion& rotation,
                                Ref<SceneObject> anchor, const Quaternion& targetRotation,
                                const Prefab& prefab, bool noDestroyAction) {
  const Prefab& chosen = prefab ? prefab : spawnProp;
  Ref<GameWorld> world = GameWorld::Instance();
  if (!chosen || !world) return nullptr;
  Ref<SceneObject> spawned = world->SpawnEffect(chosen, position, rotation, 0);
  Ref<Bullet> child = spawned ? spawned->GetComponent<Bullet>() : nullptr;
  if (!child) return nullptr;
  child->Reset();
  child->BulletAgent = BulletAgent;
  child->Owner = Owner;
  child->Info = Info;
  child->AroundRoot = AroundRoot;
  child->Origin = origin;
  child->Anchor = anchor;
  child->OnBulletDestroy = noDestroyAction ? nullptr : OnBulletDestroy;
  child->SetEnabled(true);
  child->Object().SetLocalScale(isBulletSpawnIgnoreScale ? kOne : Object().LocalScale());
  if (Owner && Info) {
    // The summed cooldowns scale an interval in milliseconds: (0.2 + 0.8) * 500 / 1000 gives 0.5
    // seconds.
    child->OverlapsDamageInterval =
        (Owner->StatsInfo.cooldown + Info->cooldown) * static_cast<float>(Info->interval) / 1000;
  }
  if (AroundRoot && child->attachToAroundRoot) child->Object().SetParent(AroundRoot);
  if (isBulletSpawnAtUI && CombatPort.IsWired()) {
    if (Ref<SceneObject> group = CombatPort->SkillGroup()) {
      // Under the interface group the child sits at the group's origin, which replaces the
      // position, rotation and scale set before.
      child->Object().SetParent(group, Keep::Local);
      child->Object().SetLocalPosition(kZero);
      child->Object().SetLocalRotation(kNoRotation);
      child->Object().SetLocalScale(isBulletSpawnIgnoreScale ? kOne : kOne * AreaMultiplier());
    }
  }
  child->IsSpawnAtUI = isBulletSpawnAtUI;
  child->IsLerpToTargetRotation = IsLerpToTargetRotation;
  child->TargetRotation = targetRotation;
  child->HitLinesPos = {Object().Position(), position};
  // Multiplies the child's own radius and doesn't replace it: 2 under a parent radius of 1.5 and a
  // factor of 1 becomes 3.
  if (isBulletSpawnSyncRadius) child->radius *= radius * lastAreaFactor;
  child->Init();
  return child;
}

void Bullet::ToDestroy() {
  if (waitToDestroy) return;
  // Set before the triggers and the child spawn, so that a call coming back from them returns at
  // the top and the end is carried out once.
  used = waitToDestroy = true;
  DoEventTriggers(BulletEventPlace::Destroy);
  if (spawnBulletOnDestroy && spawnProp && ChancePasses()) SpawnChild(Object().Position(), kNoRotation);
  // Stops a fade-in that is still running, which would work against the fade-out below.
  tweenSeq.Kill();
  tweenSeq = {};
  if (playAnimatorExit && animator) animator->SetTrigger("Exit");
  Ref<SceneObject> self = &Object();
  if (fadeInOut) {
    // The object goes back to the pool only when the shrinking is done; `destroyDelayTime` is used
    // only without a fade.
    tweenSeq = Tween::Sequence(self)
                   .Append(Tween::Scale(self, kOne * kFadeScale, kFadeOutSeconds))
                   .OnComplete([self] {
                     if (!self) return;
                     self->SetLocalScale(kOne);
                     GamePoolManager::instance->Despawn(self, 0);
                   });
  } else {
    GamePoolManager::instance->Despawn(self, destroyDelayTime);
  }
  if (OnBulletDestroy) OnBulletDestroy(Ref<Bullet>(this));
  LeaveShieldList();
  ReleaseChargeOrigins();
  bulletPathType = templatePathType;
}

// The short way out: no triggers, no child, no fade and no `OnBulletDestroy` call.
void Bullet::ForceDespawn() {
  // However it leaves, the next life starts as the template made it, and no shield stays listed.
  LeaveShieldList();
  ReleaseChargeOrigins();
  bulletPathType = templatePathType;
  GamePoolManager::instance->Despawn(&Object(), 0);
}

void Bullet::OnExitBattle() {
  // A bullet that lies in the pool has no battle to end; answering would spawn into the ended one.
  if (!IsActiveAndEnabled()) return;
  ToDestroy();
}

// Tells the agent remembered at `Init`, even if `Owner` has changed since. Clearing the holder
// keeps a second call from reporting the same shield twice.
void Bullet::LeaveShieldList() {
  if (shieldHolder) shieldHolder->OnShieldDestroyed(Ref<IShield>(this));
  shieldHolder = nullptr;
}

void Bullet::ResetTrails() {
  for (const Ref<TrailRenderer>& trailRenderer : trails) {
    if (trailRenderer) trailRenderer->Clear();
  }
}

void Bullet::SetTrailsActive(bool active) {
  for (const Ref<TrailRenderer>& trailRenderer : trails) {
    if (trailRenderer) trailRenderer->SetEnabled(active);
  }
}

}  // namespace drevomil
