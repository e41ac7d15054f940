/// The members of the tables' enumerations by number and by name. A table may write either.
#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <utility>

#include "engine/assets/EnumNames.h"

namespace drevomil {

/// The numbers that a table enumeration may use: from one below zero (`PropAction::All`) to beyond the
/// highest statistic kind (`CompleteType::Completed`, 110).
inline constexpr int kLowestTableEnum = -1;
inline constexpr int kTableEnumCount = 128;

template <class E>
inline constexpr auto kTableEnumNames = []<int... kValues>(std::integer_sequence<int, kValues...>) {
  return std::array{[](std::string_view name) {
    // A value without a name reads as its number, which may carry a sign.
    return !name.empty() && name[0] == '-' ? std::string_view() : name;
  }(EnumeratorName<static_cast<E>(kValues + kLowestTableEnum)>())...};
}
(std::make_integer_sequence<int, kTableEnumCount>());

template <class E>
constexpr std::string_view TableEnumName(E value) {
  // Compared before subtracting, since a damaged table may hold the largest int.
  const int number = static_cast<int>(value);
  const bool listed = number >= kLowestTableEnum && number < kLowestTableEnum + kTableEnumCount;
  return listed ? kTableEnumNames<E>[number - kLowestTableEnum] : std::string_view();
}

template <class E>
constexpr std::optional<E> TableEnumByNumber(int number) {
  const E value = static_cast<E>(number);
  if (TableEnumName(value).empty()) return std::nullopt;
  return value;
}

template <class E>
constexpr std::optional<E> TableEnumByName(std::string_view name) {
  for (int index = 0; index < kTableEnumCount; ++index) {
    if (!name.empty() && kTableEnumNames<E>[index] == name) return static_cast<E>(index + kLowestTableEnum);
  }
  return std::nullopt;
}

/// "PropAction".
template <class E>
constexpr std::string_view TableEnumTypeName() {
  std::string_view name = __PRETTY_FUNCTION__;
  name.remove_prefix(name.find("E = ") + 4);
  name = name.substr(0, name.find_first_of(";]"));
  return name.substr(name.find_last_of(':') + 1);
}

}  // namespace drevomil
