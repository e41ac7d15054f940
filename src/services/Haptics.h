/// Short shakes of the device that the player feels.
#pragma once

#include "engine/Port.h"

namespace drevomil {

enum class HapticStrength { Light, Medium, Heavy };

/// Main thread only. A device that cannot shake ignores it.
class IHaptics {
 public:
  virtual ~IHaptics() = default;
  virtual void Impact(HapticStrength strength) = 0;
};

inline constexpr Port<IHaptics> Haptics;

}  // namespace drevomil
