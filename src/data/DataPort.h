/// What the game data needs from the tiers above it: the profile, the host application, the shell and the
/// anti-addiction service.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/Port.h"

namespace drevomil {

/// Takes a remote-configuration text and stores it in its tuning value.
using ConfigSetter = std::function<void(std::string_view)>;

/// The features that the anti-addiction service is handed.
struct AntiAddictionConfig {
  bool realNameVerify = false;
  bool paymentLimit = false;
  bool onlineTimeLimit = false;
  bool sdkVerify = false;
  bool codeVerify = false;
  bool switchAccountButton = false;
  float realNameDuration = 0;
  bool serverVerify = false;

  bool operator==(const AntiAddictionConfig&) const = default;
};

class IDataPort {
 public:
  virtual ~IDataPort() = default;

  /// The profile's load, which needs the tables, and its start.
  virtual void LoadUserData() = 0;
  virtual void StartUserData() = 0;

  virtual int PlayerLevel() const = 0;
  virtual int CoinCount() const = 0;
  /// The menu hub's diamonds.
  virtual int DiamondCount() const = 0;
  virtual int TotalADVideoCount() const = 0;
  virtual int TroopVideoSeenCount(int troopId) const = 0;
  /// The player's own touch factor, and whether the player has changed it.
  virtual bool ChangedTouchFactor() const = 0;
  virtual int TouchMoveFactor() const = 0;
  /// Verifications done so far.
  virtual int VerifyCodeCount() const = 0;

  /// The profile's cache of remote-configuration texts. `ReadCacheValue` runs the setter only for a key
  /// that the cache holds; `LoadCacheConfigs` reloads the cache from the store and applies it.
  virtual void ReadCacheValue(std::string_view key, const ConfigSetter& setter) = 0;
  virtual void WriteCacheValue(std::string_view key, std::string_view text) = 0;
  virtual void LoadCacheConfigs() = 0;
  virtual void SaveCacheConfigs() = 0;

  /// The host application's text for a key, empty for none. May throw.
  virtual std::string GetConfigValue(std::string_view key) = 0;
  /// The shell's part in a configuration update.
  virtual void OnShellUpdateConfig() = 0;
  virtual void ConfigureAntiAddiction(const AntiAddictionConfig& config) = 0;
};

inline constexpr Port<IDataPort> DataPort;

}  // namespace drevomil
