/// The notifications of the desktop game, which has no tray: the channels and the schedule are kept in a
/// file in the data folder, and what fell due while the game was away counts as delivered at the next
/// launch, where the log shows it.
#pragma once

#include <vector>

#include "services/Notifications.h"

namespace drevomil {

class LocalNotifications : public INotifications {
 public:
  static constexpr std::string_view kFileName = "notifications.json";
  /// Reads the file, and delivers what has fallen due since it was written. A damaged file is logged and
  /// set aside, and the service starts empty.
  LocalNotifications();

  void Initialise(std::span<const NotificationChannel> channels) override;
  std::optional<Notification> CreateNotification() override;
  bool Schedule(const Notification& notification) override;
  void CancelAllScheduled() override;
  void DismissAllDelivered() override;

  const std::vector<NotificationChannel>& Channels() const { return channels_; }
  const std::vector<Notification>& Scheduled() const { return scheduled_; }
  const std::vector<Notification>& Delivered() const { return delivered_; }

 private:
  void Read();
  void DeliverDue();
  void Save() const;

  std::string path_;
  std::vector<NotificationChannel> channels_;
  std::vector<Notification> scheduled_;
  std::vector<Notification> delivered_;
};

}  // namespace drevomil
