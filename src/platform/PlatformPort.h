/// What the platform layer needs from the battle world and from the tiers above it: the menu hub's state
/// and panels, and the battle driver's suspension.
#pragma once

#include <string>
#include <string_view>

#include "engine/Port.h"
#include "services/Adverts.h"

namespace drevomil {

class IPlatformPort {
 public:
  virtual ~IPlatformPort() = default;

  // The battle driver.
  /// A driver exists and the hub is in one of its battle states.
  virtual bool IsBattleRunning() const = 0;
  virtual bool IsWorldSuspended() const = 0;
  virtual void SetWorldSuspended(bool suspended) = 0;
  /// The battle's service object, which must exist before any start-up object does.
  virtual void CreateBattleManager() = 0;

  // The menu hub.
  /// The name of the hub's state: "Init", "Ready", "Playing", "LevelUp" or "Lost".
  virtual std::string HubStateName() const = 0;
  virtual int Diamond() const = 0;
  /// Where the banner goes, in pixels; zero when the menu has none.
  virtual BannerRect BannerArea() const = 0;
  /// The generic message box with that content and the hub's default title and buttons.
  virtual void ShowMessageBox(std::string_view content) = 0;
};

inline constexpr Port<IPlatformPort> PlatformPort;

}  // namespace drevomil
