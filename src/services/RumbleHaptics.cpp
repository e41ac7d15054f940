/*
 * Turns an impact into a short rumble of a game controller through SDL. The controller is opened
 * on the first impact that finds one, kept for later impacts, and given up for a new search once
 * it is detached. If the controller subsystem did not start, impacts do nothing.
 */
#include "services/RumbleHaptics.h"

#include "engine/Log.h"
#include "engine/Time.h"

namespace drevomil {
namespace {

constexpr double kSecondsBetweenLooks = 1;

struct Rumble {
  Uint16 strength;
  Uint32 milliseconds;
};

Rumble RumbleOf(HapticStrength strength) {
  switch (strength) {
    case HapticStrength::Light:
      return {0x3fff, 20};
    case HapticStrength::Medium:
      return {0x8fff, 40};
    case HapticStrength::Heavy:
      return {0xffff, 70};
  }
  return {0, 0};
}

}  // namespace

RumbleHaptics::RumbleHaptics() {
  available_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
  if (!available_) Log::Info("haptics: no game controllers, so no rumble ({})", SDL_GetError());
}

RumbleHaptics::~RumbleHaptics() {
  // The handle is closed while the subsystem it belongs to is still up.
  if (controller_) SDL_GameControllerClose(controller_);
  if (available_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void RumbleHaptics::Impact(HapticStrength strength) {
  if (!available_) return;
  if (controller_ && !SDL_GameControllerGetAttached(controller_)) {
    SDL_GameControllerClose(controller_);
    controller_ = nullptr;
  }
  if (!controller_) LookForDevice();
  if (!controller_) return;
  const Rumble rumble = RumbleOf(strength);
  SDL_GameControllerRumble(controller_, rumble.strength, rumble.strength, rumble.milliseconds);
}

void RumbleHaptics::LookForDevice() {
  const double now = Time::clock->real;
  // The negative start value lets the first look through; after a look at 10.0, the next can
  // happen from 11.0 on.
  if (lastLook_ >= 0 && now - lastLook_ < kSecondsBetweenLooks) return;
  lastLook_ = now;
  for (int i = 0; i < SDL_NumJoysticks(); ++i) {
    if (!SDL_IsGameController(i)) continue;
    SDL_GameController* controller = SDL_GameControllerOpen(i);
    if (!controller) continue;
    if (SDL_GameControllerHasRumble(controller)) {
      controller_ = controller;
      return;
    }
    // A controller without rumble is closed here, as no later code would hold its handle.
    SDL_GameControllerClose(controller);
  }
}

}  // namespace drevomil
