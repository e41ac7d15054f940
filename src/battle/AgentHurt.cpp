// The hurt pipeline of an actor: shields, damage, death, freeze and knock-back.
#include <algorithm>
#include <cmath>

#include "battle/Agent.h"
#include "battle/GameWorld.h"
#include "combat/IShield.h"
#include "data/StaticDatas.h"
#include "engine/Time.h"
#include "engine/crowd/Crowd.h"
#include "engine/math/Random.h"
#include "engine/render/MeshAnimator.h"

namespace drevomil {
namespace {

inline constexpr float kHurtFlashSeconds = 0.2f;

}  // namespace

// Both OnHurt methods ask this for the hero only, so other actors can be hurt again at once.
bool Agent::IsDamageable() const {
  return InvincibleDuration <= 0 && Time::Now() - lastHurtTime > StaticDatas->PlayerHurtInvincibleDuration;
}

namespace {

/// -1 without a cap, 0 when a shield takes the whole hit, else the largest cap. A shield may leave the list
/// while it answers, so the walk goes over a copy.
int AskShields(const std::vector<Ref<IShield>>& shields, Ref<Agent> attacker) {
  int cap = -1;
  const std::vector<Ref<IShield>> asked = shields;
  for (const Ref<IShield>& shield : asked) {
    if (!shield) continue;
    const int answer = shield->OnShieldHanlder(attacker);
    if (answer == 0) return 0;
    cap = std::max(cap, answer);
  }
  return cap;
}

}  // namespace

// Expects Health to have its final value for the hit. A survivor turns to an attacker of another
// group who is no farther away than its present target; an actor without a target does not take
// one here.
void Agent::DieOrRetarget(Ref<Agent> attacker, const Vector3& hitForce, bool isDrop) {
  if (Health <= 0) {
    // Set before OnDied, so that the flag already holds its value when the death is handled.
    IsDroppingOff = !isDrop;
    OnDied(attacker, hitForce);
  } else if (attacker && attacker->GroupId != GroupId && currentTarget &&
             currentTarget.Get() != attacker.Get() &&
             glm::distance(attacker->FeetPosition(), FeetPosition()) <=
                 glm::distance(currentTarget->FeetPosition(), FeetPosition())) {
    SetCurrentTarget(attacker);
  }
}

void Agent::OnHurt(Ref<Agent> attacker, const WeaponInfo& wpInfo, const Vector3& hitPoint,
                   const Vector3& hitForce, float freezeTime, bool isDrop) {
  if (IsPlayer() && !IsDamageable()) return;
  const int cap = AskShields(shields, attacker);
  if (cap == 0 || Health <= 0) return;
  // Reached only by hits that get through: one that a shield takes whole does not start the hero's
  // invincible time.
  lastHurtTime = Time::Now();
  if (freezeTime > 0) ToFreeze(freezeTime);
  if (IsFriend()) {
    Health -= 1;
  } else if (wpInfo.power > 0) {
    const float attackerPower = attacker ? attacker->StatsInfo.power : 1;
    const float s = wpInfo.power * attackerPower;
    // If DamagePerPower is 10, weapon power 2 and attacker power 1.5 give s = 3, so low is 25 and
    // high is 35.
    const int low = static_cast<int>(std::ceil(StaticDatas->DamagePerPower * (s - 0.5f)));
    const int high = static_cast<int>(std::ceil(StaticDatas->DamagePerPower * (s + 0.5f)));
    float multiplier = 1;
    if (wpInfo.critChance > 0 && Random::Range(0.f, 1.f) < wpInfo.critChance) multiplier = wpInfo.critMul;
    // The critical factor comes before armour, and the shield's cap comes last: a roll of 25 times
    // 1.5 floors to 37, armour 5 leaves 32, and a cap of 20 leaves 20.
    int damage = static_cast<int>(std::floor(multiplier * static_cast<float>(Random::Range(low, high + 1))));
    damage -= StatsInfo.armor;
    if (cap > 0) damage = std::clamp(damage, 0, cap);
    if (damage >= 1) Health -= static_cast<float>(damage);
    DangerDuration = kHurtFlashSeconds;
    if (Ref<GameWorld> world = GameWorld::Instance()) world->SpawnHitNumber(this, hitPoint, damage);
  }
  DieOrRetarget(attacker, hitForce, isDrop);
  CheckKnockback(wpInfo.knockback, hitForce);
}

void Agent::OnHurt(Ref<Agent> attacker, float damage, const Vector3& hitPoint, const Vector3& hitForce,
                   float freezeTime, bool isDrop) {
  if (IsPlayer() && !IsDamageable()) return;
  const int cap = AskShields(shields, attacker);
  if (cap == 0 || Health <= 0) return;
  lastHurtTime = Time::Now();
  if (freezeTime > 0) ToFreeze(freezeTime);
  // Armour cannot bring a positive hit below 1: damage 3 against armour 5 still costs 1, while
  // damage 0 costs nothing.
  float amount = std::max(damage > 0 ? 1.f : 0.f, damage - static_cast<float>(StatsInfo.armor));
  if (cap > 0) amount = std::clamp(amount, 0.f, static_cast<float>(cap));
  if (amount > 0) {
    Health -= amount;
    if (!IsPlayer()) {
      if (Ref<GameWorld> world = GameWorld::Instance()) {
        world->SpawnHitNumber(this, hitPoint, static_cast<int>(std::floor(amount)));
      }
      DangerDuration = kHurtFlashSeconds;
    }
  }
  DieOrRetarget(attacker, hitForce, isDrop);
  // A knockback of 0 pushes the actor only if it is dead by now, which is why this follows the
  // damage.
  CheckKnockback(0, hitForce);
}

void Agent::ToFreeze(float freezeTime) {
  // The longer time wins and times do not add up: with 2 seconds left, a new freeze of 1 leaves 2.
  freezeDuration = std::max(freezeTime, freezeDuration);
  SetAnimationPaused(true);
  if (!IsDestroyed && ORCAAgent && freezeDuration > 0) ORCAAgent->navigationEnabled = false;
}

// Ends a running freeze whichever way it is called, also when it restricts movement.
void Agent::SetMoveRestricted(bool restricted) {
  freezeDuration = 0;
  if (ORCAAgent) ORCAAgent->navigationEnabled = !restricted;
}

// An actor whose moveSpeed is 0 or less is not pushed. With a PlayerForceFactor of 2, a knockback
// of 3 gives a factor of 5; a dead actor hit without knockback still gets the 2.
void Agent::CheckKnockback(float knockback, const Vector3& hitForce) {
  if (StatsInfo.moveSpeed <= 0) return;
  float factor = 0;
  if (knockback > 0) {
    factor = StaticDatas->PlayerForceFactor + knockback;
  } else if (!IsAliving()) {
    factor = StaticDatas->PlayerForceFactor;
  } else {
    return;
  }
  ToKnockback(hitForce * factor);
}

void Agent::ToKnockback(const Vector3& velocity) {
  if (IsIgnoreKnockback) return;
  // Replaces an earlier push instead of adding to it. Switching navigation off is what hands the
  // actor to AgentManager's knock-back pass.
  KnockbackVelocity = velocity;
  if (!IsDestroyed && ORCAAgent) ORCAAgent->navigationEnabled = false;
}

// The push is cleared in all cases, but a dead or frozen actor keeps navigation as it was.
void Agent::ToNavigation() {
  if (IsAliving() && ORCAAgent && freezeDuration <= 0) ORCAAgent->navigationEnabled = true;
  KnockbackVelocity = Vector3(0);
}

}  // namespace drevomil
