/// The device's local notifications: channels that the player can tune, and notifications scheduled on
/// them for a local date and time. Main thread only.
#pragma once

#include <chrono>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/Calendar.h"
#include "engine/Port.h"

namespace drevomil {

enum class NotificationImportance { Low, Normal, High };
enum class NotificationStyle { Quiet, Popup };
enum class LockScreenVisibility { Secret, Private, Public };

struct NotificationChannel {
  std::string id;
  std::string name;
  std::string description;
  bool showBadge = true;
  bool lights = false;
  bool vibrate = true;
  NotificationImportance importance = NotificationImportance::Normal;
  NotificationStyle style = NotificationStyle::Popup;
  LockScreenVisibility lockScreen = LockScreenVisibility::Public;
  /// Alternating off and on times, in milliseconds; empty for the device's own.
  std::vector<int> vibrationPattern;
};

struct Notification {
  std::string title;
  std::string body;
  /// The channel's id.
  std::string group;
  LocalTime deliveryTime{};
  std::string smallIcon;
  std::string largeIcon;
  int badgeNumber = 0;
  /// None for a notification that comes once.
  std::optional<std::chrono::minutes> repeatInterval;
};

class INotifications {
 public:
  virtual ~INotifications() = default;
  /// Makes the channels known; an earlier one of the same id is replaced.
  virtual void Initialise(std::span<const NotificationChannel> channels) = 0;
  /// A blank notification to fill in; none while no channel is known.
  virtual std::optional<Notification> CreateNotification() = 0;
  /// Refuses one whose group names no channel, or whose repeat is not positive, and says why.
  virtual bool Schedule(const Notification& notification) = 0;
  virtual void CancelAllScheduled() = 0;
  /// Takes away those that have been delivered and wait in the tray.
  virtual void DismissAllDelivered() = 0;
};

inline constexpr Port<INotifications> Notifications;

}  // namespace drevomil
