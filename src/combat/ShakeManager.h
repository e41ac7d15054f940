/// The one pending haptic pulse. Requests overwrite each other; the menu hub flushes it every 0.2 s of
/// scaled time, so no pulse plays while the battle's time is stopped. Nothing is requested or played while
/// the profile's vibration switch is off.
#pragma once

#include "engine/PerRun.h"
#include "engine/Port.h"

namespace drevomil {

enum class ShakeType { None, Light, Medium, Heavy };

/// The device's vibration.
class IHaptics {
 public:
  virtual ~IHaptics() = default;
  virtual void Impact(ShakeType strength) = 0;
};

inline constexpr Port<IHaptics> Haptics;

struct ShakeState {
  int ShakeType = 0;
};

namespace ShakeManager {

/// Seconds of scaled time between two flushes.
inline constexpr float ShakeMinInterval = 0.2f;
inline constexpr PerRun<ShakeState> state;

void LightShake();
void MediumShake();
void HeavyShake();
/// Plays the pending pulse when vibration is on and a device is wired, and clears it in every case.
void DoShake();

}  // namespace ShakeManager

}  // namespace drevomil
