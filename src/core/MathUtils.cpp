#include "core/MathUtils.h"

#include <fmt/core.h>

#include <limits>
#include <stdexcept>

#include "engine/Calendar.h"
#include "engine/scene/Component.h"

namespace drevomil::MathUtils {
namespace {

constexpr float kRelativeTolerance = 0.000001f;
constexpr float kAbsoluteTolerance = 8 * std::numeric_limits<float>::denorm_min();
constexpr double kSecondsPerDay = 24 * 60 * 60;
/// From here on a number is written with an exponent.
constexpr double kExponentFormFrom = 1e15;

template <class Number>
bool Compare(Number origin, Number target, bool equal, CompareType compare) {
  switch (compare) {
    case CompareType::Equal:
      return equal;
    case CompareType::NotEqual:
      return !equal;
    case CompareType::Greater:
      return target > origin;
    case CompareType::EGreater:
      return target >= origin;
    case CompareType::Lesser:
      return target < origin;
    case CompareType::ELesser:
      return target <= origin;
  }
  return false;
}

struct ClockReading {
  explicit ClockReading(float totalSeconds) {
    const int withinDay = std::max(0, TruncateToInt(std::fmod(double{totalSeconds}, kSecondsPerDay)));
    totalMinutes = withinDay / 60;
    hours = totalMinutes / 60;
    minutes = totalMinutes % 60;
    seconds = withinDay % 60;
  }

  int totalMinutes;
  int hours;
  int minutes;
  int seconds;
};

std::string TwoDigits(int value) { return fmt::format("{:02}", value); }

std::array<std::string, kUnitCount> MakeUnits() {
  std::array<std::string, kUnitCount> units{"", "K", "M", "B", "T"};
  auto next = units.begin() + 5;
  for (const auto& [first, second] : {std::pair{'a', 'a'}, {'A', 'a'}, {'A', 'A'}}) {
    for (int letter = 0; letter < 26; ++letter) {
      *next++ = {static_cast<char>(first + letter), static_cast<char>(second + letter)};
    }
  }
  return units;
}

double Finite(double value) {
  constexpr double kLargest = std::numeric_limits<double>::max();
  return std::isnan(value) ? 0 : Clamp(value, -kLargest, kLargest);
}

}  // namespace

bool CheckCompareInt(int origin, int target, CompareType compare) {
  return Compare(origin, target, target == origin, compare);
}

bool CheckCompareFloat(float origin, float target, CompareType compare) {
  const float magnitude = std::max(std::abs(target), std::abs(origin));
  const float tolerance = std::max(kRelativeTolerance * magnitude, kAbsoluteTolerance);
  return Compare(origin, target, std::abs(target - origin) < tolerance, compare);
}

std::string ToPercentString(float val) { return fmt::format("{}%", CeilToInt(val * 100.f)); }

double GetCurrentTimeSecond() {
  using namespace std::chrono;
  constexpr local_days kYearOne{year{1} / January / 1};
  return duration<double>(Calendar::Now() - kYearOne).count();
}

std::string GetMinuteSecoundByTotalSecond(float second) {
  const ClockReading time(second);
  return fmt::format("{:02}:{:02}", time.totalMinutes, time.seconds);
}

std::string GetHourMinuteSecoundByTotalSecond(float second) {
  const ClockReading time(second);
  return fmt::format("{:02}:{:02}:{:02}", time.hours, time.minutes, time.seconds);
}

std::string GetTotalMinuteByTotalSecond(float second) { return TwoDigits(ClockReading(second).totalMinutes); }
std::string GetHourByTotalSecond(float second) { return TwoDigits(ClockReading(second).hours); }
std::string GetMinuteByTotalSecond(float second) { return TwoDigits(ClockReading(second).minutes); }
std::string GetSecondByTotalSecond(float second) { return TwoDigits(ClockReading(second).seconds); }

const std::array<std::string, kUnitCount>& UnitString() {
  static const auto units = MakeUnits();
  return units;
}

int GetNumberDigit(double num) {
  num = Finite(num);
  if (std::abs(num) < kExponentFormFrom) {
    return static_cast<int>(std::to_string(static_cast<long long>(num)).size()) - 1;
  }
  // A logarithm would misjudge values on either side of a power of ten.
  const std::string text = fmt::format("{}", std::abs(num));
  const std::size_t mark = text.find('e');
  if (mark != std::string::npos) return std::stoi(text.substr(mark + 1));
  return static_cast<int>(std::min(text.find('.'), text.size())) - 1;
}

std::string GetSpecialUnitNumber(double num) {
  num = Finite(num);
  const int unit = std::min(GetNumberDigit(num) / 3, kUnitCount - 1);
  const double shown = unit < 1 ? std::round(num) : std::round(num / std::pow(10.0, 3 * unit) * 10) / 10;
  // Fifteen digits hide the error of the division; only a number beyond the last unit needs an exponent.
  return fmt::format("{:.15g}{}", shown == 0 ? 0.0 : shown, UnitString()[unit]);
}

Vector3 TransformPointUnscaled(const SceneObject& transform, const Vector3& position) {
  return transform.Position() + transform.Rotation() * position;
}

Vector3 InverseTransformPointUnscaled(const SceneObject& transform, const Vector3& position) {
  return Inverse(transform.Rotation()) * (position - transform.Position());
}

Vector3 ToVector3(std::span<const float> values) {
  if (values.size() < 3) throw std::out_of_range("a vector needs three values");
  return {values[0], values[1], values[2]};
}

}  // namespace drevomil::MathUtils
