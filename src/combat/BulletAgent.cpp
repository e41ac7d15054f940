// A weapon's firing routine, its target choice, its shots and its life on its owner.
#include "combat/BulletAgent.h"

#include <cmath>
#include <limits>

#include "battle/Agent.h"
#include "battle/AgentUtils.h"
#include "battle/BattlePort.h"
#include "battle/GameWorld.h"
#include "combat/Bullet.h"
#include "combat/BulletTargetArea.h"
#include "combat/CombatPort.h"
#include "combat/WeaponSoundManager.h"
#include "core/GameHelper.h"
#include "core/Layers.h"
#include "data/records/WeaponInfo.h"
#include "engine/Application.h"
#include "engine/Time.h"
#include "engine/assets/ContentError.h"
#include "engine/math/Random.h"

namespace drevomil {

namespace {

// Record times are in milliseconds while the routine waits in seconds, so timings read from the
// record pass through this factor.
constexpr float kMillisecond = 0.001f;
constexpr float kSuspendPoll = 0.1f;
constexpr float kShieldEffectLife = 0.5f;
constexpr float kDefaultShieldFreeze = 3;
constexpr char kAroundRootName[] = "AroundRoot";

// True only for an exact zero of either sign, because no float lies between zero and the smallest
// denormal. Even the tiniest authored offset or angle therefore counts as set.
bool IsZero(float value) { return std::abs(value) < std::numeric_limits<float>::denorm_min(); }
bool IsZero(const Vector3& v) { return IsZero(v.x) && IsZero(v.y) && IsZero(v.z); }

}  // namespace

void BulletAgent::Awake() {
  waitToDestroy = false;
  if (!isBulletAround && !attachToAroundRoot && !spawnByAroundRoot) return;
  SceneObject& self = Object();
  aroundRoot = SceneObject::Create(kAroundRootName);
  // The root moves to the weapon before the weapon is parented under it, so the weapon starts at
  // the root's centre with no local offset.
  aroundRoot->SetPosition(self.Position());
  self.SetParent(aroundRoot, Keep::World);
}

void BulletAgent::Validate() const {
  if (!bulletPrefab && bulletPrefabs.empty())
    throw ContentError("a weapon needs a bulletPrefab or bulletPrefabs");
  if (targetType == TargetType::Area && bulletTargetAreas.empty()) {
    throw ContentError("an Area weapon needs bulletTargetAreas to aim at");
  }
}

// Remembers which actor's shield list was joined, so that `OnDestroy` leaves that same list even
// if `Owner` has changed or been cleared since.
void BulletAgent::Init() {
  if (isShield && Owner) {
    Owner->OnShieldSpawned(Ref<IShield>(this));
    shieldHolder = Owner;
  }
}

void BulletAgent::Restart() {
  Init();
  // The check on `running` keeps a second firing loop from starting beside a live one, which would
  // double the rate of fire.
  if (!running && Object().IsActiveInHierarchy()) StartRoutine(DoAttack());
}

void BulletAgent::Start() { StartRoutine(DoAttack()); }

bool BulletAgent::OwnerAlive() const { return Owner && Owner->IsAliving(); }

void BulletAgent::Update() {
  // A weapon that its orbit root took out of the owner's hierarchy does not go with it, so it ends itself.
  if (!Owner) {
    if (aroundRoot) Destroy(aroundRoot);
    Destroy(Ref<SceneObject>(&Object()));
    return;
  }
  // Only the position follows the owner. The root keeps its own rotation, so the owner's turning
  // does not swing what is attached to it.
  if (aroundRoot) aroundRoot->SetPosition(Owner->Object().Position());
}

void BulletAgent::OnDestroy() {
  // Must be set before the last bullet is despawned below: the bullet's end can call back into
  // `OnBulletDestroy`, which would otherwise start a new firing routine on a weapon being torn
  // down.
  waitToDestroy = true;
  if (shieldHolder) shieldHolder->OnShieldDestroyed(Ref<IShield>(this));
  shieldHolder = nullptr;
  for (const Ref<BulletTargetArea>& area : targetAreas) {
    if (area) Destroy(Ref<SceneObject>(&area->Object()));
  }
  if (isBulletDestroyWait && lastBullet) lastBullet->ForceDespawn();
  // The orbit root is this weapon's alone: it goes with it rather than lingering in the scene.
  if (aroundRoot && !aroundRoot->IsWithin(Object())) Destroy(aroundRoot);
}

// The two cooldown factors are added, not multiplied. With an owner factor of 1, a record cooldown
// of -0.1 and an interval of 2000, the cycle is 0.9 * 2000 ms = 1.8 s.
float BulletAgent::Cycle() const {
  if (!Info) return 0;
  const float ownerCooldown = Owner ? Owner->StatsInfo.cooldown : 1;
  return (ownerCooldown + Info->cooldown) * static_cast<float>(Info->interval) * kMillisecond;
}

// Reads `Info` unchecked, so callers must have a record before they ask for the scale.
float BulletAgent::AreaScale() const { return Info->area * (Owner ? Owner->StatsInfo.area : 1); }

// Turns the record and the owner's stats into the seconds and shot count that `DoAttack` works
// from. It is a snapshot, retaken only when `isInfoChanged` is seen at the start of a burst.
BulletAgent::Timings BulletAgent::ComputeTimings() const {
  Timings timings;
  const float cycle = Cycle();
  const int ownerAmount = Owner ? Owner->StatsInfo.amount : 0;
  // A weapon that waits for its bullet to end, or that ignores amount, takes the record's count
  // alone; the owner's bonus shots do not reach it.
  timings.count = isBulletDestroyWait || isIgnoreAmount ? Info->amount : Info->amount + ownerAmount;
  // A burst of nothing fires nothing, and its cycle is not split among no shots.
  const float perShot = timings.count > 0 ? cycle / static_cast<float>(timings.count) : cycle;
  // Capped at an even share of the cycle so a long repeat interval cannot stretch the burst past
  // it. With a 2 s cycle and 4 shots the share is 0.5 s: a repeat of 300 ms stays 0.3 s, one of
  // 800 ms becomes 0.5 s.
  timings.bulletInterval = std::min(static_cast<float>(Info->repeatInterval) * kMillisecond, perShot);
  const float ownerDuration = Owner ? Owner->StatsInfo.duration : 1;
  timings.duration = (static_cast<float>(Info->hitBoxDelay) + Info->duration * ownerDuration) * kMillisecond;
  // The rest is what the shots leave of the cycle: 2 s less 4 * 0.3 s gives 0.8 s. When the shots
  // take it all, the 0.01 s floor still makes the firing loop wait between bursts.
  timings.spawnInterval =
      std::max(0.01f, cycle - timings.bulletInterval * static_cast<float>(std::max(timings.count, 0)));
  const float ownerCooldown = Owner ? Owner->StatsInfo.cooldown : 1;
  timings.attackInterval = Info->AttackInterval * (ownerCooldown + Info->cooldown) * kMillisecond;
  return timings;
}

int BulletAgent::StartFrame() const {
  const int rate = Application::TargetFrameRate();
  // The upper bound is the frame rate itself, matching the cycle of rate + 1 frames in
  // `WaitForPhase`. At a rate of 60 the remainders run from 0 to 60, so the clamped frame always
  // comes round.
  return Clamp(FloorToInt(startupDelay / Time::kFixedStep), 0, rate);
}

Routine BulletAgent::WaitForPhase() {
  const int frame = StartFrame();
  const int cycle = Application::TargetFrameRate() + 1;
  while (running && OwnerAlive() && frame != GameHelper::GameFrameCount() % cycle) co_await EndOfFrame();
}

// The firing loop: wait out a suspension, refresh the timings if needed, fire a burst, rest,
// repeat. `running` tells `Restart` and `OnBulletDestroy` whether a loop is already alive.
Routine BulletAgent::DoAttack() {
  running = true;
  Timings timings = ComputeTimings();
  float elaspeDuration = 0;
  if (startupDelay > 0) co_await WaitForPhase();
  while (true) {
    if (!running || !OwnerAlive()) break;
    bool isSuspended = false;
    while (BattlePort.IsWired() && BattlePort->State() == GameState::Playing && GameWorld::Instance() &&
           GameWorld::Instance()->IsSuspended) {
      isSuspended = true;
      co_await WaitSeconds(kSuspendPoll);
    }
    // A suspension ends at an arbitrary frame, so a weapon with a startup delay lines up with its
    // frame of the cycle again before firing.
    if (isSuspended && startupDelay > 0) co_await WaitForPhase();
    if (!Info || !Owner) break;
    // Changes are taken up between bursts, so the shot count and waits stay constant within one.
    // Values read straight from the record or stats, such as the area scale, change at once.
    if (isInfoChanged) {
      isInfoChanged = false;
      timings = ComputeTimings();
      const float speed = bulletTargetAreaSpeed * (Owner->StatsInfo.speed * Info->speed);
      const Vector3 offset = Object().Forward() * bulletTargetAreaOffset;
      for (const Ref<BulletTargetArea>& area : targetAreas) {
        if (area) area->OnInfoChanged(speed, offset);
      }
    }

    Ref<Agent> target;
    // The fallback aim, kept when the target choice finds nobody.
    Vector3 dir = spawnByAroundRoot && aroundRoot ? aroundRoot->Forward() : Owner->Orientation() * kForward;
    Vector3 targetOffset = kZero;
    // An Area weapon's markers must stand before anything aims at them.
    ActiveTargetAreas();
    // One choice serves the whole burst; `FireOnce` then skips its own choice and all shots share
    // this target and direction.
    if (isBulletOneTarget) UpdateTarget(target, dir, targetOffset, 0);
    // `UpdateTarget` removes each random pick from this list, so a burst spreads over different
    // targets before repeating any. Clearing it makes the next burst search afresh.
    cacheTargets.clear();
    // Spreads the burst evenly over a full circle: 4 shots give -90 degrees each, so they leave at
    // 0, -90, -180 and -270.
    const float yAngleOffset =
        isBulletAround && timings.count > 0 ? -360.f / static_cast<float>(timings.count) : 0;

    for (int shot = 0; shot < timings.count; ++shot) {
      if (UseSubAmount && SubAmount >= 1) {
        // All sub-shots leave in the same frame and use their own index for angles, fire points
        // and prefabs, so each shot of the burst repeats the same pattern.
        for (int sub = 0; sub < SubAmount; ++sub) FireOnce(targetOffset, target, dir, yAngleOffset, sub);
      } else {
        FireOnce(targetOffset, target, dir, yAngleOffset, shot);
      }
      // No pause follows the last shot, and a repeat interval below 1 ms fires the whole burst in
      // one frame.
      if (shot + 1 < timings.count && Info->repeatInterval >= 1) {
        co_await WaitSeconds(timings.bulletInterval);
        elaspeDuration += timings.bulletInterval;
        if (!Info || !Owner) co_return;
      }
    }
    if (Info->intervalDependsOnDuration && timings.duration > 0) {
      co_await WaitSeconds(timings.duration);
      elaspeDuration += timings.duration;
    }
    co_await WaitSeconds(timings.spawnInterval);
    elaspeDuration += timings.spawnInterval;
    // Alternates a phase of bursts with a long pause. Waits add up until they reach the duration:
    // with 3 s and passes of 1 s, the pause follows the third pass. The markers fade out for it,
    // and `ActiveTargetAreas` brings them back at the next burst.
    if (timings.attackInterval > 0 && elaspeDuration >= timings.duration) {
      elaspeDuration = 0;
      for (const Ref<BulletTargetArea>& area : targetAreas) {
        if (area) area->FadeOut();
      }
      co_await WaitSeconds(timings.attackInterval);
    }
    // The routine ends here while the bullet lives, and `OnBulletDestroy` starts a new one when it
    // ends. `running` must be false by then or that restart is refused. If the bullet ended during
    // the waits, `lastBullet` is already null and the loop simply goes on.
    if (isBulletDestroyWait && lastBullet) {
      running = false;
      co_return;
    }
  }
  running = false;
}

void BulletAgent::UpdateTarget(Ref<Agent>& target, Vector3& dir, Vector3& targetOffset, int bulletIdx) {
  targetOffset = kZero;
  const Vector3 feet = Owner->FeetPosition();
  // Finding nobody leaves the caller's target and direction untouched. The direction is flattened,
  // so these shots start level whatever the height difference.
  const auto aimAt = [&](const Ref<Agent>& found) {
    if (!found) return;
    target = found;
    dir = Normalized(Flat(found->FeetPosition() - Object().Position()));
  };
  switch (targetType) {
    case TargetType::None:
      break;
    case TargetType::Nearest:
      aimAt(AgentUtils::FindClosestetTarget(feet, Owner->AttackMaxRadius, Layers->CharacterLayerMask, nullptr,
                                            Owner->GroupId));
      break;
    case TargetType::Farthest:
      aimAt(AgentUtils::FindFarthestActor(feet, Owner->AttackMaxRadius, Layers->CharacterLayerMask, nullptr,
                                          Owner->GroupId));
      break;
    case TargetType::Random: {
      if (cacheTargets.empty()) {
        const auto* found =
            AgentUtils::FindTargetsWithinSphere(feet, Owner->AttackMaxRadius, Layers->CharacterLayerMask,
                                                nullptr, Owner->GroupId, minTargetRadius);
        if (found) cacheTargets.assign(found->begin(), found->end());
      }
      bool taken = false;
      if (!cacheTargets.empty()) {
        const int index = Random::Range(0, static_cast<int>(cacheTargets.size()));
        Ref<Agent> pick = cacheTargets[index];
        cacheTargets.erase(cacheTargets.begin() + index);
        // A cached target may have gone since the list was filled. Such a pick is dropped and the
        // shot is handled as if no target was found.
        if (pick) {
          aimAt(pick);
          taken = true;
        }
      }
      if (!taken && isOriginAtTarget) {
        // With no target the shot lands at a random ground offset, pushed outward if too near.
        // With a radius of 10 and a minimum of 3, a draw of length 0.2 gives 2, which becomes 3 in
        // the same direction.
        targetOffset = Flat(Random::OnUnitSphere()) * Owner->AttackMaxRadius;
        if (Length(targetOffset) < minTargetRadius) targetOffset = Normalized(targetOffset) * minTargetRadius;
      }
      break;
    }
    case TargetType::Area: {
      // Chosen before aiming because the direction is measured from the fire point to the marker.
      if (!firePoints.empty()) firePoint = firePoints[bulletIdx % firePoints.size()];
      if (targetAreas.empty()) break;
      const Ref<BulletTargetArea>& marker = targetAreas[bulletIdx % targetAreas.size()];
      if (!marker) break;
      const Vector3 aim =
          Flat(Random::InsideUnitSphere() * marker->AreaRadius()) + marker->Object().Position();
      const Vector3 from = firePoint ? firePoint->Position() : Object().Position();
      dir = Normalized(aim - from);
      break;
    }
  }
}

void BulletAgent::FireOnce(Vector3 targetOffset, Ref<Agent> target, Vector3 dir, float yAngleOffset,
                           int fireIndex) {
  if (!isBulletOneTarget) {
    targetOffset = kZero;
    UpdateTarget(target, dir, targetOffset, fireIndex);
  }
  // Without a target the origin falls back to the owner, and the random `targetOffset` is then
  // applied around the owner.
  Ref<Agent> origin = isOriginAtTarget && target ? target : Owner;
  if (!firePoints.empty()) firePoint = firePoints[fireIndex % firePoints.size()];
  Vector3 position = firePoint
                         ? firePoint->Position()
                         : (isBulletAtFeet ? origin->FeetPosition() : origin->BodyPosition()) + targetOffset;
  Ref<SceneObject> anchor;
  // A named anchor found on the origin overrides both the fire point and the body or feet
  // position; a missing one leaves the position as it was.
  if (!bulletAnchorName.empty()) {
    const auto point = origin->EPDic.find(bulletAnchorName);
    if (point != origin->EPDic.end() && point->second) {
      anchor = point->second;
      position = anchor->Position() + targetOffset;
    }
  }
  if (!IsZero(bulletRandomOffset)) {
    const Vector3 r = bulletRandomOffset * AreaScale();
    position += Object().Rotation() *
                Vector3(Random::Range(-r.x, r.x), Random::Range(-r.y, r.y), Random::Range(-r.z, r.z));
  }

  // Alternates sides around the aim: indexes 0, 1, 2, 3, 4 become 0, 1, -1, 2, -2, so a step of 15
  // degrees gives 0, 15, -15, 30, -30.
  const int fan =
      isBulletYAngleAround ? (fireIndex % 2 == 1 ? (fireIndex + 1) / 2 : -fireIndex / 2) : fireIndex;
  float yaw = std::fmod(bulletYAngleStep * static_cast<float>(fan), 360.f) +
              static_cast<float>(fireIndex) * yAngleOffset;
  // The carried angle survives between bursts and adds to the fan. With a step of 10 and no
  // alternation, three shots leave at 0, 20 and 40, and the next burst starts at 30.
  if (isBulletYAngleAccumulation) {
    yaw += lastBulletAngle;
    lastBulletAngle = std::fmod(lastBulletAngle + bulletYAngleStep, 360.f);
  }
  if (!IsZero(bulletYAngleRandom)) yaw += Random::Range(-bulletYAngleRandom, bulletYAngleRandom);
  if (!bulletYAngles.empty()) yaw += bulletYAngles[fireIndex % bulletYAngles.size()];
  if (!IsZero(yaw)) dir = Yaw(yaw) * dir;

  const Quaternion aim = LookRotation(dir);
  Quaternion rotation = aim;
  // The bullet starts turned at random away from the aim, while the true aim is passed on as its
  // `TargetRotation` to turn back to.
  if (isLerpToTargetRotation) {
    const Vector3& a = lerpRandomAngles;
    rotation = aim * Euler(Random::Range(-a.x, a.x), Random::Range(-a.y, a.y), Random::Range(-a.z, a.z));
  }
  // Later shots of a shared-target burst are moved round the weapon along their own facing,
  // keeping the first position's flat distance. Otherwise they would all start at one spot.
  if (fireIndex >= 1 && isAroundOwner && isBulletOneTarget) {
    const Vector3 d = Flat(position - Object().Position());
    position = Object().Position() + (rotation * kForward) * Length(d);
  }
  // Such a weapon keeps one main bullet at a time. The field is cleared first so a callback from
  // the despawn does not find the old bullet as the current one.
  if (isBulletDestroyWait && lastBullet) {
    Ref<Bullet> previous = lastBullet;
    lastBullet = nullptr;
    previous->ForceDespawn();
  }
  lastBullet = SpawnBullet(origin, position, rotation, anchor, aim, fireIndex);
  if (lastBullet) {
    lastBullet->Target = target;
    lastBullet->LightLineHitAnchor = firePoint;
    if (fireSound) {
      if (Ref<WeaponSoundManager> sounds = WeaponSoundManager::Instance()) {
        sounds->OnFireEvent(&lastBullet->Object(), fireSound);
      }
    }
  }
  // Mirrors copy the shot turned by a fixed angle. They are not kept in `lastBullet`, so
  // `OnInfoChanged` does not rescale them and their end does not restart the firing.
  for (std::size_t j = 0; j < bulletMirrorAngles.size(); ++j) {
    const Quaternion turn = Yaw(bulletMirrorAngles[j]);
    Ref<Bullet> mirror =
        SpawnBullet(origin, position, rotation * turn, anchor, aim * turn, static_cast<int>(j));
    if (!mirror) continue;
    mirror->Target = target;
    mirror->LightLineHitAnchor = firePoint;
  }
}

Ref<Bullet> BulletAgent::SpawnBullet(Ref<Agent> origin, const Vector3& position, const Quaternion& rotation,
                                     Ref<SceneObject> anchor, const Quaternion& targetRotation,
                                     int bulletIdx) {
  const Prefab& prefab =
      bulletPrefabs.empty() ? bulletPrefab : bulletPrefabs[bulletIdx % bulletPrefabs.size()];
  Ref<GameWorld> world = GameWorld::Instance();
  if (!prefab || !world) return nullptr;
  Ref<SceneObject> spawned = world->SpawnEffect(prefab, position, rotation, 0);
  Ref<Bullet> bullet = spawned ? spawned->GetComponent<Bullet>() : nullptr;
  if (!bullet) return nullptr;
  const float area = AreaScale();
  spawned->Translate(spawned->Rotation() * (bulletLocalOffset * area));
  bullet->Reset();
  bullet->BulletAgent = Ref<BulletAgent>(this);
  bullet->Owner = Owner;
  bullet->Origin = origin;
  bullet->Anchor = anchor;
  bullet->Info = Info;
  bullet->AroundRoot = aroundRoot;
  // A bullet can outlive its weapon, so the callback tests the captured reference before using it.
  Ref<BulletAgent> self(this);
  bullet->OnBulletDestroy = [self](Ref<Bullet> ended) {
    if (self) self->OnBulletDestroy(ended);
  };
  bullet->SetEnabled(true);
  if (!isIgnoreScale) spawned->SetLocalScale(kOne * area);
  bullet->OverlapsDamageInterval = Cycle();
  if (aroundRoot && (attachToAroundRoot || bullet->IsAttachToAroundRoot())) spawned->SetParent(aroundRoot);
  if (isBulletAtUI && CombatPort.IsWired()) {
    if (Ref<SceneObject> group = CombatPort->SkillGroup()) {
      // Under the interface group the world placement means nothing, so the local position,
      // rotation and scale are all set anew.
      spawned->SetParent(group, Keep::Local);
      spawned->SetLocalPosition(kZero);
      spawned->SetLocalRotation(kNoRotation);
      spawned->SetLocalScale(isIgnoreScale ? kOne : kOne * area);
    }
  }
  bullet->IsLerpToTargetRotation = isLerpToTargetRotation;
  bullet->TargetRotation = targetRotation;
  bullet->Init();
  return bullet;
}

// Markers are created on the first burst and reused afterwards, which keeps their place between
// bursts.
void BulletAgent::ActiveTargetAreas() {
  if (targetType != TargetType::Area || bulletTargetAreas.empty()) return;
  const std::size_t n = bulletTargetAreas.size();
  if (targetAreas.size() != n) targetAreas.resize(n);
  const Vector3 offset = Object().Forward() * bulletTargetAreaOffset;
  const float speed = bulletTargetAreaSpeed * (Owner->StatsInfo.speed * Info->speed);
  for (std::size_t i = 0; i < n; ++i) {
    if (targetAreas[i]) {
      targetAreas[i]->Object().SetActive(true);
      targetAreas[i]->FadeIn();
      continue;
    }
    // Spaces the markers evenly round the weapon: three stand at 0, 120 and 240 degrees from its
    // forward offset. Odd ones are given the opposite speed below.
    const Vector3 at =
        Object().Position() + Yaw(360.f / static_cast<float>(n) * static_cast<float>(i)) * offset;
    Ref<SceneObject> marker = Instantiate(bulletTargetAreas[i], at, Object().Rotation());
    Ref<BulletTargetArea> area = marker->GetComponent<BulletTargetArea>();
    if (!area) area = marker->AddComponent<BulletTargetArea>();
    area->Init(Owner, (i % 2 == 1 ? -1.f : 1.f) * speed, offset, bulletTargetAreaRadius);
    targetAreas[i] = area;
  }
}

void BulletAgent::OnInfoChanged() {
  isInfoChanged = true;
  if (!lastBullet || !Info) return;
  lastBullet->OverlapsDamageInterval = Cycle();
  if (!isIgnoreScale) lastBullet->Object().SetLocalScale(kOne * AreaScale());
  lastBullet->OnInfoChanged();
}

void BulletAgent::OnBulletDestroy(Ref<Bullet> bullet) {
  if (waitToDestroy) return;
  // An older bullet or a mirror may end while a newer one is current, so only the current one
  // clears the field.
  if (lastBullet.Get() == bullet.Get()) lastBullet = nullptr;
  if (isBulletDestroyWait && !running && Object().IsActiveInHierarchy()) StartRoutine(DoAttack());
}

int BulletAgent::OnShieldHanlder(Ref<Agent> attacker) {
  if (!isShield || !Info) return kNoEffect;
  // A chance of 0 means no roll. A failed roll still returns the record's clamp value and skips
  // only the effect and the freeze.
  if (Info->chance > 0 && !(Random::Value() < Info->chance)) return Info->clampDamage;
  Ref<GameWorld> world = GameWorld::Instance();
  // Hits in quick succession share one effect; a new one appears only after the last has gone
  // inactive.
  if (shieldFreezeEffect && attacker && world && Owner &&
      (!lastShieldEffect || !lastShieldEffect->IsActiveInHierarchy())) {
    const Quaternion facing = LookRotation(attacker->FeetPosition() - Owner->FeetPosition());
    lastShieldEffect = world->SpawnEffect(shieldFreezeEffect, Object().Position(), facing, kShieldEffectLife);
  }
  if (isShieldFreeze && attacker) {
    const float ownerDuration = Owner ? Owner->StatsInfo.duration : 1;
    // A record duration of 2000 with an owner factor of 1.2 freezes for 2.4 s. Without a positive
    // duration the default applies, unscaled by the owner.
    attacker->ToFreeze(Info->duration > 0 ? Info->duration * ownerDuration * kMillisecond
                                          : kDefaultShieldFreeze);
  }
  return Info->clampDamage;
}

}  // namespace drevomil
