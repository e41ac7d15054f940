/// The market's play-time limits for minors and its real-name check. The service answers through one
/// callback with a result code and a message.
#pragma once

#include <functional>
#include <string>

#include "engine/Port.h"

namespace drevomil {

struct AntiAddictionSettings {
  bool useRealNameCheck = true;
  bool usePaymentLimit = false;
  bool useOnlineTimeLimit = true;
  bool useServiceVerification = true;
  bool useCodeVerification = true;
  bool showSwitchAccount = false;
  /// Seconds; negative for the service's own.
  float realNameDuration = -1;
  bool useServerVerification = true;
};

/// Result codes that the service reports.
namespace AntiAddictionCodes {
inline constexpr int kLoginSucceeded = 500;
inline constexpr int kSwitchAccount = 1000;
inline constexpr int kRealNameSucceeded = 1010;
inline constexpr int kRealNameFailed = 1015;
inline constexpr int kPaymentUnlimited = 1020;
inline constexpr int kPaymentLimited = 1025;
inline constexpr int kPlayTimeUsedUp = 1030;
inline constexpr int kRealNameWindowOpened = 1060;
inline constexpr int kChatUnlimited = 1080;
inline constexpr int kUserTypeChanged = 1500;
inline constexpr int kWindowShown = 2000;
inline constexpr int kWindowHidden = 2500;
inline constexpr int kCodeVerified = 3000;
}  // namespace AntiAddictionCodes

/// Called on the main thread, possibly from inside the call that led to it.
using AntiAddictionCallback = std::function<void(int resultCode, const std::string& message)>;

/// Main thread only.
class IAntiAddiction {
 public:
  virtual ~IAntiAddiction() = default;
  virtual void Setup(AntiAddictionCallback callback) = 0;
  /// May come again, with a new configuration.
  virtual void Configure(const AntiAddictionSettings& config) = 0;
  virtual void Login(const std::string& userId, int userType) = 0;
  /// While the application is in the background the service's clock stands still.
  virtual void Stop() = 0;
  virtual void Resume() = 0;
};

inline constexpr Port<IAntiAddiction> AntiAddiction;

}  // namespace drevomil
