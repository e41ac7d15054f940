/// The game's two analytics loggers. Each event goes to both analytics services at once: `LogEvent` as it
/// is, `QNLogEvent` behind the header of the player's level and the map that goes with it.
///
///     GameHelper::LogEvent(Texts::StatisticsEventOnFailed, {"level", 3, "map", 10001});
///     GameHelper::QNLogEvent("qz_quit", {"state", "main", "level", 0});
///
/// Main thread only: a callback on another thread posts its event to the main thread first.
#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/PerRun.h"
#include "profile/ProfilePort.h"

namespace drevomil {

/// One element of an event's keys and values, which alternate. `std::monostate` is a missing element.
using AnalyticsArg =
    std::variant<std::monostate, std::string, std::string_view, const char*, int, float, double, bool>;

/// The values that `QNLogEvent` puts in front of every event. A negative one is left out.
struct AnalyticsHeader {
  int lev = 0;
  int scene_id = 0;
  int scene_lev = 0;
};
inline constexpr PerRun<AnalyticsHeader> analyticsHeader;

namespace GameHelper {

/// The text that an element is sent as: integers in decimal, booleans as "True" or "False".
std::string AnalyticsText(const AnalyticsArg& arg);

/// A pair with a missing key or value, and a key without a value at the end, are logged and left out.
void LogEvent(std::string_view eventName, std::span<const AnalyticsArg> kvs = {});
inline void LogEvent(std::string_view eventName, std::initializer_list<AnalyticsArg> kvs) {
  LogEvent(eventName, std::span(kvs.begin(), kvs.size()));
}
/// A pair without a value is left out quietly; a pair whose key is one of the header's replaces it.
void QNLogEvent(std::string_view eventName, std::span<const AnalyticsArg> kvs = {});
inline void QNLogEvent(std::string_view eventName, std::initializer_list<AnalyticsArg> kvs) {
  QNLogEvent(eventName, std::span(kvs.begin(), kvs.size()));
}

/// The profile's pairs as elements, for the port through which the profile reports.
std::vector<AnalyticsArg> ToAnalyticsArgs(const AnalyticsPairs& pairs);

void QNSetCustomHeader(int level, int scene_id, int scene_lev);
void GetCurrentLevel(int& level, int& scene_id, int& scene_lev);
/// Stores the header for `level`: the map that the level has reached, and how far past its unlock level.
void StoreHeaderForLevel(int level);

/// The reporting category of an advert placement tag; the tag itself when it has none.
std::string_view GetPositionType(std::string_view tag);

}  // namespace GameHelper
}  // namespace drevomil
