/*
 * Turns each analytics call into one JSON object and appends it to a file of its own in the data
 * folder, one for events and one for accounts. Both classes build their lines with Line, which
 * stamps the time while the call is being handled. The first argument of either Start, the app's
 * key or id, is left unnamed and does not reach the file.
 */
#include "services/LocalAnalytics.h"

#include <fmt/core.h>

#include <ctime>

#include "engine/Application.h"
#include "engine/Calendar.h"
#include "engine/storage/DeviceId.h"

namespace drevomil {
namespace {

using nlohmann::json;

std::string UtcText() {
  const UtcTime now = Calendar::UtcNow();
  // Floored first, so that the whole seconds and the milliseconds below split the same instant; a
  // conversion that rounded up would print the next second beside a late fraction.
  const std::time_t seconds =
      std::chrono::system_clock::to_time_t(std::chrono::floor<std::chrono::seconds>(now));
  std::tm utc{};
  gmtime_r(&seconds, &utc);
  // The count is in the finer unit of UtcTime and a second, so the three digits rely on that unit
  // being a millisecond.
  const auto milliseconds = (now.time_since_epoch() % std::chrono::seconds(1)).count();
  // tm counts years from 1900 and months from 0: 124 and 2 come out as 2024-03.
  return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:03}Z", utc.tm_year + 1900, utc.tm_mon + 1,
                     utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec, milliseconds);
}

json Line(std::string_view key, json value) {
  return json{{"time", UtcText()}, {std::string(key), std::move(value)}};
}

std::string InDataFolder(std::string_view name) { return Application::DataDir() + "/" + std::string(name); }

}  // namespace

LocalEventAnalytics::LocalEventAnalytics(std::uintmax_t capBytes)
    : file_(InDataFolder(kFileName), capBytes) {}

void LocalEventAnalytics::Start(std::string_view, std::string_view channel, bool logOutput) {
  file_.Append(Line("start", {{"channel", channel}, {"log_output", logOutput}}));
}

void LocalEventAnalytics::SetUserLevel(int level) { file_.Append(Line("user_level", level)); }

void LocalEventAnalytics::LogEvent(std::string_view name) { file_.Append(Line("event", name)); }

void LocalEventAnalytics::LogEvent(std::string_view name, const AnalyticsTexts& values) {
  json line = Line("event", name);
  line["values"] = values;
  file_.Append(std::move(line));
}

LocalAccountAnalytics::LocalAccountAnalytics(std::uintmax_t capBytes)
    : file_(InDataFolder(kFileName), capBytes) {}

void LocalAccountAnalytics::EnableBackgroundSessions(bool on) {
  file_.Append(Line("background_sessions", on));
}

void LocalAccountAnalytics::Start(std::string_view, std::string_view channel) {
  file_.Append(Line("start", {{"channel", channel}}));
}

// The qualification reaches the free function; a bare DeviceId() would find this method again and
// recurse without end.
std::string LocalAccountAnalytics::DeviceId() const { return drevomil::DeviceId(); }

AnalyticsAccount LocalAccountAnalytics::MakeAnonymousAccount() const { return {.accountId = DeviceId()}; }

void LocalAccountAnalytics::Login(std::string_view deviceId, const AnalyticsAccount& account) {
  file_.Append(Line(
      "login", {{"device", deviceId}, {"account", account.accountId}, {"property1", account.property1}}));
}

void LocalAccountAnalytics::LogEvent(std::string_view name, double value, const AnalyticsObjects& values) {
  // Made an object at once, so that a call without values writes {} and not null.
  json objects = json::object();
  for (const auto& [key, object] : values) {
    // Whichever type the variant holds is stored as its own JSON type, not as text.
    std::visit([&](const auto& held) { objects[key] = held; }, object);
  }
  json line = Line("event", name);
  line["value"] = value;
  line["values"] = std::move(objects);
  file_.Append(std::move(line));
}

void LocalAccountAnalytics::OnApplicationPause() { file_.Append(Line("pause", true)); }

}  // namespace drevomil
