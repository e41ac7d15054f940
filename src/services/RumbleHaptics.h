/// Haptics of the desktop game: the rumble of a game controller, where one with a motor is plugged in.
#pragma once

#include <SDL.h>

#include "services/Haptics.h"

namespace drevomil {

class RumbleHaptics : public IHaptics {
 public:
  RumbleHaptics();
  ~RumbleHaptics() override;
  RumbleHaptics(const RumbleHaptics&) = delete;
  RumbleHaptics& operator=(const RumbleHaptics&) = delete;

  void Impact(HapticStrength strength) override;
  bool HasDevice() const { return controller_ != nullptr; }

 private:
  /// Opens the first controller that can rumble, at most once a second.
  void LookForDevice();

  bool available_ = false;
  SDL_GameController* controller_ = nullptr;
  double lastLook_ = -1;
};

}  // namespace drevomil
