/*
 * Checks that notification channels and schedules live in a file and not just in the object. The
 * tests create one LocalNotifications, let it go, then create another that must find the same
 * state. Moving the calendar between the two shows what became due in the meantime. Blocks end the
 * first object's life before the next one reads the file.
 */
#include "services/LocalNotifications.h"

#include <gmock/gmock.h>

#include "support/engine/EngineTest.h"

namespace drevomil {
namespace {

using namespace std::chrono;
using testing::IsEmpty;
using testing::SizeIs;

const NotificationChannel kChannels[] = {
    {.id = "earning_channel0", .name = "收益通知", .description = "收益通知"},
    {.id = "reminder_channel1",
     .name = "提醒通知",
     .description = "提醒通知",
     .vibrationPattern = {100, 200}},
};

/// Launches begin at noon on 10 March 2025.
const LocalTime kNoon = local_days(2025y / 3 / 10) + 12h;

// The group depends on whether an interval is present, not on its length. A repeat of zero minutes
// therefore still names a known channel, and its refusal in the last test can only come from the
// interval.
Notification Reminder(LocalTime when, std::optional<minutes> repeat) {
  return {.title = "去看看",
          .body = "飞剑擦得锃亮，赶紧修炼",
          .group = repeat ? "reminder_channel1" : "earning_channel0",
          .deliveryTime = when,
          .smallIcon = "status_icon",
          .largeIcon = "status_icon_l",
          .badgeNumber = 1,
          .repeatInterval = repeat};
}

class LocalNotificationsTest : public EngineTest {};

TEST_F(LocalNotificationsTest, ChannelsAndScheduleOutlastARelaunch) {
  {
    LocalNotifications notifications;
    // Without channels there is nothing to carry a notification, so this is false until Initialise
    // has run.
    EXPECT_FALSE(notifications.CreateNotification());
    notifications.Initialise(kChannels);
    ASSERT_TRUE(notifications.CreateNotification());
    // This one is due at 01:00 the next day, later than the daily one at 18:00, yet it is expected
    // at index 0: the list keeps the order of scheduling, not of time.
    EXPECT_TRUE(notifications.Schedule(Reminder(kNoon + 13h, std::nullopt)));
    EXPECT_TRUE(notifications.Schedule(Reminder(kNoon + 6h, hours(24))));
  }
  Relaunch();
  // Initialise is not called again, so the channels can only come from the file.
  LocalNotifications notifications;
  ASSERT_THAT(notifications.Channels(), SizeIs(2));
  EXPECT_EQ(notifications.Channels()[1].name, "提醒通知");
  EXPECT_EQ(notifications.Channels()[1].vibrationPattern, (std::vector<int>{100, 200}));
  ASSERT_THAT(notifications.Scheduled(), SizeIs(2));
  const Notification& daily = notifications.Scheduled()[1];
  EXPECT_EQ(daily.deliveryTime, kNoon + 6h);
  EXPECT_EQ(daily.repeatInterval, hours(24));
  EXPECT_EQ(daily.body, "飞剑擦得锃亮，赶紧修炼");
  EXPECT_EQ(daily.largeIcon, "status_icon_l");
  EXPECT_FALSE(notifications.Scheduled()[0].repeatInterval);

  // Cancelling must reach the file too, or the schedule would return with the next launch.
  notifications.CancelAllScheduled();
  Relaunch();
  EXPECT_THAT(LocalNotifications().Scheduled(), IsEmpty());
}

TEST_F(LocalNotificationsTest, WhatFellDueWhileAwayIsDelivered) {
  {
    LocalNotifications notifications;
    notifications.Initialise(kChannels);
    notifications.Schedule(Reminder(kNoon + 1h, std::nullopt));
    notifications.Schedule(Reminder(kNoon + 6h, hours(24)));
    notifications.Schedule(Reminder(kNoon + 30h, std::nullopt));
  }
  // Back three days later, at 19:00.
  Calendar::Set(kNoon + 72h + 7h);
  {
    LocalNotifications notifications;
    // It is now 79 hours after the first noon. The one-off reminders at 1 and 30 hours are both
    // due. The daily one passed at 6, 30, 54 and 78 hours but is delivered once, which makes
    // three.
    ASSERT_THAT(notifications.Delivered(), SizeIs(3));
    EXPECT_TRUE(WasLogged("delivered"));
    ASSERT_THAT(notifications.Scheduled(), SizeIs(1));
    // The daily reminder moves on in steps of 24 hours to the first time still ahead: 6, 30, 54,
    // 78, then 102 hours, which is 18:00 on 14 March.
    EXPECT_EQ(notifications.Scheduled()[0].deliveryTime, kNoon + 96h + 6h);
    notifications.DismissAllDelivered();
  }
  EXPECT_THAT(LocalNotifications().Delivered(), IsEmpty());
}

TEST_F(LocalNotificationsTest, RefusesWhatNoChannelCarriesAndADamagedFile) {
  {
    LocalNotifications notifications;
    notifications.Initialise(kChannels);
    Notification stray = Reminder(kNoon + 1h, std::nullopt);
    stray.group = "other";
    EXPECT_FALSE(notifications.Schedule(stray));
    EXPECT_FALSE(notifications.Schedule(Reminder(kNoon + 1h, minutes(0))));
    EXPECT_THAT(notifications.Scheduled(), IsEmpty());
  }
  // This is valid JSON, but the title is a number where text belongs. The object above is already
  // gone and cannot write over it.
  dataFolder.Write(LocalNotifications::kFileName, R"({"channels": [], "scheduled": [{"title": 1}]})");
  LocalNotifications notifications;
  EXPECT_TRUE(WasLogged("is damaged"));
  EXPECT_THAT(notifications.Channels(), IsEmpty());
  EXPECT_FALSE(notifications.CreateNotification());
}

}  // namespace
}  // namespace drevomil
