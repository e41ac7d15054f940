/*
 * Reads the device's clock until Set stores an origin; from then on both local time and UTC are
 * that origin plus the engine's real time.
 */
#include "engine/Calendar.h"

#include <ctime>
#include <optional>

#include "engine/Time.h"

namespace drevomil::Calendar {
namespace {

using std::chrono::milliseconds;

struct SuppliedClock {
  /// What the calendar read when the engine's real time was 0.
  std::optional<LocalTime> origin;
};
constexpr PerRun<SuppliedClock> supplied;

milliseconds RealTime() {
  return std::chrono::round<milliseconds>(std::chrono::duration<double>(Time::clock->real));
}

}  // namespace

LocalTime Now() {
  if (supplied->origin) return *supplied->origin + RealTime();
  const UtcTime now = UtcNow();
  const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&seconds, &local);
  // `tm_gmtoff` is the zone's seconds east of UTC: 7200 at UTC+2 makes 10:00 read 12:00.
  return LocalTime(now.time_since_epoch() + std::chrono::seconds(local.tm_gmtoff));
}

UtcTime UtcNow() {
  // Now calls UtcNow only without an origin, and this calls Now only with one, so they never loop.
  if (supplied->origin) return UtcTime(Now().time_since_epoch());
  return std::chrono::floor<milliseconds>(std::chrono::system_clock::now());
}

// Set to 12:00:00 after 5 seconds of real time, the origin is 11:59:55.
void Set(LocalTime now) { supplied->origin = now - RealTime(); }

}  // namespace drevomil::Calendar
