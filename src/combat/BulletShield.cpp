// A bullet as a shield: the simple shield on its origin, and the charged shield with its ring of lights.
#include "battle/Agent.h"
#include "combat/Bullet.h"
#include "combat/ShieldChargeOrigin.h"
#include "core/GameHelper.h"
#include "core/GamePoolManager.h"
#include "data/records/WeaponInfo.h"

namespace drevomil {

namespace {

constexpr float kMillisecond = 0.001f;

}  // namespace

// Answers a hit with the weapon's clampDamage when the shield takes it, or with kNoEffect. The
// simple shield is asked first; the charged one needs an attacker, since its answer depends on
// direction.
int Bullet::OnShieldHanlder(Ref<Agent> attacker) {
  if (!Info) return kNoEffect;
  if (isShield) {
    // The first hit opens a window of shieldInvulTime, and further hits inside it cost nothing: at
    // 500, hits within half a second count as one.
    if (!isShieldActived) {
      isShieldActived = true;
      ++shieldActiveCount;
      shieldInvlTime = static_cast<float>(Info->shieldInvulTime) * kMillisecond;
    }
    return Info->clampDamage;
  }
  if (isChargedShieldManager && attacker) return ChargedShieldAnswer(*attacker);
  return kNoEffect;
}

// Charges are judged when the window closes, so the last one still protects for its full time.
// With shieldCharges at 2, the first window ends with the shield ready again and the second with
// its destruction.
void Bullet::UpdateSimpleShield() {
  if (Origin) Object().SetPosition(Origin->FeetPosition());
  if (!isShieldActived) return;
  shieldInvlTime -= GameHelper::deltaTime();
  if (shieldInvlTime > 0) return;
  if (shieldActiveCount >= shieldCharges) {
    ToDestroy();
  } else {
    isShieldActived = false;
  }
}

int Bullet::ChargedShieldAnswer(Agent& attacker) {
  if (!Owner) return kNoEffect;
  // Measured from the owner's forward, so a chargedShieldAngle of 60 covers 60 degrees to either
  // side.
  const float angle = Angle(Owner->Forward(), attacker.FeetPosition() - Owner->FeetPosition());
  if (angle > chargedShieldAngle || shieldCharges <= 0) return kNoEffect;
  if (!isShieldActived) {
    isShieldActived = true;
    shieldInvlTime = static_cast<float>(Info->shieldInvulTime) * kMillisecond;
    --shieldCharges;
    // Takes the charge from the last light that still has some, while relighting starts from the
    // front.
    for (auto origin = shieldChargeOrigins.rbegin(); origin != shieldChargeOrigins.rend(); ++origin) {
      if (!*origin || (*origin)->RemainChargeTimes <= 0) continue;
      if (--(*origin)->RemainChargeTimes <= 0) (*origin)->ToDark();
      break;
    }
    if (shieldCharges <= 0 && chargedShieldEffect) chargedShieldEffect->SetActive(false);
    if (isChargeShieldBounceBullet && BounceBulletPrefab) {
      const Vector3 back = attacker.FeetPosition() - Owner->FeetPosition();
      SpawnBullet(Origin, Object().Position(), LookRotation(back), Anchor, TargetRotation, BounceBulletPrefab,
                  true);
    }
  }
  return Info->clampDamage;
}

// Old lights are released first so that a repeated start does not add to them, and placing comes
// after spawning because the layout depends on the final count.
void Bullet::InitChargedShieldManager() {
  if (chargedShieldEffect) chargedShieldEffect->SetActive(false);
  ReleaseChargeOrigins();
  const int count = Info->amount + (Owner ? Owner->StatsInfo.amount : 0);
  for (int i = 0; i < count; ++i) SpawnChargeOrigin();
  PlaceChargeOrigins();
  lastShieldChargeOriginLightTime = Now();
  // The charges that it starts with are as real as those that lights add, and show alike.
  if (shieldCharges > 0 && chargedShieldEffect) chargedShieldEffect->SetActive(true);
}

void Bullet::SpawnChargeOrigin() {
  if (!shieldChargeOriginPrefab) return;
  SceneObject& self = Object();
  Ref<SceneObject> spawned =
      GamePoolManager::instance->Spawn(shieldChargeOriginPrefab, self.Position(), self.Rotation());
  if (!spawned) return;
  spawned->SetParent(&self);
  Ref<ShieldChargeOrigin> origin = spawned->GetComponent<ShieldChargeOrigin>();
  // A pooled object may already carry the component from an earlier use.
  if (!origin) origin = spawned->AddComponent<ShieldChargeOrigin>();
  shieldChargeOrigins.push_back(origin);
  origin->Init(Ref<Bullet>(this));
  origin->AddMaxChargeTiems(Info->charges);
}

void Bullet::PlaceChargeOrigins() {
  const std::size_t count = shieldChargeOrigins.size();
  if (count == 0 || count > ShieldChargeOriginOffsets.size()) return;
  const std::vector<Vector3>& offsets = ShieldChargeOriginOffsets[count - 1].Offsets;
  for (std::size_t i = 0; i < count && i < offsets.size(); ++i) {
    if (shieldChargeOrigins[i])
      shieldChargeOrigins[i]->Object().SetPosition(Object().Position() + offsets[i]);
  }
}

// Relights one dark light per cycle. Owner and Info must be set once a light is dark.
void Bullet::UpdateChargedShieldManager() {
  const float now = Now();
  if (isShieldActived) {
    shieldInvlTime -= GameHelper::deltaTime();
    if (shieldInvlTime <= 0) isShieldActived = false;
  }
  if (!HasDarkShieldChargeOrigin()) {
    // Moving the start along while all lights are lit makes the cycle begin when one goes dark,
    // not earlier.
    lastShieldChargeOriginLightTime = now;
    return;
  }
  // Cooldowns of 0.5 and 0.5 with an interval of 3000 give a cycle of 3 seconds.
  const float cycle =
      (Owner->StatsInfo.cooldown + Info->cooldown) * static_cast<float>(Info->interval) * kMillisecond;
  if (now - lastShieldChargeOriginLightTime < cycle) return;
  lastShieldChargeOriginLightTime = now;
  for (const Ref<ShieldChargeOrigin>& origin : shieldChargeOrigins) {
    if (origin && origin->RemainChargeTimes <= 0) {
      origin->ToLight();
      break;
    }
  }
}

bool Bullet::HasDarkShieldChargeOrigin() const {
  for (const Ref<ShieldChargeOrigin>& origin : shieldChargeOrigins) {
    if (origin && origin->RemainChargeTimes <= 0) return true;
  }
  return false;
}

void Bullet::AddShieldCharge(int charge) {
  shieldCharges += charge;
  if (shieldCharges > 0 && chargedShieldEffect) chargedShieldEffect->SetActive(true);
}

void Bullet::OnInfoChanged() {
  // A manager without origins has nothing to raise; it has none to grow either until its amount rises.
  if (!isChargedShieldManager || !Info) return;
  // Read before new lights are spawned, since on an empty ring the first new one would become the
  // front and hide the old value of 0.
  const int before = shieldChargeOrigins.empty() || !shieldChargeOrigins.front()
                         ? 0
                         : shieldChargeOrigins.front()->MaxChargeTimes;
  const int wanted = Info->amount + (Owner ? Owner->StatsInfo.amount : 0);
  // Lights are added up to the wanted number; a lower number removes none.
  while (static_cast<int>(shieldChargeOrigins.size()) < wanted) {
    const std::size_t had = shieldChargeOrigins.size();
    SpawnChargeOrigin();
    // A failed spawn leaves the size unchanged, and without this exit the loop would not end.
    if (shieldChargeOrigins.size() == had) break;
  }
  PlaceChargeOrigins();
  if (before >= Info->charges) return;
  for (const Ref<ShieldChargeOrigin>& origin : shieldChargeOrigins) {
    if (origin) origin->AddMaxChargeTiems(Info->charges);
  }
}

// Lights go back to the pool before the list is cleared, because the list is what leads to them.
void Bullet::ReleaseChargeOrigins() {
  for (const Ref<ShieldChargeOrigin>& origin : shieldChargeOrigins) {
    if (origin) GamePoolManager::instance->Despawn(&origin->Object(), 0);
  }
  shieldChargeOrigins.clear();
}

}  // namespace drevomil
