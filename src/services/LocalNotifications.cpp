/*
 * Keeps channels, scheduled and delivered notifications in three lists, and mirrors them in one
 * JSON file. Construction reads the file and then moves what has fallen due from the schedule to
 * the delivered list; nothing here looks at the clock after that. Each change to the lists by a
 * public method rewrites the whole file through Save. The ToJson functions and their From
 * counterparts must agree on keys and ranges, since a single entry that cannot be read makes Read
 * set the whole file aside.
 */
#include "services/LocalNotifications.h"

#include <filesystem>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/Application.h"
#include "engine/Log.h"

namespace drevomil {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using namespace std::chrono;

/// Far more than a game schedules; a file that holds more was not written by this service.
constexpr std::uintmax_t kLargestFile = 1 << 20;
/// Far longer than a game repeats a notification, and short enough that no sum of times overflows.
constexpr minutes kLongestRepeat = days(3660);

// The inverse of ParseLocal, to the second: the floor to days gives the date, the rest gives the
// clock, and a fraction of a second is lost.
std::string LocalText(LocalTime time) {
  const local_days day = floor<days>(time);
  const year_month_day date{day};
  const hh_mm_ss clock{floor<seconds>(time - day)};
  return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", static_cast<int>(date.year()),
                     static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                     clock.hours().count(), clock.minutes().count(), clock.seconds().count());
}

LocalTime ParseLocal(const std::string& text) {
  int year = 0;
  unsigned month = 0, day = 0;
  int hour = 0, minute = 0, second = 0;
  char tail = 0;
  // The trailing %c catches leftovers. A full time converts exactly six fields; "2024-03-05
  // 14:30:00Z" converts seven and "2024-03-05" three, and both are refused.
  if (std::sscanf(text.c_str(), "%d-%u-%u %d:%d:%d%c", &year, &month, &day, &hour, &minute, &second, &tail) !=
      6) {
    throw std::runtime_error("not a local date and time: " + text);
  }
  const year_month_day date{std::chrono::year(year), std::chrono::month(month), std::chrono::day(day)};
  // The ranges alone would let 2023-02-29 through; ok() knows the length of each month. Hour 24
  // and second 60 are refused as well.
  if (!date.ok() || hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59) {
    throw std::runtime_error("not a local date and time: " + text);
  }
  return local_days(date) + hours(hour) + minutes(minute) + seconds(second);
}

/// A whole number within the limits; the library's own conversion would take 1e300 for an int.
std::int64_t WholeFrom(const json& node, std::int64_t lowest, std::int64_t highest) {
  // Fractions are refused even when whole in value: 3.0 is stored as a floating number and does
  // not count as an integer.
  if (!node.is_number_integer()) throw std::runtime_error("expected a whole number");
  // Positive numbers are read as unsigned, and may lie past the largest signed one.
  const bool fits = node.is_number_unsigned()
                        ? node.get<std::uint64_t>() <= static_cast<std::uint64_t>(highest) &&
                              node.get<std::int64_t>() >= lowest
                        : node.get<std::int64_t>() >= lowest && node.get<std::int64_t>() <= highest;
  // Read as an int, 3000000000 exceeds 2147483647 and throws here, before the cast in IntFrom
  // could change its value.
  if (!fits)
    throw std::runtime_error(fmt::format("{} is not within {} and {}", node.dump(), lowest, highest));
  return node.get<std::int64_t>();
}

