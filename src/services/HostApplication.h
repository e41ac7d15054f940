/// The application that hosts the game on the device: calls into it, the links it opens, and the messages
/// that it sends back to the game.
#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "engine/Port.h"

namespace drevomil {

using HostArgument = std::variant<std::string, int>;

/// Names that the host and the game agree on.
namespace HostCalls {
/// A static call with one key; answers the remote configuration's value as text, empty for none.
inline constexpr std::string_view kGetConfigValue = "GetConfigValue";
/// A call on the activity; the host answers later with the message `kAdvertisingIdAnswer`.
inline constexpr std::string_view kRequestAdvertisingId = "R7Q_requestIDFA";
inline constexpr std::string_view kLogEvent = "logEvent";
inline constexpr std::string_view kSetCustomHeader = "setCustomHeader";
/// Methods of the host's messages, which are JSON objects with the texts "method" and "params".
inline constexpr std::string_view kAdvertisingIdAnswer = "requestIDFA";
inline constexpr std::string_view kUpdateConfig = "updateConfig";
}  // namespace HostCalls

/// Main thread only.
class IHostApplication {
 public:
  virtual ~IHostApplication() = default;
  /// A call on the activity, the screen of the host that shows the game.
  virtual void CallActivity(std::string_view method, std::span<const HostArgument> arguments) = 0;
  /// A static call on the host application class.
  virtual std::string CallStatic(std::string_view method, std::string_view argument) = 0;
  /// Asks the device to show a web or store page. False when the link is refused.
  virtual bool OpenLink(std::string_view link) = 0;
  /// The one receiver of the host's messages. They are delivered at the start of a frame; those that
  /// come while there is no receiver wait for one.
  virtual void SetMessageReceiver(std::function<void(const std::string&)> receiver) = 0;
  virtual bool IsInternetReachable() const = 0;
  virtual std::string DeviceModel() const = 0;
};

inline constexpr Port<IHostApplication> HostApplication;

}  // namespace drevomil
