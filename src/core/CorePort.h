/// What the core services need from the tiers above them.
#pragma once

#include <optional>

#include "engine/Port.h"
#include "engine/math/Math.h"
#include "engine/scene/Ref.h"

namespace drevomil {

class Component;

class ICorePort {
 public:
  virtual ~ICorePort() = default;

  /// The battle driver's flag; false where there is no driver.
  virtual bool IsWorldSuspended() const = 0;
  /// The profile's switch for sound effects.
  virtual bool IsVoiceEnabled() const = 0;
  /// The battle manager's `IsEnableSounds`; true where there is no manager.
  virtual bool AreNamedSoundsEnabled() const = 0;
  /// The loader, which stays active for the whole run.
  virtual Ref<Component> DelayHost() = 0;
  /// The tuning value, whatever rate the engine is running at.
  virtual int TargetFrameRate() const = 0;
  /// Where the battle driver's hero stands; none outside a battle.
  virtual std::optional<Vector3> HeroPosition() const = 0;
};

inline constexpr Port<ICorePort> CorePort;

}  // namespace drevomil
