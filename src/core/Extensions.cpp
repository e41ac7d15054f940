/*
 * Converts text and numbers between types, compares vectors and rotations within a tolerance, and
 * owns the generator for shuffles. ToInt and TryConvert share ParseNumber but differ on bad input:
 * ToInt clamps or throws, while TryConvert returns nothing.
 */
#include "core/Extensions.h"

#include <fmt/core.h>

#include <charconv>

#include "engine/Engine.h"
#include "engine/PerRun.h"

namespace drevomil::Extensions {
namespace {

struct ShuffleState {
  // Seeded with the first bits drawn from a generator on the engine's seed, so equal seeds repeat
  // the shuffles without copying that generator's own sequence.
  RandomGenerator generator{RandomGenerator(Engine::Current().Options().seed).Bits()};
};
constexpr PerRun<ShuffleState> shuffleState;

std::string_view Trimmed(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r\n";
  // For text of blanks only, the search gives npos; the cap then removes everything, and npos + 1
  // below wraps to 0.
  text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
  return text.substr(0, text.find_last_not_of(kBlanks) + 1);
}

/// Unlike `std::from_chars`, takes blanks and a plus sign, and refuses anything left over.
template <class Number>
std::errc ParseNumber(std::string_view text, Number& number) {
  text = Trimmed(text);
  // The plus of "+-5" is kept, so that from_chars refuses it instead of reading -5.
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // Leftovers such as the "px" of "12px" count as invalid, even when the digits before them
  // overflow.
  return end == text.data() + text.size() ? error : std::errc::invalid_argument;
}

std::optional<bool> ParseFlag(std::string_view text) {
  std::string word(Trimmed(text));
  for (char& letter : word) {
    if (letter >= 'A' && letter <= 'Z') letter += 'a' - 'A';
  }
  if (word != "true" && word != "false") return std::nullopt;
  return word == "true";
}

}  // namespace

bool Approximately(const Vector3& left, const Vector3& right) {
  return Approximately(left.x, right.x) && Approximately(left.y, right.y) && Approximately(left.z, right.z);
}

// Compares component by component, so a quaternion and its negation differ though they turn alike.
bool Approximately(const Quaternion& left, const Quaternion& right) {
  return Approximately(left.w, right.w) &&
         Approximately(Vector3(left.x, left.y, left.z), Vector3(right.x, right.y, right.z));
}

// Empty text is 0, but blanks alone throw. Numbers beyond the range of int clamp to the nearer
// end.
int ToInt(std::string_view text) {
  if (text.empty()) return 0;
  int number = 0;
  const std::errc error = ParseNumber(text, number);
  if (error == std::errc::result_out_of_range) {
    return Trimmed(text).starts_with('-') ? std::numeric_limits<int>::min() : std::numeric_limits<int>::max();
  }
  if (error != std::errc()) throw std::invalid_argument(fmt::format("\"{}\" is not a whole number", text));
  return number;
}

template <class T>
std::optional<T> TryConvert(std::string_view text) {
  if constexpr (std::is_same_v<T, std::string>) {
    return std::string(text);
  } else if constexpr (std::is_same_v<T, bool>) {
    return ParseFlag(text);
  } else {
    T number{};
    // from_chars accepts "inf" and "nan", which are refused here.
    if (ParseNumber(text, number) != std::errc() || !std::isfinite(number)) return std::nullopt;
    return number;
  }
}

template <class T>
std::optional<T> TryConvert(double number) {
  if constexpr (std::is_same_v<T, std::string>) {
    return fmt::format("{}", number);
  } else if constexpr (std::is_same_v<T, bool>) {
    return number != 0;
  } else {
    // Rounded before the range check, so 2147483647.4 still fits an int. In the default rounding
    // mode halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
    if constexpr (std::is_integral_v<T>) number = std::nearbyint(number);
    // NaN fails both comparisons and so gives nothing.
    const bool fits = number >= std::numeric_limits<T>::lowest() && number <= std::numeric_limits<T>::max();
    return fits ? std::optional(static_cast<T>(number)) : std::nullopt;
  }
}

// The template bodies live in this source, so a further target type needs its own line here to
// link.
template std::optional<bool> TryConvert(std::string_view);
template std::optional<int> TryConvert(std::string_view);
template std::optional<float> TryConvert(std::string_view);
template std::optional<double> TryConvert(std::string_view);
template std::optional<std::string> TryConvert(std::string_view);
template std::optional<bool> TryConvert(double);
template std::optional<int> TryConvert(double);
template std::optional<float> TryConvert(double);
template std::optional<double> TryConvert(double);
template std::optional<std::string> TryConvert(double);

RandomGenerator& ShuffleGenerator() { return shuffleState->generator; }

}  // namespace drevomil::Extensions
