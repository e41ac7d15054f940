/// The analytics services of the desktop game: each writes what it is told to a file of JSON lines in the
/// data folder, and sends nothing anywhere.
#pragma once

#include <cstdint>

#include "services/Analytics.h"
#include "services/JsonLinesFile.h"

namespace drevomil {

/// Every line has "time" (UTC, ISO 8601) and, under one key, what happened: an "event" with its "values"
/// (and on the account service its "value"), or "start", "user_level", "background_sessions", "login" or
/// "pause".
class LocalEventAnalytics : public IEventAnalytics {
 public:
  static constexpr std::string_view kFileName = "analytics-events.jsonl";
  explicit LocalEventAnalytics(std::uintmax_t capBytes);

  void Start(std::string_view appKey, std::string_view channel, bool logOutput) override;
  void SetUserLevel(int level) override;
  void LogEvent(std::string_view name) override;
  void LogEvent(std::string_view name, const AnalyticsTexts& values) override;

  void Flush() { file_.Flush(); }

 private:
  JsonLinesFile file_;
};

class LocalAccountAnalytics : public IAccountAnalytics {
 public:
  static constexpr std::string_view kFileName = "analytics-accounts.jsonl";
  explicit LocalAccountAnalytics(std::uintmax_t capBytes);

  void EnableBackgroundSessions(bool on) override;
  void Start(std::string_view appId, std::string_view channel) override;
  std::string DeviceId() const override;
  AnalyticsAccount MakeAnonymousAccount() const override;
  void Login(std::string_view deviceId, const AnalyticsAccount& account) override;
  void LogEvent(std::string_view name, double value, const AnalyticsObjects& values) override;
  void OnApplicationPause() override;

  void Flush() { file_.Flush(); }

 private:
  JsonLinesFile file_;
};

}  // namespace drevomil