int IntFrom(const json& node) {
  return static_cast<int>(WholeFrom(node, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// The count is the number of enumerators, which must run from 0 without gaps: a count of 3 admits
// 0, 1 and 2.
template <class Enum>
Enum EnumFrom(const json& node, int count) {
  return static_cast<Enum>(WholeFrom(node, 0, count - 1));
}

// Keeps the order of the items. An exception from one conversion abandons the whole list.
template <class T, class Convert>
std::vector<T> ListFrom(const json& node, Convert convert) {
  std::vector<T> list;
  for (const json& item : node) list.push_back(convert(item));
  return list;
}

// Enumerations are saved as their numbers, so reordering the enumerators would change what
// existing files mean.
json ToJson(const NotificationChannel& channel) {
  return {{"id", channel.id},
          {"name", channel.name},
          {"description", channel.description},
          {"showBadge", channel.showBadge},
          {"lights", channel.lights},
          {"vibrate", channel.vibrate},
          {"importance", static_cast<int>(channel.importance)},
          {"style", static_cast<int>(channel.style)},
          {"lockScreen", static_cast<int>(channel.lockScreen)},
          {"vibrationPattern", channel.vibrationPattern}};
}

NotificationChannel ChannelFrom(const json& node) {
  // Each key is required, since at() throws on a missing one. The counts 3, 2 and 3 mirror the
  // enumerators in Notifications.h and must grow with them, or a channel saved with a new value
  // will be refused at the next launch.
  return {.id = node.at("id").get<std::string>(),
          .name = node.at("name").get<std::string>(),
          .description = node.at("description").get<std::string>(),
          .showBadge = node.at("showBadge").get<bool>(),
          .lights = node.at("lights").get<bool>(),
          .vibrate = node.at("vibrate").get<bool>(),
          .importance = EnumFrom<NotificationImportance>(node.at("importance"), 3),
          .style = EnumFrom<NotificationStyle>(node.at("style"), 2),
          .lockScreen = EnumFrom<LockScreenVisibility>(node.at("lockScreen"), 3),
          .vibrationPattern = ListFrom<int>(node.at("vibrationPattern"), IntFrom)};
}

json ToJson(const Notification& notification) {
  json node = {{"title", notification.title},
               {"body", notification.body},
               {"group", notification.group},
               {"deliveryTime", LocalText(notification.deliveryTime)},
               {"smallIcon", notification.smallIcon},
               {"largeIcon", notification.largeIcon},
               {"badgeNumber", notification.badgeNumber}};
  // The key is written only for a repeating notification; its absence is how NotificationFrom
  // recognises one that comes once.
  if (notification.repeatInterval) node["repeatMinutes"] = notification.repeatInterval->count();
  return node;
}

Notification NotificationFrom(const json& node) {
  Notification notification{.title = node.at("title").get<std::string>(),
                            .body = node.at("body").get<std::string>(),
                            .group = node.at("group").get<std::string>(),
                            .deliveryTime = ParseLocal(node.at("deliveryTime").get<std::string>()),
                            .smallIcon = node.at("smallIcon").get<std::string>(),
                            .largeIcon = node.at("largeIcon").get<std::string>(),
                            .badgeNumber = IntFrom(node.at("badgeNumber"))};
  if (node.contains("repeatMinutes")) {
    // The lower limit of 1 keeps DeliverDue from dividing by zero. The upper one is 3660 days, or
    // 5270400 minutes, the same as in Schedule.
    notification.repeatInterval = minutes(WholeFrom(node.at("repeatMinutes"), 1, kLongestRepeat.count()));
  }
  return notification;
}

}  // namespace

LocalNotifications::LocalNotifications() : path_(Application::DataDir() + "/" + std::string(kFileName)) {
  // Must come before DeliverDue, which works on the schedule read here.
  Read();
  DeliverDue();
}

void LocalNotifications::Read() {
  std::error_code error;
  if (!fs::exists(path_, error)) return;
  try {
    if (fs::file_size(path_) > kLargestFile) throw std::runtime_error("the file is too large");
    std::ifstream file(path_, std::ios::binary);
    const json saved = json::parse(file);
    // All three lists are converted into locals before a member is touched, so a fault in the last
    // one leaves the service empty and not half filled.
    auto channels = ListFrom<NotificationChannel>(saved.at("channels"), ChannelFrom);
    auto scheduled = ListFrom<Notification>(saved.at("scheduled"), NotificationFrom);
    auto delivered = ListFrom<Notification>(saved.at("delivered"), NotificationFrom);
    channels_ = std::move(channels);
    scheduled_ = std::move(scheduled);
    delivered_ = std::move(delivered);
  } catch (const std::exception& cause) {
    Log::Warning("notifications: {} is damaged ({}); starting without channels or schedule", path_,
                 cause.what());
    // Moved aside because the next Save would otherwise write over it. The overload with an error
    // code does not throw, and a failed move is passed over.
    fs::rename(path_, path_ + ".damaged", error);
  }
}

void LocalNotifications::DeliverDue() {
  const LocalTime now = Calendar::Now();
  bool changed = false;
  for (auto next = scheduled_.begin(); next != scheduled_.end();) {
    if (next->deliveryTime > now) {
      ++next;
      continue;
    }
    Log::Info("notifications: delivered \"{}\" of {}", next->body, LocalText(next->deliveryTime));
    delivered_.push_back(*next);
    changed = true;
    if (!next->repeatInterval) {
      // erase returns the entry after the removed one, so the iterator must not be advanced again.
      next = scheduled_.erase(next);
      continue;
    }
    // Only the latest of the repeats that were missed is in the tray.
    const auto missed = (now - next->deliveryTime) / *next->repeatInterval;
    // With a time of 08:00, a repeat of 60 minutes and a clock at 10:30, missed is 2 and the new
    // time is 08:00 plus 3 hours, 11:00. The added 1 puts the result after now even when a repeat
    // falls exactly on it: at 10:00 it is again 11:00.
    next->deliveryTime += (missed + 1) * *next->repeatInterval;
    ++next;
  }
  if (changed) Save();
}

void LocalNotifications::Initialise(std::span<const NotificationChannel> channels) {
  for (const NotificationChannel& channel : channels) {
    // Removing before adding keeps ids unique, even when one call names an id twice: the later
    // entry wins. A replaced channel moves to the end, and channels not named here stay known.
    std::erase_if(channels_, [&](const NotificationChannel& old) { return old.id == channel.id; });
    channels_.push_back(channel);
  }
  Save();
}

std::optional<Notification> LocalNotifications::CreateNotification() {
  if (channels_.empty()) return std::nullopt;
  return Notification{};
}

bool LocalNotifications::Schedule(const Notification& notification) {
  // The channel must be known already, from Initialise or from the file.
  const bool known = std::ranges::any_of(
      channels_, [&](const NotificationChannel& channel) { return channel.id == notification.group; });
  if (!known) {
    Log::Warning("notifications: no channel \"{}\" for \"{}\"", notification.group, notification.body);
    return false;
  }
  // An interval of zero would make DeliverDue divide by zero, and one above the limit would be
  // refused when the file is read back.
  if (notification.repeatInterval &&
      (notification.repeatInterval->count() <= 0 || *notification.repeatInterval > kLongestRepeat)) {
    Log::Warning("notifications: \"{}\" repeats at no interval or at one too long", notification.body);
    return false;
  }
  // A time already past is accepted too; it is delivered when the service is next constructed.
  scheduled_.push_back(notification);
  Save();
  return true;
}

void LocalNotifications::CancelAllScheduled() {
  scheduled_.clear();
  Save();
}

void LocalNotifications::DismissAllDelivered() {
  delivered_.clear();
  Save();
}

void LocalNotifications::Save() const {
  // The arrays are created up front so that an empty list is written as [], under a key that Read
  // requires.
  json saved = {{"channels", json::array()}, {"scheduled", json::array()}, {"delivered", json::array()}};
  for (const auto& channel : channels_) saved["channels"].push_back(ToJson(channel));
  for (const auto& notification : scheduled_) saved["scheduled"].push_back(ToJson(notification));
  for (const auto& notification : delivered_) saved["delivered"].push_back(ToJson(notification));

  // Written beside and then moved over, so that a crash leaves the old schedule or the new one.
  std::error_code error;
  // An error here is not reported by itself; if the folder is missing, opening the file below
  // fails and is logged.
  fs::create_directories(fs::path(path_).parent_path(), error);
  const std::string partial = path_ + ".partial";
  {
    std::ofstream file(partial, std::ios::binary | std::ios::trunc);
    // Invalid UTF-8 in a title or body is replaced, where the default handler would throw out of
    // Save.
    file << saved.dump(2, ' ', false, json::error_handler_t::replace);
    if (!file) {
      Log::Warning("notifications: cannot write {}", partial);
      // Returning before the rename leaves the previous file in place.
      return;
    }
  }
  // The stream was closed at the end of the block above, so its buffered text has been handed over
  // before the file takes its final name.
  fs::rename(partial, path_, error);
  if (error) Log::Warning("notifications: cannot replace {}: {}", path_, error.message());
}

}  // namespace drevomil
