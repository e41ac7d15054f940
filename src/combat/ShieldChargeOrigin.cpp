/*
 * Switches one light between its three looks and counts its charges. After Init the maximum is 0,
 * so AddMaxChargeTiems has to raise it before ToLight can give any charges; SubChargeTimes then
 * spends them one by one, and the last one turns the light dark.
 */
#include "combat/ShieldChargeOrigin.h"

#include "combat/Bullet.h"
#include "engine/assets/Schema.h"

namespace drevomil {

void ShieldChargeOrigin::Describe(Schema& schema) {
  schema.Field("NormalGo", &ShieldChargeOrigin::NormalGo)
      .Field("LightGo", &ShieldChargeOrigin::LightGo)
      .Field("DarkGo", &ShieldChargeOrigin::DarkGo);
}

void ShieldChargeOrigin::Show(bool normal, bool light, bool dark) {
  if (NormalGo) NormalGo->SetActive(normal);
  if (LightGo) LightGo->SetActive(light);
  if (DarkGo) DarkGo->SetActive(dark);
}

void ShieldChargeOrigin::Init(Ref<Bullet> manager) {
  chargedShieldManager = manager;
  MaxChargeTimes = RemainChargeTimes = 0;
  Show(true, false, false);
}

void ShieldChargeOrigin::AddMaxChargeTiems(int targetMaxTimes) {
  const int rise = targetMaxTimes - MaxChargeTimes;
  // Lit with 1 of 2 left, a new maximum of 3 leaves 2 and gives the shield 1 more. An unlit origin
  // only notes the maximum for its next ToLight.
  if (isLight() && rise > 0) {
    RemainChargeTimes += rise;
    if (chargedShieldManager) chargedShieldManager->AddShieldCharge(rise);
  }
  MaxChargeTimes = targetMaxTimes;
}

void ShieldChargeOrigin::ToLight() {
  Show(false, true, false);
  RemainChargeTimes = MaxChargeTimes;
  if (chargedShieldManager) chargedShieldManager->AddShieldCharge(MaxChargeTimes);
}

void ShieldChargeOrigin::ToDark() {
  // The normal object stays on under the dark one.
  Show(true, false, true);
  RemainChargeTimes = 0;
}

void ShieldChargeOrigin::SubChargeTimes() {
  if (--RemainChargeTimes <= 0) ToDark();
}

}  // namespace drevomil
