/*
 * Writes and reads the profile's dates as text of fixed width. Parse walks through the text with
 * one position that Digits and Separator move forward, and gives up at the first part that does
 * not fit. Both directions work on local calendar time without a time zone.
 */
#include "profile/StoredDate.h"

#include <fmt/core.h>

#include <charconv>

namespace drevomil::StoredDate {
namespace {

using namespace std::chrono;

/// Reads exactly `digits` decimal digits at `at`, and moves past them.
std::optional<int> Digits(std::string_view text, std::size_t& at, int digits) {
  // The width is exact, so "3" is no month where "03" is. On failure the position stays where it
  // was.
  if (at + digits > text.size()) return std::nullopt;
  int value = 0;
  for (int i = 0; i < digits; ++i) {
    const char c = text[at + i];
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  at += digits;
  return value;
}

bool Separator(std::string_view text, std::size_t& at, char expected) {
  if (at >= text.size() || text[at] != expected) return false;
  ++at;
  return true;
}

}  // namespace

std::string Format(LocalTime time) {
  // Floor rounds down even for times before 1970, so the time of day taken from the difference is
  // never negative.
  const local_days day = floor<days>(time);
  const year_month_day date{day};
  const hh_mm_ss clock{time - day};
  return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}.{:03}", static_cast<int>(date.year()),
                     static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                     clock.hours().count(), clock.minutes().count(), clock.seconds().count(),
                     clock.subseconds().count());
}

std::optional<LocalTime> Parse(std::string_view text) {
  std::size_t at = 0;
  const auto yearValue = Digits(text, at, 4);
  if (!yearValue || !Separator(text, at, '-')) return std::nullopt;
  const auto monthValue = Digits(text, at, 2);
  if (!monthValue || !Separator(text, at, '-')) return std::nullopt;
  const auto dayValue = Digits(text, at, 2);
  if (!dayValue || !Separator(text, at, ' ')) return std::nullopt;
  const auto hourValue = Digits(text, at, 2);
  if (!hourValue || !Separator(text, at, ':')) return std::nullopt;
  const auto minuteValue = Digits(text, at, 2);
  if (!minuteValue || !Separator(text, at, ':')) return std::nullopt;
  const auto secondValue = Digits(text, at, 2);
  if (!secondValue || !Separator(text, at, '.')) return std::nullopt;
  const auto milliValue = Digits(text, at, 3);
  // Text left over after the milliseconds makes the whole date invalid.
  if (!milliValue || at != text.size()) return std::nullopt;

  const year_month_day date{year{*yearValue}, month{static_cast<unsigned>(*monthValue)},
                            day{static_cast<unsigned>(*dayValue)}};
  // Digits alone do not make a date: ok() refuses 2025-02-30, and the limits refuse 24:00:00 and a
  // second of 60.
  if (!date.ok() || *hourValue > 23 || *minuteValue > 59 || *secondValue > 59) return std::nullopt;
  return LocalTime(local_days(date)) + hours(*hourValue) + minutes(*minuteValue) + seconds(*secondValue) +
         milliseconds(*milliValue);
}

LocalTime StartOfDay(LocalTime time) { return LocalTime(floor<days>(time)); }

// Compares whole days since the epoch, so the same day of another month or year does not match.
bool IsSameDay(LocalTime a, LocalTime b) { return floor<days>(a) == floor<days>(b); }

}  // namespace drevomil::StoredDate
