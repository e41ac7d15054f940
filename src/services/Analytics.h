/// The two analytics services that the game reports to side by side. Both are called from the main thread
/// and must not hold it up.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <variant>

#include "engine/Port.h"

namespace drevomil {

using AnalyticsTexts = std::map<std::string, std::string>;

/// Takes events with text values.
class IEventAnalytics {
 public:
  virtual ~IEventAnalytics() = default;
  /// `logOutput` lets the service write its own diagnostics. The key is never written to a log.
  virtual void Start(std::string_view appKey, std::string_view channel, bool logOutput) = 0;
  virtual void SetUserLevel(int level) = 0;
  virtual void LogEvent(std::string_view name) = 0;
  virtual void LogEvent(std::string_view name, const AnalyticsTexts& values) = 0;
};

using AnalyticsObject = std::variant<std::string, std::int64_t, double, bool>;
using AnalyticsObjects = std::map<std::string, AnalyticsObject>;

/// The player as the account service knows them: anonymous, with one property.
struct AnalyticsAccount {
  std::string accountId;
  int property1 = 0;
};

/// Takes events with a number and values of any kind, and knows the player's account.
class IAccountAnalytics {
 public:
  virtual ~IAccountAnalytics() = default;
  /// Whether time spent in the background still counts to the session.
  virtual void EnableBackgroundSessions(bool on) = 0;
  /// The id is never written to a log.
  virtual void Start(std::string_view appId, std::string_view channel) = 0;
  /// The id by which this device is known to the service.
  virtual std::string DeviceId() const = 0;
  /// Anonymous, named by the device.
  virtual AnalyticsAccount MakeAnonymousAccount() const = 0;
  virtual void Login(std::string_view deviceId, const AnalyticsAccount& account) = 0;
  virtual void LogEvent(std::string_view name, double value, const AnalyticsObjects& values) = 0;
  /// The application goes to the background or away.
  virtual void OnApplicationPause() = 0;
};

inline constexpr Port<IEventAnalytics> EventAnalytics;
inline constexpr Port<IAccountAnalytics> AccountAnalytics;

}  // namespace drevomil
