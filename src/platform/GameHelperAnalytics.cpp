/*
 * Turns an event's alternating keys and values into a text map and an object map, and sends them
 * to the event service and the account service. Both loggers return at once while `SuperGame` is
 * set; otherwise they read their pairs through one helper and end in one send step. `QNLogEvent`
 * first fills in the stored header, which the run shares, so a header has to be stored before the
 * events that should carry it.
 */
#include "platform/GameHelperAnalytics.h"

#include <fmt/format.h>

#include <map>

#include "data/GameDataManager.h"
#include "data/Texts.h"
#include "engine/Log.h"
#include "platform/PlatformPort.h"
#include "services/Analytics.h"

namespace drevomil::GameHelper {
namespace {

/// One event's values, as both services take them.
struct EventValues {
  AnalyticsTexts texts;
  AnalyticsObjects objects;

  void Set(const std::string& key, const std::string& value) {
    texts[key] = value;
    objects[key] = value;
  }
};

// A null `const char*` counts as missing, just like `std::monostate`. An empty string does not:
// its pair is kept, with an empty text.
bool IsMissing(const AnalyticsArg& arg) {
  if (std::holds_alternative<std::monostate>(arg)) return true;
  const auto* text = std::get_if<const char*>(&arg);
  return text && *text == nullptr;
}

/// Reads the elements as pairs. Returns whether every element was used.
bool ReadPairs(std::span<const AnalyticsArg> kvs, EventValues& values) {
  // An odd count means that the last key has no value. With three elements the loop reads 0 and 1,
  // then stops because 2 + 1 is not below 3. Adding to `k` instead of subtracting from the size
  // keeps an empty span from wrapping around.
  bool whole = kvs.size() % 2 == 0;
  for (std::size_t k = 0; k + 1 < kvs.size(); k += 2) {
    if (IsMissing(kvs[k]) || IsMissing(kvs[k + 1])) {
      whole = false;
      continue;
    }
    values.Set(AnalyticsText(kvs[k]), AnalyticsText(kvs[k + 1]));
  }
  return whole;
}

// Without texts the event service gets the bare name, while the account service still receives the
// object map, even an empty one.
void Send(std::string_view eventName, const EventValues& values, bool withTexts) {
  if (withTexts) {
    EventAnalytics->LogEvent(eventName, values.texts);
  } else {
    EventAnalytics->LogEvent(eventName);
  }
  AccountAnalytics->LogEvent(eventName, 0, values.objects);
}

}  // namespace

std::string AnalyticsText(const AnalyticsArg& arg) {
  struct Visitor {
    std::string operator()(std::monostate) const { return {}; }
    std::string operator()(const std::string& text) const { return text; }
    std::string operator()(std::string_view text) const { return std::string(text); }
    // Building a `std::string` from a null pointer is undefined, hence the test.
    std::string operator()(const char* text) const { return text ? text : ""; }
    std::string operator()(int value) const { return std::to_string(value); }
    std::string operator()(float value) const { return fmt::format("{}", value); }
    std::string operator()(double value) const { return fmt::format("{}", value); }
    std::string operator()(bool value) const { return value ? "True" : "False"; }
  };
  return std::visit(Visitor{}, arg);
}

void LogEvent(std::string_view eventName, std::span<const AnalyticsArg> kvs) {
  if (GameDataManager->SuperGame) return;
  EventValues values;
  if (!ReadPairs(kvs, values)) {
    Log::Warning("analytics: {} came with an element that has no partner, which is left out", eventName);
  }
  // Tests what the caller passed, not what was kept: an event whose pairs were all left out still
  // goes out with an empty map.
  Send(eventName, values, !kvs.empty());
}

void QNLogEvent(std::string_view eventName, std::span<const AnalyticsArg> kvs) {
  if (GameDataManager->SuperGame) return;
  EventValues values;
  const AnalyticsHeader& header = *analyticsHeader;
  // Zero is a real value here, so a header that was not set yet sends zeros.
  if (header.lev >= 0) values.Set("lev", std::to_string(header.lev));
  if (header.scene_id >= 0) values.Set("scene_id", std::to_string(header.scene_id));
  if (header.scene_lev >= 0) values.Set("scene_lev", std::to_string(header.scene_lev));
  values.Set("mode", PlatformPort->IsBattleRunning() ? "story" : "menu");
  // Read after the header, because `Set` overwrites: a caller's "mode" replaces the one above.
  ReadPairs(kvs, values);
  Send(eventName, values, true);
}

std::vector<AnalyticsArg> ToAnalyticsArgs(const AnalyticsPairs& pairs) {
  std::vector<AnalyticsArg> args;
  args.reserve(pairs.size() * 2);
  for (const auto& [key, value] : pairs) {
    args.emplace_back(key);
    std::visit([&](const auto& v) { args.emplace_back(v); }, value);
  }
  return args;
}

void QNSetCustomHeader(int level, int scene_id, int scene_lev) {
  *analyticsHeader = {.lev = level, .scene_id = scene_id, .scene_lev = scene_lev};
}

void GetCurrentLevel(int& level, int& scene_id, int& scene_lev) {
  level = analyticsHeader->lev;
  scene_id = analyticsHeader->scene_id;
  scene_lev = analyticsHeader->scene_lev;
}

void StoreHeaderForLevel(int level) {
  const BigMapInfo* map = GameDataManager->GetCurrentMapInfo(level);
  // A level without a map reports scene 0 and its own number as the scene level. With a map
  // unlocked at level 10, level 12 reports scene level 2.
  if (!map) return QNSetCustomHeader(level, 0, level);
  QNSetCustomHeader(level, map->Id, level - map->UnlockLevel);
}

std::string_view GetPositionType(std::string_view tag) { return Texts::VideoPositionType(tag); }

}  // namespace drevomil::GameHelper
