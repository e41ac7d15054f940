/*
 * Requests set one pending strength and DoShake takes it out, so the latest request wins: a light
 * one after a heavy one plays light.
 */
#include "combat/ShakeManager.h"

#include "profile/UserData.h"

namespace drevomil::ShakeManager {

namespace {

void Request(ShakeType type) {
  if (UserData->EnableShake) state->ShakeType = static_cast<int>(type);
}

}  // namespace

void LightShake() { Request(ShakeType::Light); }
void MediumShake() { Request(ShakeType::Medium); }
void HeavyShake() { Request(ShakeType::Heavy); }

void DoShake() {
  const int pending = state->ShakeType;
  // Cleared before the checks, so a pulse that can't play now is dropped, not played late.
  state->ShakeType = 0;
  if (!UserData->EnableShake || !Haptics.IsWired()) return;
  if (pending >= static_cast<int>(ShakeType::Light) && pending <= static_cast<int>(ShakeType::Heavy)) {
    Haptics->Impact(static_cast<ShakeType>(pending));
  }
}

}  // namespace drevomil::ShakeManager
