/// Small helpers on values, texts and lists. Those on scene objects are in SceneExtensions.h.
#pragma once

#include <iterator>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Math.h"
#include "engine/math/Random.h"

namespace drevomil::Extensions {

/// In effect exact equality: the tolerance is the smallest float there is.
inline bool Approximately(float left, float right) {
  constexpr float kEpsilon = std::numeric_limits<float>::denorm_min();
  return left - right >= -kEpsilon && left - right < kEpsilon;
}
bool Approximately(const Vector3& left, const Vector3& right);
bool Approximately(const Quaternion& left, const Quaternion& right);

inline bool IsNaN(const Vector3& v) { return std::isnan(v.x) || std::isnan(v.y) || std::isnan(v.z); }
inline bool IsInvaildValue(float value) { return !std::isfinite(value); }
inline bool IsInvaildVector(const Vector3& v) {
  return IsInvaildValue(v.x) || IsInvaildValue(v.y) || IsInvaildValue(v.z);
}

inline Color Alpha(const Color& color, float alpha) { return color.WithAlpha(color.a * alpha); }

inline std::string ToSucceed(std::string_view text) { return std::string(text) + "Succeed"; }
inline std::string ToFailed(std::string_view text) { return std::string(text) + "Failed"; }
inline std::string ToEvent(std::string_view text) { return "Event" + std::string(text); }

/// An empty text gives 0, and a number beyond an int the nearest int. Throws `std::invalid_argument` for
/// anything that is not a whole number.
int ToInt(std::string_view text);

/// None when the value does not convert. T is bool, int, float, double or `std::string`. Texts read the same
/// in every locale: blanks around them and a sign are allowed, separators of thousands are not, and the
/// flags are "True" and "False" in any letter case.
template <class T>
std::optional<T> TryConvert(std::string_view text);
/// To an int, halves go to the even neighbour.
template <class T>
std::optional<T> TryConvert(double number);

/// Never fails: what does not convert gives false, 0, or none for an optional T.
template <class T, class Value>
T ConvertTo(const Value& value) {
  if constexpr (std::is_same_v<T, Value>) {
    return value;
  } else if constexpr (requires { value.has_value(); }) {
    return value ? ConvertTo<T>(*value) : T{};
  } else if constexpr (requires(T result) { result.has_value(); }) {
    return TryConvert<typename T::value_type>(value);
  } else {
    return TryConvert<T>(value).value_or(T{});
  }
}

/// What `Shuffle` draws from. It follows the run's seed, but leaves the engine's own sequence alone.
RandomGenerator& ShuffleGenerator();

template <class T>
void Shuffle(std::vector<T>& list) {
  for (int n = static_cast<int>(list.size()); n > 1; --n) {
    std::iter_swap(list.begin() + ShuffleGenerator().Range(0, n), list.begin() + (n - 1));
  }
}

/// A copy to walk while the source changes.
template <class Collection>
auto ToGameList(const Collection& collection) {
  std::vector<std::decay_t<decltype(*std::begin(collection))>> list;
  for (auto&& item : collection) list.push_back(item);
  return list;
}

/// One element, each as likely as any other. Throws `std::out_of_range` when there is none.
template <class Array>
auto Random(const Array& items) {
  if (std::empty(items)) throw std::out_of_range("there is nothing to choose from");
  return items[drevomil::Random::Range(0, static_cast<int>(std::size(items)))];
}

}  // namespace drevomil::Extensions
