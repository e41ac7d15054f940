/// Dates as the profile stores them: one fixed form, "2025-03-10 12:00:00.000", whatever the device's
/// language, so that a save reads back to the same millisecond.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/Calendar.h"

namespace drevomil::StoredDate {

std::string Format(LocalTime time);
/// None for a text that is not such a date.
std::optional<LocalTime> Parse(std::string_view text);

/// Midnight at the start of the day.
LocalTime StartOfDay(LocalTime time);
bool IsSameDay(LocalTime a, LocalTime b);

}  // namespace drevomil::StoredDate
