// Whom a bullet hits, where and how: sweeps, area damage, timed strikes, hit lines, life steal, triggers.
#include <cmath>
#include <limits>

#include "battle/Agent.h"
#include "battle/AgentUtils.h"
#include "battle/GameWorld.h"
#include "battle/IDamageable.h"
#include "combat/Bullet.h"
#include "combat/BulletAgent.h"
#include "combat/CollisionUtils.h"
#include "combat/QueryBuffers.h"
#include "core/Layers.h"
#include "core/audio/SoundFxManager.h"
#include "data/records/WeaponInfo.h"
#include "engine/math/Random.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"

namespace drevomil {

namespace {

// Turns the millisecond times of the weapon record into seconds, so a hitBoxDelay of 250 becomes
// 0.25.
constexpr float kMillisecond = 0.001f;

// The limit is the smallest positive float, so this tests for exact zero: a component of 1e-30
// already makes the vector count as non-zero.
bool IsZero(const Vector3& v) {
  constexpr float kEpsilon = std::numeric_limits<float>::denorm_min();
  return std::abs(v.x) < kEpsilon && std::abs(v.y) < kEpsilon && std::abs(v.z) < kEpsilon;
}

IDamageable* DamageableOf(const Ref<Collider>& collider) {
  if (!collider) return nullptr;
  Ref<IDamageable> found = collider->Object().GetComponent<IDamageable>();
  return found.Get();
}

}  // namespace

// A target without an entry in cacheHitAgents can be hit at once; others wait until attackInterval
// has passed since their last hit. With an interval of 0.5 and a hit at 10.0, the target is
// refused until 10.5, and an interval of 0 refuses nobody.
bool Bullet::IsDamageable(IDamageable* target) const {
  if (!target) return false;
  const auto entry = cacheHitAgents.find(target->UniqueId());
  return entry == cacheHitAgents.end() || Now() - entry->second >= attackInterval;
}

// The common end of the strikes in this file. The result says that the bullet has used up its
// penetration; marking it used and destroying it is left to the caller.
bool Bullet::DamageAgent(IDamageable& target, const Vector3& point, const Vector3& normal, bool isHitShield) {
  const float now = Now();
  // Written before OnHurt and the triggers, because a BombDamage trigger comes back into this
  // method through DamageAt, and with an attackInterval above 0 the target just struck must
  // already be on cooldown by then.
  cacheHitAgents[target.UniqueId()] = now;
  // hitToHpPercent is a fraction of maximum health: 0.02 on a maximum of 500 heals 10. The
  // interval is shared by the bullet's targets, not kept per target.
  if (hitToHpPercent > 0 && Owner && now - lastHitToHPTime >= hitToHpInterval) {
    const float maxHealth = Owner->MaxHealth();
    Owner->Health = Clamp(Owner->Health + maxHealth * hitToHpPercent, 0.f, maxHealth);
    lastHitToHPTime = now;
  }
  const Vector3 flat = Normalized(Flat(normal));
  ++pierceCount;
  if (hitSound) SoundFxManager::PlaySound(hitSound);
  Ref<GameWorld> world = GameWorld::Instance();
  if (hitEffect && world) {
    const Quaternion rotation = inheritRotation || IsZero(flat) ? Object().Rotation() : LookRotation(flat);
    world->SpawnEffect(hitEffect, point, rotation, kEffectLife);
  }
  // A hit on a shield has by now cost penetration, started the cooldown and played its effects,
  // but it neither hurts nor fires the Damage triggers.
  if (!isHitShield && target.IsAliving() && Info) {
    const float ownerDuration = Owner ? Owner->StatsInfo.duration : 1;
    const float freeze = isHitFreeze ? Info->duration * ownerDuration * kMillisecond : 0;
    // A chance of 0 or less means certain, while 0.3 passes in about three hits of ten.
    const bool drop = Info->chance <= 0 || Random::Value() < Info->chance;
    target.OnHurt(Owner, *Info, point, -flat, freeze, drop);
    DoEventTriggers(BulletEventPlace::Damage);
  }
  // With penetrating at 3 the third hit returns true; at 0 or below, hits do not use the bullet
  // up.
  return Info && Info->penetrating > 0 && pierceCount >= Info->penetrating;
}

// Derives the hit from positions, for queries that give no contact point: the normal runs from the
// target toward the reference, and the target's forward replaces it when the two coincide. A
// used-up bullet is left at the point it struck.
bool Bullet::StrikeAt(IDamageable& target, const Vector3& reference, bool fromFeet) {
  const Vector3 point = isHitAtFeet ? target.FeetPosition() : target.BodyPosition();
  Vector3 normal = Normalized(reference - (fromFeet ? target.FeetPosition() : target.BodyPosition()));
  if (IsZero(normal)) normal = target.Forward();
  const bool usedUp = DamageAgent(target, point, normal, false);
  if (usedUp) Object().SetPosition(point);
  return usedUp;
}

// Drops the result of DamageAgent, so interval pulses and bombs raise pierceCount but do not end
// the bullet by it.
void Bullet::DamageAt(IDamageable& target, const Vector3& reference) {
  const Vector3 point = isHitAtFeet ? target.FeetPosition() : target.BodyPosition();
  Vector3 normal = Normalized(reference - target.FeetPosition());
  if (IsZero(normal)) normal = target.Forward();
  DamageAgent(target, point, normal, false);
}

// An authored damageCollider takes the place of the sphere; the return value is how many entries
// of found are filled.
int Bullet::OverlapArea(std::span<Ref<Collider>> found) {
  if (damageCollider)
    return Physics::Overlap(damageCollider->WorldShape(), found, cullingLayer, Triggers::Ignore);
  return Physics::OverlapSphere(Object().Position(), EffectiveRadius(), found, cullingLayer,
                                Triggers::Ignore);
}

// Sweeps along the step first and moves afterwards, so a fast bullet does not skip what lies
// between two positions. Info must be set.
void Bullet::DoMoveDamage(const Vector3& move, float elapsed) {
  SceneObject& self = Object();
  const float length = Length(move);
  moveDistance += length;
  RaycastHit hit;
  bool isHitShield = false;
  // Until hitBoxDelay has passed, hit stays empty and the bullet moves on without striking
  // anything.
  if (elapsed >= static_cast<float>(Info->hitBoxDelay) * kMillisecond) {
    QueryBuffers::Scope buffers;
    std::span<RaycastHit> hits = buffers.Hits();
    const int count = Physics::SphereCastAll(self.Position(), EffectiveRadius(), Normalized(move), length,
                                             hits, cullingLayer, Triggers::Ignore);
    if (count > 1) CollisionUtils::Sort(hits, 0, count, CollisionUtils::CompareHits);
    SceneObject* owner = Owner ? &Owner->Object() : nullptr;
    for (int i = 0; i < count; ++i) {
      Ref<SceneObject> object = hits[i].Object();
      if (!object) continue;
      if (owner && object->IsWithin(*owner)) continue;
      // Takes the first hit outside the owner's own objects, which is why the hits are sorted
      // before the loop. The copy outlives the buffers' scope.
      hit = hits[i];
      break;
    }
    if (hit) isHitShield = hit.Object()->Layer() == Layers->ShieldLayer && !ignoreShield;
  }
  IDamageable* target = DamageableOf(hit.collider);
  if (hit && !target && hit.Object()->Layer() == Layers->GroundLayer) {
    // A distance of 0 means that the sweep began in contact, so the bullet's own position is used
    // instead of the hit point.
    const Vector3 at = hit.distance > 0 ? hit.point : self.Position();
    self.SetPosition(at);
    if (Ref<GameWorld> world = GameWorld::Instance(); world && hitGroundEffect) {
      world->SpawnEffect(hitGroundEffect, at, kNoRotation, kEffectLife);
    }
    ToDestroy();
    return;
  }
  if (!used && target && IsDamageable(target)) {
    const bool inside = hit.distance <= 0;
    const Vector3 point = inside ? self.Position() : hit.point;
    const Vector3 normal = inside ? -self.Forward() : hit.normal;
    used = DamageAgent(*target, point, normal, isHitShield);
    ++lastHitCount;
    if (used) {
      self.SetPosition(point);
      ToDestroy();
    } else if (isHitBounce) {
      // Turns the rotation alone; the step below still adds the unchanged move.
      self.SetRotation(LookRotation(-move));
      lastBounceTime = Now();
    }
  }
  // A used bullet stays at its hit point unless alwaysMove carries it on, and then the used flag
  // keeps it from striking again.
  if (used && !alwaysMove) return;
  Vector3 next = self.Position() + move;
  Ref<GameWorld> world = GameWorld::Instance();
  Ref<Camera> camera = isHitEdge && world ? world->MainCamera() : nullptr;
  if (!camera) return self.SetPosition(next);
  const Vector3 view = camera->WorldToViewportPoint(next);
  // The inward normal of the screen edge that the step would cross, in viewport coordinates from 0
  // to 1. Left and right are tested first, so they win at a corner.
  Vector3 wall = kZero;
  if (view.x < 0) {
    wall = kRight;
  } else if (view.x > 1) {
    wall = -kRight;
  } else if (view.y < 0) {
    wall = kForward;
  } else if (view.y > 1) {
    wall = -kForward;
  } else {
    return self.SetPosition(next);
  }
  // Mirrors the part of the move that runs into the wall: (-1, 0, 2) against the wall normal (1,
  // 0, 0) has a dot of -1 and becomes (1, 0, 2). Added to next, which already holds the move, it
  // cancels the part across the edge and leaves (0, 0, 4) from the old position.
  const Vector3 reflected = move - 2 * dot(move, wall) * wall;
  next += reflected;
  self.SetRotation(LookRotation(reflected));
  if (spawnBulletOnHitObstacle && spawnProp) {
    SpawnChild(self.Position(), kNoRotation);
    if (isDestroyAtSpawned) ToDestroy();
  }
  lastBounceTime = Now();
  self.SetPosition(next);
}

// Works in two ways: with RadiusDamageInterval above 0 the whole area is struck in pulses,
// otherwise targets are struck one by one until the bullet is used up.
void Bullet::DoRadiusDamage(float elapsed) {
  if (elapsed < static_cast<float>(Info->hitBoxDelay) * kMillisecond) return;
  QueryBuffers::Scope buffers;
  std::span<Ref<Collider>> found = buffers.Colliders();
  const int count = OverlapArea(found);
  const Vector3 reference = Object().Position();
  if (RadiusDamageInterval > 0) {
    // attackInterval serves twice here, as the time between pulses and as the cooldown per target
    // in IsDamageable. It is set afresh on each call, so the curve factor does not pile up: 0.5 at
    // a curve value of 0.5 gives 0.25.
    attackInterval = useOverlapsInterval ? OverlapsDamageInterval : RadiusDamageInterval;
    if (attacSpeedCurve.Keys().size() > 1) attackInterval *= attacSpeedCurve.Evaluate(elapsed);
    if (attackInterval > Now() - lastAttackTime) return;
    lastAttackTime = Now();
    for (int i = 0; i < count; ++i) {
      IDamageable* target = DamageableOf(found[i]);
      if (!IsDamageable(target)) continue;
      DamageAt(*target, reference);
      ++lastHitCount;
    }
    return;
  }
  for (int i = 0; i < count && !used; ++i) {
    IDamageable* target = DamageableOf(found[i]);
    if (!IsDamageable(target)) continue;
    used = StrikeAt(*target, reference, true);
    ++lastHitCount;
    if (used) ToDestroy();
  }
}

// Strikes one random target per interval. Drawn targets leave cacheTargets, so nobody is drawn
// twice until the list runs empty and is searched for anew. Owner must be set.
void Bullet::DoRandomStrike() {
  const float now = Now();
  if (attackInterval > now - lastAttackTime) return;
  lastAttackTime = now;
  if (cacheTargets.empty()) {
    const auto* found = AgentUtils::FindTargetsWithinSphere(
        Owner->FeetPosition(), EffectiveRadius(), Layers->CharacterLayerMask, nullptr, Owner->GroupId);
    if (found) cacheTargets.assign(found->begin(), found->end());
  }
  if (cacheTargets.empty()) return;
  const int index = Random::Range(0, static_cast<int>(cacheTargets.size()));
  Ref<Agent> target = cacheTargets[index];
  cacheTargets.erase(cacheTargets.begin() + index);
  // The draw is already spent here: a target that is gone or on cooldown costs this interval its
  // strike.
  if (used || !target || !IsDamageable(target.Get())) return;
  if (StrikeAt(*target, Object().Position(), true)) {
    used = true;
    ToDestroy();
  }
}

// Redraws the lines on each call but strikes at most once per attackInterval. The target is kept
// while it lives, and a closest one is sought when it is lost.
void Bullet::DoLightLine() {
  const Vector3 anchor = LightLineHitAnchor ? LightLineHitAnchor->Position() : Object().Position();
  if (!Target || !Target->IsAliving()) {
    Target = AgentUtils::FindClosestetTarget(anchor, Owner->AttackMaxRadius, Layers->CharacterLayerMask,
                                             nullptr, Owner->GroupId);
  }
  for (const Ref<LineRenderer>& line : HitLines) {
    if (!line) continue;
    line->points.clear();
    if (Target) line->points = {anchor, Target->BodyPosition()};
  }
  const float now = Now();
  if (attackInterval > now - lastAttackTime) return;
  lastAttackTime = now;
  if (!Target || !IsDamageable(Target.Get())) return;
  const Vector3 point = isHitAtFeet ? Target->FeetPosition() : Target->BodyPosition();
  Vector3 normal = Normalized(anchor - Target->BodyPosition());
  if (IsZero(normal)) normal = Target->Forward();
  DamageAgent(*Target, point, normal, false);
  // The result of DamageAgent is not used, so this flag, not penetration, ends the bullet here.
  if (hitLineAttackOneTarget) ToDestroy();
}

void Bullet::StrikeHitLines() {
  for (const Ref<LineRenderer>& line : HitLines) {
    if (!line) continue;
    // Works on a copy, so the end offset below does not add up in HitLinesPos over repeated calls.
    // Three points give two segments to strike.
    line->points = HitLinesPos;
    if (line->points.empty()) continue;
    line->points.back() += HitLinesEndOffset;
    for (std::size_t i = 0; i + 1 < line->points.size(); ++i)
      StrikeAlong(line->points[i], line->points[i + 1]);
  }
}

void Bullet::StrikeAlong(const Vector3& from, const Vector3& to) {
  const Vector3 segment = to - from;
  QueryBuffers::Scope buffers;
  std::span<RaycastHit> hits = buffers.Hits();
  const int count = Physics::SphereCastAll(Object().Position(), EffectiveRadius(), Normalized(segment),
                                           Length(segment), hits, cullingLayer, Triggers::Ignore);
  for (int i = 0; i < count; ++i) {
    const RaycastHit hit = hits[i];
    IDamageable* target = DamageableOf(hit.collider);
    // The cooldown also keeps a target with several colliders, or one met by two segments, from
    // being struck twice when attackInterval is above 0.
    if (!IsDamageable(target)) continue;
    const bool inside = hit.distance <= 0;
    DamageAgent(*target, inside ? Object().Position() : hit.point, inside ? -Object().Forward() : hit.normal,
                false);
  }
}

void Bullet::DoEventTriggers(BulletEventPlace place) {
  if (eventTriggers.empty() || !HasCommonFlag(bulletEventPlace, place)) return;
  const float elapsed = Elapsed();
  for (std::size_t i = 0; i < eventTriggers.size(); ++i) {
    BulletEventTrigger& trigger = eventTriggers[i];
    // A trigger whose delay is not over is passed over uncounted, so a later event at the same
    // place can still fire it.
    if (trigger.isTriggered() || elapsed < trigger.delayTime || !HasCommonFlag(trigger.triggerPlace, place))
      continue;
    // Raised before the action, because BombDamage can re-enter this method through DamageAgent
    // and the nested call must see the new count.
    ++trigger.TriggeredCount;
    switch (trigger.eventType) {
      case BulletEventType::AdsorptionProps:
        if (Ref<GameWorld> world = GameWorld::Instance())
          world->DoPlayerPick(EffectiveRadius(), PropAction::All);
        break;
      case BulletEventType::BombDamage: {
        // A bomb set off by a hit runs inside a caller's loop over its own query results, so it
        // opens a scope for itself.
        QueryBuffers::Scope buffers;
        std::span<Ref<Collider>> found = buffers.Colliders();
        const int count = OverlapArea(found);
        for (int k = 0; k < count; ++k) {
          IDamageable* target = DamageableOf(found[k]);
          if (IsDamageable(target)) DamageAt(*target, Object().Position());
        }
        break;
      }
      case BulletEventType::ChangePathTypeToTrack: {
        // The path changes even without an owner or a new target; Target is replaced when the
        // search finds someone.
        originPathType = bulletPathType;
        bulletPathType = BulletPathType::Track;
        if (!Owner) break;
        const float minRadius = BulletAgent ? BulletAgent->MinTargetRadius() : 0;
        const auto* found = AgentUtils::FindTargetsWithinSphere(Owner->FeetPosition(), Owner->AttackMaxRadius,
                                                                Layers->CharacterLayerMask, nullptr,
                                                                Owner->GroupId, minRadius);
        if (found && !found->empty()) Target = (*found)[Random::Range(0, static_cast<int>(found->size()))];
        break;
      }
      case BulletEventType::SpawnBulletAround: {
        // An authored SpawnAmount above 0 wins; otherwise weapon and owner amounts add up, so 3
        // and 1 give four bullets at 0, 90, 180 and 270 degrees. At 0 the loop does not run and
        // nothing is divided by n.
        const int n = trigger.SpawnAmount > 0
                          ? trigger.SpawnAmount
                          : (Info ? Info->amount : 0) + (Owner ? Owner->StatsInfo.amount : 0);
        for (int k = 0; k < n; ++k) {
          SpawnChild(Object().Position(), Yaw(360.f / static_cast<float>(n) * static_cast<float>(k)),
                     trigger.SpawnBullet);
        }
        break;
      }
      case BulletEventType::SpawnBulletNormal:
        SpawnChild(Object().Position(), Object().Rotation(), trigger.SpawnBullet);
        break;
      case BulletEventType::None:
      case BulletEventType::Buff:
        break;
    }
  }
}

}  // namespace drevomil
