/// The device's date and time of day.
#pragma once

#include <chrono>

namespace drevomil {

using LocalTime = std::chrono::local_time<std::chrono::milliseconds>;
using UtcTime = std::chrono::sys_time<std::chrono::milliseconds>;

namespace Calendar {

LocalTime Now();
UtcTime UtcNow();
/// Takes the calendar off the device's clock: it reads `now`, in UTC too, and moves with the engine's real
/// time.
void Set(LocalTime now);

}  // namespace Calendar
}  // namespace drevomil
